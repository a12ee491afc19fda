#pragma once
// The older control-style read-out: every frame it copies the input
// manager's style flags and marks the style last chosen.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class SettingsManager : public engine::Behaviour {
public:
    bool classicSelected = false;
    bool simpleSelected = false;
    bool touchSelected = false;
    engine::Ref<engine::GameObject> classicSelectedObject, classicUnselectedObject;
    engine::Ref<engine::GameObject> simpleSelectedObject, simpleUnselectedObject;
    engine::Ref<engine::GameObject> touchSelectedObject, touchUnselectedObject;

    void Update() override;
};

} // namespace Tallowick::Wrenfall

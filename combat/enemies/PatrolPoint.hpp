#pragma once
// A patrol point of the level; its marker shows only in debug mode.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class PatrolPoint : public engine::Behaviour {
public:
    // The visible marker.
    engine::Ref<engine::GameObject> point;
    bool debugMode = false;

protected:
    void Start() override;
};

} // namespace Tallowick::Wrenfall

#pragma once
// A HUD button's switch: each press shows or hides its object.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class NetworkingUIActive : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;

    NetworkingUIActive();
    void EnableOrDisable();
};

} // namespace Tallowick::Wrenfall

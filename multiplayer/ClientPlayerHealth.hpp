#pragma once
// Health marker on a match avatar or camera: the server owns health, so it
// does nothing on start or per frame.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerHealth : public engine::Behaviour {
public:
    void Start() override {}
    void Update() override {}
};

} // namespace Tallowick::Wrenfall

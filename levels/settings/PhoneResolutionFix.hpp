#pragma once
// Starts the game at 1920 x 1080, full screen. Registered for content but
// placed in no shipped scene: it would put a desktop player in full screen.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class PhoneResolutionFix : public engine::Behaviour {
public:
    void Start() override;
};

} // namespace Tallowick::Wrenfall

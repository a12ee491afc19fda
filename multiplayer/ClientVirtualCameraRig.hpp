#pragma once
// Beside a virtual camera of the match rig: the default one wins (priority 1), the others wait (0).

#include <cstdint>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ClientVirtualCameraRig : public engine::Behaviour {
public:
    bool defaultCamera = false;
    std::int32_t vCamType = 0;

    void Awake() override;
};

} // namespace Tallowick::Wrenfall

#pragma once
// Keeps the match camera beside the local avatar of an online match.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerController;

class SimplePlayerFollowCamera : public engine::Behaviour {
public:
    // Set by the match screen once the local avatar exists.
    engine::Ref<engine::Transform> playerTransfom;
    // The avatar's networked controller, looked up once from playerTransfom.
    engine::Ref<ClientPlayerController> clientPlayerController;
    float offset = 0.0f;
    bool isInit = false;
    engine::Vector3 temp;

    void LateUpdate() override;
};

} // namespace Tallowick::Wrenfall

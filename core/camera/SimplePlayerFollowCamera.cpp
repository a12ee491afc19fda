/*
 * Places the camera at the avatar's position, shifted sideways by a fixed offset, after the
 * frame's updates. It waits until isInit, the transform and the controller are all present.
 */
#include "core/camera/SimplePlayerFollowCamera.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SimplePlayerFollowCamera>("SimplePlayerFollowCamera")
                              .Field("offset", &SimplePlayerFollowCamera::offset);
}

void SimplePlayerFollowCamera::LateUpdate() {
    if (!isInit || !playerTransfom) return;
    if (!clientPlayerController) {
        clientPlayerController = playerTransfom->gameObject->GetComponent<ClientPlayerController>();
        // The lookup is retried each frame, and the camera stays put until it succeeds.
        if (!clientPlayerController) return;
    }
    const engine::Vector3 avatar = playerTransfom->GetPosition();
    temp = engine::Vector3(avatar.x + offset, avatar.y, transform->GetPosition().z);
    transform->SetPosition(temp);
}

} // namespace Tallowick::Wrenfall

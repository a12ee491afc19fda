/*
 * Lets the local avatar grab a balloon on touch and blocks an instant regrab. A grab records this
 * balloon on the avatar as its last one, and Update clears that record once the delay has run out.
 */
#include "multiplayer/ClientBalloonCollider.hpp"

#include "core/balloons/NewBalloonController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientBalloonCollider>("ClientBalloonCollider").Base<BalloonCollider>();
} // namespace

// The timer counts only while StartColliderDelay is set and is held at zero otherwise, so each
// delay starts from the beginning.
void ClientBalloonCollider::Update() {
    if (!StartColliderDelay) {
        timer = 0.0f;
        return;
    }
    timer += engine::Time::deltaTime;
    if (timer <= regrabDelay) return;
    if (lastPlayerOnBalloon) lastPlayerOnBalloon->GetSetLastBalloon(nullptr);
    StartColliderDelay = false;
}

void ClientBalloonCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = *other.gameObject;
    auto* avatar = object.GetComponent<ClientPlayerController>();
    if (!avatar || !avatar->IsLocal() || avatar->IsDead() || !object.CompareTag("Player")) return;
    if (avatar->GetIsOnBalloon() || avatar->BalloonJoint()) return;
    if (!balloonController || balloonController->popped) return;
    // While this is still the avatar's last balloon, touching it again does not attach.
    if (avatar->GetSetLastBalloon() != gameObject) {
        balloonController->AttachPlayer(&object);
        avatar->GetSetLastBalloon(gameObject);
    }
    lastPlayerOnBalloon = avatar;
}

} // namespace Tallowick::Wrenfall

/*
 * Turns a player's contact with the trigger into a grab of the parent balloon and holds off the
 * next grab with a timer. A grab sets lastPlayerOnBalloon, which makes OnTriggerEnter2D ignore
 * further contacts. Leaving the trigger starts the timer in Update, whose end clears both that
 * lock and the player's record of its last balloon.
 */
#include "core/balloons/BalloonCollider.hpp"

#include "core/balloons/NewBalloonController.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BalloonCollider>("BalloonCollider");
} // namespace

void BalloonCollider::Start() {
    engine::Transform* parent = transform->GetParent();
    balloonController = parent ? parent->gameObject->GetComponentInParent<NewBalloonController>(true) : nullptr;
}

void BalloonCollider::Update() {
    if (!StartColliderDelay) return;
    timer += engine::Time::deltaTime;
    if (timer <= regrabDelay) return;
    if (lastPlayerOnBalloon && lastPlayerOnBalloon->GetSetLastBalloon())
        lastPlayerOnBalloon->GetSetLastBalloon(nullptr);
    StartColliderDelay = false;
    lastPlayerOnBalloon = nullptr;
    timer = 0.0f;
}

void BalloonCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (lastPlayerOnBalloon) return;
    engine::GameObject& object = *other.gameObject;
    if (!object.CompareTag("Player")) return;
    PlayerController* player = object.GetComponent<PlayerController>();
    // A player who hangs from a balloon, or still has a joint to one, can't take a second.
    if (!player || player->GetIsOnBalloon() || player->BalloonJoint()) return;
    if (!balloonController || balloonController->popped) return;
    // The balloon in the player's record is not attached again until Update has cleared that
    // record.
    if (player->GetSetLastBalloon() != gameObject) {
        balloonController->AttachPlayer(&object);
        player->GetSetLastBalloon(gameObject);
    }
    if (!player->GetSetLastBalloon()) player->GetSetLastBalloon(gameObject);
    lastPlayerOnBalloon = player;
}

void BalloonCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject->CompareTag("Player")) StartColliderDelay = true;
}

} // namespace Tallowick::Wrenfall

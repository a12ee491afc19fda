/*
 * Carries out the throw attack as a chain of clip events: grab, throw, dash, end of dash.
 * _throwableTarget hands the enemy from the grab to the throw, and _isDashing arms the contact
 * damage between the two dash events. Each step that cannot go on for want of a hand or an enemy,
 * and the end of the dash, reports to DragonEnemyScript through EndThrow, so that the dragon can
 * leave its throw.
 */
#include "combat/enemies/DragonThrower.hpp"

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/DragonEnemyScript.hpp"
#include "core/input/InputManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;

namespace {
// Both bounds are included: tiers 1, 2 and 3 can be thrown, while 0 and 4 are passed over.
constexpr int kLowestThrowableTier = 1;
constexpr int kHighestThrowableTier = 3;

const auto registration = engine::Register<DragonThrower>("DragonThrower")
                              .Field("_throwerHandTrans", &DragonThrower::_throwerHandTrans)
                              .Field("_handRadius", &DragonThrower::_handRadius)
                              .Field("_throwForce", &DragonThrower::_throwForce)
                              .Field("_throwGravity", &DragonThrower::_throwGravity)
                              .Field("_dashForce", &DragonThrower::_dashForce)
                              .Field("_dashDamage", &DragonThrower::_dashDamage)
                              .Field("_throwableMonsterLayers", &DragonThrower::_throwableMonsterLayers);
} // namespace

void DragonThrower::Start() {
    // The relay is the one source of these events; without it among the children no grab, throw or
    // dash ever begins.
    if (auto* relay = GetComponentInChildren<AnimationEventTriggering>()) {
        relay->OnAnimationEvent.AddListener([this](const std::string& name) { OnAnimationEvent(name); });
    }
    _dragonEnemy = GetComponent<DragonEnemyScript>();
    _dragonCollider = GetComponent<engine::Collider2D>();
    _dragonRB = GetComponent<engine::Rigidbody2D>();
}

// The names must match the events in the clip exactly; any other name passes without effect.
void DragonThrower::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "GrabEnemy") {
        GrabEnemy();
    } else if (eventName == "ThrowEnemy") {
        ThrowEnemy();
    } else if (eventName == "DashForwards") {
        DashForwards();
    } else if (eventName == "DashEnds") {
        DashEnds();
    }
}

// Without a player reference it answers with the dragon's own position, so the callers need no
// separate case for a missing player.
Vector2 DragonThrower::PlayerPosition() const {
    const InputManager* input = InputManager::instance.Get();
    if (input && input->PlayerTransformReference) return Vector2(input->PlayerTransformReference->GetPosition());
    return Vector2(transform->GetPosition());
}

void DragonThrower::GrabEnemy() {
    if (!_throwerHandTrans) {
        EndThrow();
        return;
    }
    BaseEnemyScript* grabbed = nullptr;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(Vector2(_throwerHandTrans->GetPosition()),
                                                                       _handRadius, _throwableMonsterLayers)) {
        // The collider may sit on a child, so the enemy script is looked up on the topmost object
        // of its hierarchy.
        auto* enemy = hit->transform->GetRoot()->gameObject->GetComponent<BaseEnemyScript>();
        engine::Debug::Log(hit->gameObject->name);
        if (!enemy || enemy->IsDead()) continue;
        const int tier = enemy->GetTierLevel();
        // The first living enemy in range wins, in the order the physics query lists them, not the
        // nearest one.
        if (tier >= kLowestThrowableTier && tier <= kHighestThrowableTier) {
            grabbed = enemy;
            break;
        }
    }
    if (!grabbed) {
        EndThrow();
        return;
    }
    _throwableTarget = grabbed;
    if (engine::Rigidbody2D* body = grabbed->GetEnemyRigidbodyReference()) {
        // A dynamic body can take the push of the later throw; without gravity it does not sink
        // out of the hand meanwhile.
        body->bodyType = engine::RigidbodyType2D::Dynamic;
        body->gravityScale = 0.0f;
        body->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
        body->gameObject->layer = engine::LayerMask::NameToLayer("Trap");
    }
    // Smaller in the hand, so it does not catch on the dragon.
    for (engine::CircleCollider2D* circle : grabbed->GetComponentsInChildren<engine::CircleCollider2D>())
        circle->radius = circle->radius * 0.5f;
    if (engine::Animator* animator = grabbed->GetEnemyAnimatorReference()) animator->SetEnabled(false);
    // With its animator and script off, the enemy does not act on its own while it is held.
    // ThrowEnemy still calls the script directly.
    grabbed->SetEnabled(false);
    // Parenting makes the enemy follow the hand; setting the pose afterwards removes the offset at
    // which it was caught.
    grabbed->transform->SetParent(_throwerHandTrans.Get());
    grabbed->transform->SetPositionAndRotation(_throwerHandTrans->GetPosition(), _throwerHandTrans->GetRotation());
}

void DragonThrower::ThrowEnemy() {
    // The grabbed enemy may have been destroyed in the hand.
    if (!_throwableTarget) {
        EndThrow();
        return;
    }
    BaseEnemyScript* enemy = _throwableTarget.Get();
    // Cleared before the launch, so a second "ThrowEnemy" event finds nothing in the hand and only
    // ends the throw.
    _throwableTarget = nullptr;
    // Detached first, or the moving hand would go on carrying the enemy in flight.
    enemy->transform->SetParent(nullptr);
    const Vector2 hand =
        _throwerHandTrans ? Vector2(_throwerHandTrans->GetPosition()) : Vector2(transform->GetPosition());
    // Aimed from the hand, at a fixed strength: a player 3 to the right and 4 below gives the
    // direction (0.6, -0.8), and with the default force (1200, -1600).
    const Vector2 velocity = (PlayerPosition() - hand).Normalized() * _throwForce;
    if (engine::Rigidbody2D* body = enemy->GetEnemyRigidbodyReference()) {
        body->AddForce(velocity);
        body->velocity = velocity;
        body->gravityScale = _throwGravity;
    }
    // Its own contact handler, though the component is off, lands the hit.
    enemy->ThrownEnemy();
}

void DragonThrower::DashForwards() {
    if (!_dragonRB) return;
    // A force moves only a dynamic body, so the type is set before the push.
    _dragonRB->bodyType = engine::RigidbodyType2D::Dynamic;
    _isDashing = true;
    _dragonRB->AddForce((PlayerPosition() - Vector2(transform->GetPosition())).Normalized() * _dashForce);
}

void DragonThrower::OnTriggerEnter2D(engine::Collider2D& other) {
    // Touching the player counts only between "DashForwards" and "DashEnds"; at other times this
    // handler does nothing.
    if (!_isDashing || !other.gameObject->CompareTag("Player")) return;
    auto* player = other.gameObject->GetComponent<PlayerController>();
    if (!player) return;
    const engine::Vector3 forward = transform->GetForward();
    player->ApplyKnockback(Vector2(forward.x, forward.y), _dashForce);
    player->TakeDamage(_dashDamage, Enumerators::DamageType::MELEE, gameObject);
}

void DragonThrower::DashEnds() {
    // Contact damage is disarmed first, then the leftover speed of the dash is removed, and only
    // then does the dragon hear that the throw is over.
    _isDashing = false;
    if (_dragonRB) _dragonRB->velocity = Vector2::zero;
    EndThrow();
}

void DragonThrower::OnFailedGrab() { EndThrow(); }

// A successful throw does not come here, because the dash still follows it; DashEnds closes that
// case.
void DragonThrower::EndThrow() {
    if (_dragonEnemy) _dragonEnemy->EndThrow();
}

} // namespace Tallowick::Wrenfall

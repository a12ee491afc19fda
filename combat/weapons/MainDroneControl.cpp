/*
 * Runs the life of a drone and gives its kinds the shared pieces for shooting. Start finds the
 * player, starts the service timer and hangs the countdown in the HUD; Update then follows and
 * faces the player. Flags join the parts: targetOccupied hands the facing over to a kind's own
 * code, and canFunction, cleared at the end of the service time, stops the following and the
 * kinds' firing loops. The launch helpers copy a template and fill the copy in, while two routine
 * handles keep a kind to one burst and one cool-down.
 */
#include "combat/weapons/MainDroneControl.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/enemies/BaseProjectile.hpp"
#include "combat/weapons/HomingMissileScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {
const auto registration = engine::Register<MainDroneControl>("MainDroneControl")
                              .Field("lifeTime", &MainDroneControl::lifeTime)
                              .Field("damage", &MainDroneControl::damage)
                              .Field("overheatLimit", &MainDroneControl::overheatLimit)
                              .Field("cooldownTime", &MainDroneControl::cooldownTime)
                              .Field("canMove", &MainDroneControl::canMove)
                              .Field("speed", &MainDroneControl::speed)
                              .Field("droneBody", &MainDroneControl::droneBody)
                              .Field("distanceToObject", &MainDroneControl::distanceToObject)
                              .Field("PlayerCharacter", &MainDroneControl::PlayerCharacter)
                              .Field("playerMoveLeft", &MainDroneControl::playerMoveLeft)
                              .Field("playerMoveRight", &MainDroneControl::playerMoveRight)
                              .Field("originalSpeed", &MainDroneControl::originalSpeed)
                              .Field("speedUp", &MainDroneControl::speedUp)
                              .Field("timerObject", &MainDroneControl::timerObject)
                              .Field("explosion", &MainDroneControl::explosion)
                              .Field("selfDestruct", &MainDroneControl::selfDestruct)
                              .Field("timerPrefab", &MainDroneControl::timerPrefab)
                              .Field("inRangeofPlayer", &MainDroneControl::inRangeofPlayer)
                              .Field("tiringCooldown", &MainDroneControl::tiringCooldown)
                              .Field("targetOccupied", &MainDroneControl::targetOccupied)
                              .Field("firing", &MainDroneControl::firing)
                              .Field("canFunction", &MainDroneControl::canFunction)
                              .Field("currentTarget", &MainDroneControl::currentTarget)
                              .Field("Description", &MainDroneControl::Description);

constexpr float kFollowOffset = 2.0f;
constexpr float kSpeedBoost = 3.0f;
constexpr float kGroundLift = 1.0f;
} // namespace

// Only x is offset: a player at x = 10 is followed at x = 8, or at x = 12 when flipped.
Vector3 MainDroneControl::FollowPoint(Vector3 playerPosition, bool playerFlipped) {
    return playerPosition + Vector3(playerFlipped ? kFollowOffset : -kFollowOffset, 0.0f, 0.0f);
}

// One draw feeds both axes, so the shift runs along a diagonal. A draw of 9 with recoil 2 gives 9
// * 2 / 20 = 0.9 on x and y; a draw of 0 gives an exact shot.
Vector3 MainDroneControl::Scatter(int k, float recoil) {
    const float step = static_cast<float>(k) * recoil / 20.0f;
    return {step, step, 0.0f};
}

void MainDroneControl::Start() {
    PlayerCharacter = engine::GameObject::FindWithTag("Player");
    if (PlayerCharacter) {
        player_ = PlayerCharacter->GetComponent<PlayerController>();
    } else {
        // Without a player the drone never follows, but its service time still runs out.
        engine::Debug::Log("No object tagged Player for " + gameObject->name + " to follow");
    }
    StartCoroutine(LifeTime());
    originalSpeed = speed;
    // What follows concerns the countdown alone, so a drone without a timer template can leave
    // here.
    if (!timerPrefab) return;
    if (engine::GameObject* slot = engine::GameObject::Find("TimerSlot1")) {
        timerObject = engine::Instantiate(timerPrefab, slot->transform);
    } else {
        engine::Debug::Log("No TimerSlot1 in the HUD for " + gameObject->name + "'s countdown");
    }
}

void MainDroneControl::Update() {
    if (!PlayerCharacter) return;
    const Vector3 playerPosition = PlayerCharacter->transform->GetPosition();
    if (canMove && canFunction) {
        const bool flipped = player_ && player_->GetIsFlipped();
        const Vector3 point = FollowPoint(playerPosition, flipped);
        (flipped ? playerMoveLeft : playerMoveRight) = point;
        // MoveTowards stops at the point instead of overshooting. At speed 3 and a 0.02 s frame
        // the drone moves at most 0.06 units.
        transform->SetPosition(Vector3::MoveTowards(transform->GetPosition(), point, speed * engine::Time::deltaTime));
    }
    // A kind with a target turns the drone in its FixedUpdate; facing the player here as well
    // would fight it.
    if (!targetOccupied && canFunction) FaceAlongX(playerPosition);
}

// Waits twice: with a lifeTime of 10, the drone stops working and loses its body at 10 s, and the
// object itself goes at 20 s.
engine::Routine MainDroneControl::LifeTime() {
    co_await engine::WaitForSeconds(lifeTime);
    PlayEffect(selfDestruct.Get());
    canFunction = false;
    Destroy(droneBody);
    // The countdown stays in the HUD: its template decides when it goes.
    co_await engine::WaitForSeconds(lifeTime);
    Destroy(gameObject);
}

void MainDroneControl::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject->CompareTag("Ground")) {
        // Repeats with each contact callback, one unit at a time, until the drone is clear of the
        // ground.
        transform->SetPosition(transform->GetPosition() + Vector3(0.0f, kGroundLift, 0.0f));
    } else if (other.gameObject->CompareTag("Player")) {
        speedUp = false;
        speed = originalSpeed;
    }
}

void MainDroneControl::OnTriggerExit2D(engine::Collider2D& other) {
    // The flag keeps repeated exits from stacking: speed 3 goes to 6, not 9.
    if (other.gameObject->CompareTag("Player") && !speedUp) {
        speedUp = true;
        speed += kSpeedBoost;
    }
}

BaseEnemyScript* MainDroneControl::LivingEnemyOn(engine::GameObject* object) {
    BaseEnemyScript* enemy = object ? object->GetComponent<BaseEnemyScript>() : nullptr;
    return enemy && enemy->enemyCurrentHealth > 0.0f ? enemy : nullptr;
}

// The reference is tested first, because a routine may hold it across a wait in which the enemy is
// destroyed.
bool MainDroneControl::IsAlive(const engine::Ref<BaseEnemyScript>& enemy) {
    return enemy && enemy->enemyCurrentHealth > 0.0f;
}

void MainDroneControl::PlayEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void MainDroneControl::FaceAlongX(Vector3 point) {
    // Keeping the drone's own height stops it from tilting: at y = 4, a point at (7, 1, 0) is
    // looked at as (7, 4, 0).
    transform->LookAt(Vector3(point.x, transform->GetPosition().y, point.z));
}

void MainDroneControl::LaunchProjectile(const std::shared_ptr<engine::ObjectTemplate>& projectile, Vector3 point) {
    if (!projectile) {
        engine::Debug::Log(gameObject->name + " has no projectile to fire");
        return;
    }
    const Vector3 from = transform->GetPosition();
    engine::GameObject* copy = engine::Instantiate(projectile, from, transform->GetRotation());
    auto* shot = copy ? copy->GetComponent<BaseProjectile>() : nullptr;
    if (!shot) {
        engine::Debug::Log(gameObject->name + "'s projectile carries no BaseProjectile");
        return;
    }
    shot->Spawn((point - from).Normalized(), damage, gameObject, false);
}

void MainDroneControl::LaunchMissile(const std::shared_ptr<engine::ObjectTemplate>& missile, BaseEnemyScript& enemy) {
    if (!missile) {
        engine::Debug::Log(gameObject->name + " has no missile to fire");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(missile, transform->GetPosition(), transform->GetRotation());
    auto* homing = copy ? copy->GetComponent<HomingMissileScript>() : nullptr;
    if (!homing) {
        engine::Debug::Log(gameObject->name + "'s missile carries no HomingMissileScript");
        return;
    }
    // Must be set before the missile's Start, which copies targetEnemy once; a later target would
    // be ignored and the missile would not move.
    homing->targetEnemy = enemy.transform;
    homing->damage = damage;
}

void MainDroneControl::StartCooldown(engine::Routine routine) {
    // A call during a running cool-down is dropped, so the rest is neither restarted nor doubled.
    if (!IsRunning(cooldownRoutine_)) cooldownRoutine_ = StartCoroutine(std::move(routine));
}

} // namespace Tallowick::Wrenfall

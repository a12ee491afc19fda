#pragma once
// What every drone shares: following the player 2 units behind, facing, the
// service time with its self-destruct, the HUD countdown, and (for the kinds
// that keep these contact handlers) the speed boost when the player leaves
// the trigger area and the lift out of the ground. A kind that declares its
// own 2D contact handler replaces the one below. Drones come only from
// content; nothing calls into them.

#include <memory>
#include <string>
#include <utility>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace Tallowick::Wrenfall {

class BaseEnemyScript;
class PlayerController;

class MainDroneControl : public engine::Behaviour {
public:
    // ---- fields, in declared order
    float lifeTime = 0.0f;
    float damage = 0.0f;
    float overheatLimit = 0.0f;
    float cooldownTime = 0.0f;
    bool canMove = false;
    float speed = 3.0f;
    engine::Ref<engine::GameObject> droneBody;
    // Not read by any operation.
    float distanceToObject = 0.0f;
    engine::Ref<engine::GameObject> PlayerCharacter;
    engine::Vector3 playerMoveLeft;
    engine::Vector3 playerMoveRight;
    float originalSpeed = 0.0f;
    bool speedUp = false;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> selfDestruct;
    std::shared_ptr<engine::ObjectTemplate> timerPrefab;
    // Not read by any operation.
    bool inRangeofPlayer = false;
    bool tiringCooldown = false;
    bool targetOccupied = false;
    bool firing = false;
    bool canFunction = true;
    engine::Ref<engine::GameObject> currentTarget;
    // Not read by the game.
    std::string Description = "Information";

    // Where a following drone heads: 2 units behind the player, on its right while it faces left.
    static engine::Vector3 FollowPoint(engine::Vector3 playerPosition, bool playerFlipped);
    // The machine-gun and laser scatter for a draw k of 0..9: up and forward only.
    static engine::Vector3 Scatter(int k, float recoil);

    void Start() override;
    void Update() override;
    // A trigger stay: ground lifts the drone, the player ends the speed boost.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    // The player leaving the trigger area starts the speed boost.
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    // The living enemy on `object` itself, or none.
    static BaseEnemyScript* LivingEnemyOn(engine::GameObject* object);
    static bool IsAlive(const engine::Ref<BaseEnemyScript>& enemy);
    // Shows a particle effect object and plays its particles.
    static void PlayEffect(engine::GameObject* effect);

    // Turns to look at (x of `point`, own y, depth of `point`).
    void FaceAlongX(engine::Vector3 point);
    // A copy of `projectile` at the drone, launched at `point` with the drone's damage.
    void LaunchProjectile(const std::shared_ptr<engine::ObjectTemplate>& projectile, engine::Vector3 point);
    // A copy of `missile` at the drone, homing on `enemy` with the drone's damage.
    void LaunchMissile(const std::shared_ptr<engine::ObjectTemplate>& missile, BaseEnemyScript& enemy);

    // The kinds run one firing routine and one cool-down at a time: each
    // contact callback would otherwise start another (dozens a second).
    bool FiringOrCooling() const { return IsRunning(firingRoutine_) || IsRunning(cooldownRoutine_); }
    void StartFiring(engine::Routine routine) { firingRoutine_ = StartCoroutine(std::move(routine)); }
    void StartCooldown(engine::Routine routine);

private:
    engine::Routine LifeTime();

    engine::Ref<PlayerController> player_;
    engine::Coroutine firingRoutine_;
    engine::Coroutine cooldownRoutine_;
};

} // namespace Tallowick::Wrenfall

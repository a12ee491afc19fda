/*
 * Fires projectiles along a fixed axis, on an outside ActivateTrap call or from its own proximity
 * check. Start turns the chosen direction into a vector and a rotation that later shots reuse.
 * ActivateTrap closes the _canShoot gate, starts the reload timer and launches the Shoot
 * coroutine; Update runs the timer down and reopens the gate.
 */
#include "levels/hazards/ShootingTrapHazard.hpp"

#include "combat/enemies/BaseProjectileObject.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Trap = ShootingTrapHazard;
// The strings are the names by which data refers to the values, so renaming one breaks data that
// uses it.
const auto trapTypes =
    engine::RegisterEnum<Trap::ShootingTrapType>({{"FIRETRAP", Trap::ShootingTrapType::FIRETRAP},
                                                  {"ICETRAP", Trap::ShootingTrapType::ICETRAP},
                                                  {"NATURETRAP", Trap::ShootingTrapType::NATURETRAP},
                                                  {"ELECTRICTRAP", Trap::ShootingTrapType::ELECTRICTRAP},
                                                  {"DARKNESSTRAP", Trap::ShootingTrapType::DARKNESSTRAP}});
const auto directions = engine::RegisterEnum<Trap::ShootDirection>({{"UP", Trap::ShootDirection::UP},
                                                                    {"DOWN", Trap::ShootDirection::DOWN},
                                                                    {"LEFT", Trap::ShootDirection::LEFT},
                                                                    {"RIGHT", Trap::ShootDirection::RIGHT}});
const auto registration = engine::Register<Trap>("ShootingTrapHazard")
                              .Base<BaseHazardClass>()
                              .Field("_targetTrapType", &Trap::_targetTrapType)
                              .Field("_projectilePrefab", &Trap::_projectilePrefab)
                              .Field("_projectileLifetime", &Trap::_projectileLifetime)
                              .Field("_projectileSpawn", &Trap::_projectileSpawn)
                              .Field("_muzzle", &Trap::_muzzle)
                              .Field("direction", &Trap::direction)
                              .Field("_activationProximity", &Trap::_activationProximity)
                              .Field("_targetLayerMask", &Trap::_targetLayerMask)
                              .Field("_isProximityTrap", &Trap::_isProximityTrap);
} // namespace

// Angles are counterclockwise and assume a projectile drawn pointing up: LEFT turns it by 90
// degrees, RIGHT by -90. UP shares the final return with values outside the enum, so there is a
// result for any input.
ShootingTrapHazard::Aim ShootingTrapHazard::AimFor(ShootDirection shootDirection) {
    switch (shootDirection) {
        case ShootDirection::DOWN:
            return {{0.0f, -1.0f}, 180.0f};
        case ShootDirection::LEFT:
            return {{-1.0f, 0.0f}, 90.0f};
        case ShootDirection::RIGHT:
            return {{1.0f, 0.0f}, -90.0f};
        case ShootDirection::UP:
            break;
    }
    return {{0.0f, 1.0f}, 0.0f};
}

void ShootingTrapHazard::Start() {
    // Resolved once, so changing direction after Start does not alter the shots.
    const Aim aim = AimFor(direction);
    _shootDirection = aim.direction;
    _projectileRotation = engine::Quaternion::Euler(0.0f, 0.0f, aim.degrees);
    _projectileParent = transform;
    _animator = GetComponent<engine::Animator>();
}

void ShootingTrapHazard::Update() {
    // The proximity check runs before the timer, so a reload that ends in this frame lets a
    // proximity trap fire in the next frame at the earliest.
    if (_isProximityTrap) CheckProximity();
    if (!_canShoot) {
        _timer -= engine::Time::deltaTime;
        if (_timer <= 0.0f) _canShoot = true;
    }
}

void ShootingTrapHazard::CheckProximity() {
    const engine::Vector3 at = transform->GetPosition();
    engine::Collider2D* found =
        engine::Physics2D::OverlapCircle(engine::Vector2(at.x, at.y), _activationProximity, _targetLayerMask.value);
    if (!found) {
        // _activated makes leaving a one-time event; without it DeactivateTrap would run in each
        // frame with nothing in range.
        if (_activated) {
            _activated = false;
            DeactivateTrap();
        }
        return;
    }
    auto* player = found->GetComponent<PlayerController>();
    // Something else on the target layers leaves the state as it was: the trap neither fires nor
    // deactivates.
    if (!player) return;
    _playerController = player;
    _activated = true;
    // Called in each frame the player is found; the _canShoot gate turns this into one shot per
    // reload.
    ActivateTrap();
}

void ShootingTrapHazard::ActivateTrap() {
    if (!_canShoot) return;
    _canShoot = false;
    // The reload counts from activation, not from the projectile's launch: with a timer of 2
    // seconds the shot leaves at 1.16 and the trap is ready about 0.84 seconds later.
    _timer = _deactivationTimer;
    StartCoroutine(Shoot());
}

void ShootingTrapHazard::DeactivateTrap() {
    if (_animator) _animator->SetBool("Shooting", false);
    _playerController = nullptr;
    // A zero timer with the gate closed makes the next countdown step in Update reopen it, so the
    // rest of a running reload is dropped. A Shoot that is already waiting is not stopped.
    _timer = 0.0f;
    _canShoot = false;
}

engine::Routine ShootingTrapHazard::Shoot() {
    if (_animator) _animator->SetTrigger("Shooting");
    co_await engine::WaitForSeconds(kShotDelay);
    if (_muzzle) _muzzle->Play();
    // Without a prefab the animation and the muzzle effect still play, but nothing is launched.
    if (!_projectilePrefab) co_return;
    // Without a spawn point the shot starts at the trap's own position.
    const engine::Transform* spawn = _projectileSpawn ? _projectileSpawn.Get() : transform;
    engine::GameObject* shot =
        engine::Instantiate(_projectilePrefab, spawn->GetPosition(), _projectileRotation, _projectileParent.Get());
    auto* projectile = shot ? shot->GetComponent<BaseProjectileObject>() : nullptr;
    if (!projectile) co_return;
    projectile->projectileLifetime = _projectileLifetime;
    projectile->ShootingTrap(gameObject);
    projectile->parentObject = _projectileParent;
    projectile->PropelProjectile(engine::Vector3(_shootDirection.x, _shootDirection.y, 0.0f));
    projectile->fromShootingTrap = true;
}

} // namespace Tallowick::Wrenfall

#pragma once
// A trap that shoots a projectile in one of four directions when activated,
// then reloads for `_deactivationTimer`; a proximity trap activates itself
// every frame while the player is within `_activationProximity`.

#include <memory>

#include "engine/LayerMask.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "levels/hazards/BaseHazardClass.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class ShootingTrapHazard : public BaseHazardClass {
public:
    enum class ShootingTrapType { FIRETRAP = 0, ICETRAP = 1, NATURETRAP = 2, ELECTRICTRAP = 3, DARKNESSTRAP = 4 };
    enum class ShootDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    // How long after "Shooting" the projectile leaves, to match the clip.
    static constexpr float kShotDelay = 1.16f;

    ShootingTrapType _targetTrapType = ShootingTrapType::FIRETRAP;
    engine::Ref<engine::Transform> _projectileParent;
    std::shared_ptr<engine::ObjectTemplate> _projectilePrefab;
    float _projectileLifetime = 2.0f;
    engine::Ref<engine::Transform> _projectileSpawn;
    engine::Ref<engine::ParticleSystem> _muzzle;
    engine::Vector2 _shootDirection;
    ShootDirection direction = ShootDirection::UP;
    engine::Quaternion _projectileRotation;
    float _activationProximity = 25.0f;
    engine::LayerMask _targetLayerMask;
    bool _isProximityTrap = false;
    float _timer = 0.0f;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<engine::Animator> _animator;
    bool _canShoot = true;
    bool _activated = false;

    void Start() override;
    using BaseHazardClass::ActivateTrap;
    void ActivateTrap() override;
    void DeactivateTrap() override;
    void Update() override;

    // The shot's direction and the projectile's turn about the depth axis, in degrees.
    struct Aim {
        engine::Vector2 direction;
        float degrees;
    };
    static Aim AimFor(ShootDirection shootDirection);

private:
    void CheckProximity();
    engine::Routine Shoot();
};

} // namespace Tallowick::Wrenfall

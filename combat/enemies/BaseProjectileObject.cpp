/*
 * PropelProjectile first switches off collisions with the trap and the sibling shots, then gives
 * one impulse, after which physics moves the body. The first collision that still counts takes
 * health from a player, if it met one, and destroys the object; Start schedules an end for shots
 * that hit nothing. The trap and parent references are read at the launch, so they must be set
 * before it.
 */
#include "combat/enemies/BaseProjectileObject.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BaseProjectileObject>("BaseProjectileObject")
                              .Field("projectileLifetime", &BaseProjectileObject::projectileLifetime)
                              .Field("_projectileDamage", &BaseProjectileObject::_projectileDamage)
                              .Field("_projectileForceMultiplier", &BaseProjectileObject::_projectileForceMultiplier)
                              .Field("_hitVFX", &BaseProjectileObject::_hitVFX)
                              .Field("_shootingTrap", &BaseProjectileObject::_shootingTrap)
                              .Field("parentObject", &BaseProjectileObject::parentObject)
                              .Field("_projectiles", &BaseProjectileObject::_projectiles)
                              .Field("fromShootingTrap", &BaseProjectileObject::fromShootingTrap);
} // namespace

// The delay is read once here, so projectileLifetime must be set before Start runs; a later change
// has no effect.
void BaseProjectileObject::Start() { Destroy(gameObject, projectileLifetime); }

void BaseProjectileObject::PropelProjectile(engine::Vector3 direction) {
    // A shot is made touching its trap; without this the first step would end it.
    InitializeCollision();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // The direction is not normalized, so its length adds to the push: (2, 0) with a
        // multiplier of 5 gives an impulse of (10, 0).
        body->AddForce(engine::Vector2(direction.x, direction.y) * _projectileForceMultiplier,
                       engine::ForceMode2D::Impulse);
    }
}

void BaseProjectileObject::InitializeCollision() {
    const auto* own = GetComponent<engine::Collider2D>();
    if (!own) return;
    if (_shootingTrap) {
        if (const auto* trap = _shootingTrap->GetComponent<engine::Collider2D>())
            engine::Physics2D::IgnoreCollision(*own, *trap);
    }
    if (parentObject) {
        // Rebuilt at each launch, so it covers the shots present now; one launched later under the
        // same parent pairs itself with this one. Without a parent the list is used as it stands.
        _projectiles.clear();
        for (engine::Collider2D* c : parentObject->gameObject->GetComponentsInChildren<engine::Collider2D>())
            _projectiles.emplace_back(c);
    }
    for (const engine::Ref<engine::Collider2D>& other : _projectiles) {
        // The list can hold this shot's own collider, when it sits under the parent, and empty
        // references; both are skipped.
        if (other && other.Get() != own) engine::Physics2D::IgnoreCollision(*own, *other);
    }
}

void BaseProjectileObject::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (auto* player = other ? other->GetComponent<PlayerController>() : nullptr) {
        if (fromShootingTrap && _hitVFX)
            engine::Instantiate(_hitVFX, transform->GetPosition(), engine::Quaternion::identity);
        player->GetSetHealth(player->GetSetHealth() - _projectileDamage);
    }
    if (auto* projectile = other ? other->GetComponent<BaseProjectileObject>() : nullptr) {
        const auto* own = GetComponent<engine::Collider2D>();
        const auto* theirs = projectile->GetComponent<engine::Collider2D>();
        if (own && theirs) engine::Physics2D::IgnoreCollision(*own, *theirs);
    }
    // Nothing above returns early, so whatever was hit, a wall included, ends the shot.
    Destroy(gameObject);
}

} // namespace Tallowick::Wrenfall

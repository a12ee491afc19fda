/*
 * Deals one hit and one slow to the player per drop. Init stores the values that
 * OnCollisionEnter2D later hands to the player, and OnDropTrap places the trap and arms it.
 * DeactivateTrap clears `_isActive` and hides the object, so no further touch counts until
 * OnDropTrap arms it again.
 */
#include "combat/enemies/SkullTrapScript.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SkullTrapScript>("SkullTrapScript")
                              .Field("_isActive", &SkullTrapScript::_isActive)
                              .Field("_damage", &SkullTrapScript::_damage)
                              .Field("_slowTime", &SkullTrapScript::_slowTime)
                              .Field("_speedMultiplier", &SkullTrapScript::_speedMultiplier);
} // namespace

void SkullTrapScript::Init(float damage, float slowTime, float speedMultiplier) {
    _damage = damage;
    _slowTime = slowTime;
    _speedMultiplier = speedMultiplier;
}

void SkullTrapScript::Start() {
    _isActive = false;
    gameObject->SetActive(false);
}

void SkullTrapScript::OnDropTrap(engine::Vector3 position) {
    _isActive = true;
    // The raw quaternion has length √2, so it is normalized first; the result, about (0, 0, 0.707,
    // 0.707), is a quarter turn around z.
    transform->SetPositionAndRotation(position, engine::Quaternion(0.0f, 0.0f, 1.0f, 1.0f).Normalized());
}

void SkullTrapScript::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (!_isActive || !other) return;
    engine::Debug::Log(other->name);
    // Anything but the player leaves it armed.
    auto* player = other->GetComponent<PlayerController>();
    if (!player) return;
    player->TakeDamage(_damage, Enumerators::DamageType::PROJECTILE, gameObject);
    player->SlowDown(_slowTime, _speedMultiplier);
    // Clearing the flag here is what holds the trap to one hit per drop.
    DeactivateTrap();
}

void SkullTrapScript::DeactivateTrap() {
    _isActive = false;
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall

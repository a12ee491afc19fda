/*
 * Turns particle contacts into player damage: Init sets the amount, and a contact with an object
 * that has a PlayerController calls TakeDamage and then Effect, the hook that derived kinds
 * override. Contacts with other objects end after the log line.
 */
#include "combat/enemies/ParticleBulletScript.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<ParticleBulletScript>("ParticleBulletScript").Field("_damage", &ParticleBulletScript::_damage);
}

void ParticleBulletScript::Init(float damage) { _damage = damage; }

void ParticleBulletScript::Effect(PlayerController& /*player*/) {}

void ParticleBulletScript::OnParticleCollision(engine::GameObject& other) {
    engine::Debug::Log("Collide");
    auto* player = other.GetComponent<PlayerController>();
    if (!player) return;
    player->TakeDamage(_damage, Enumerators::DamageType::PROJECTILE, gameObject);
    Effect(*player);
}

} // namespace Tallowick::Wrenfall

/*
 * Gives the skull's shot its target from the enemy that fired it and turns either kind of hit into
 * an explosion, leaving the damage value unapplied here.
 */
#include "multiplayer/NetworkedSkullBullet.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedSkullBullet>("NetworkedSkullBullet").Base<SkullBullet>();
} // namespace

BaseProjectile* NetworkedSkullBullet::Spawn(engine::Vector3 direction, float damage, engine::GameObject* firer,
                                            bool affectSimilarFlag) {
    SkullBullet::Spawn(direction, damage, firer, affectSimilarFlag);
    const BaseEnemyScript* skull = firer ? firer->GetComponent<BaseEnemyScript>() : nullptr;
    // Must follow the base spawn so that this target is the one that remains. It is null when
    // there is no firer or the firer has no enemy script.
    _player = skull ? skull->GetEnemyTargetReference() : nullptr;
    return this;
}

void NetworkedSkullBullet::ApplyDamage(PlayerController& /*player*/) { StartExplosion(); }

void NetworkedSkullBullet::ApplyDamage(BaseEnemyScript& /*enemy*/) { StartExplosion(); }

} // namespace Tallowick::Wrenfall

#pragma once
// The co-op skull's shot: it homes on its skull's target rather than on the
// story player, and a hit only bursts it; the server deals the damage.

#include "combat/enemies/SkullBullet.hpp"

namespace Tallowick::Wrenfall {

class NetworkedSkullBullet : public SkullBullet {
public:
    BaseProjectile* Spawn(engine::Vector3 direction, float damage, engine::GameObject* firer,
                          bool affectSimilarFlag) override;
    void ApplyDamage(PlayerController& player) override;
    void ApplyDamage(BaseEnemyScript& enemy) override;
};

} // namespace Tallowick::Wrenfall

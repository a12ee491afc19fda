#pragma once
// The enemy base as the player character sees it, until the real one exists:
// records each hit it takes and carries a dirty status to deal more damage.

#include <vector>

#include "core/player/IEnemyBase.hpp"
#include "engine/Behaviour.hpp"

namespace support {

class EnemyStandIn : public engine::Behaviour, public Tallowick::Wrenfall::IEnemyBase {
public:
    struct Hit {
        float amount = 0.0f;
        engine::GameObject* giver = nullptr;
    };
    std::vector<Hit> hits;
    bool dirty = false;
    float dirtyMultiplier = 1.0f;

    void TakeDamage(float amount, engine::GameObject* giver) override;
    bool IsDirty() const override { return dirty; }
    float DirtyMultiplier() const override { return dirtyMultiplier; }
};

} // namespace support

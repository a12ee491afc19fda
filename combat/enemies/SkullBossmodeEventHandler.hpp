#pragma once
// A trigger volume along the skull boss's introduction: the player walking in
// advances the boss (first encounter, end of the chase, the fight), and the
// volume switches itself off, so each fires once.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Collider2D;
}

namespace Tallowick::Wrenfall {

class SkullEnemyScript;

class SkullBossmodeEventHandler : public engine::Behaviour {
public:
    enum class SkullBossModeEvents { NONE = 0, FIRST_ENCOUNTER = 1, CHASE_END = 2, FIGHT_BEGIN = 3 };

    engine::Ref<SkullEnemyScript> skullEnemy;
    SkullBossModeEvents currentSkullEvent = SkullBossModeEvents::NONE;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall

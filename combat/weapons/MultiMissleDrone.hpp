#pragma once
// A drone that keeps up to three enemies in target slots (`currentTarget`,
// `currentTarget2`, `currentTarget3`) and fires one stream of homing missiles
// at each, a missile every `cooldownTime`. A further enemy waits for a free
// slot. Its own contact handlers replace the base's.

#include <array>
#include <memory>

#include "combat/weapons/MainDroneControl.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class MultiMissleDrone : public MainDroneControl {
public:
    std::shared_ptr<engine::ObjectTemplate> missilePrefab;
    engine::Ref<engine::GameObject> currentTarget2;
    engine::Ref<engine::GameObject> currentTarget3;
    int numberOfTargets = 0;

    void FixedUpdate() override;
    // A living enemy takes the first empty slot unless it already holds one.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    static constexpr int kSlots = 3;

    // Slot 0 is `currentTarget`.
    engine::Ref<engine::GameObject>& Slot(int slot);
    engine::Routine Missiles(int slot, engine::Ref<BaseEnemyScript> enemy);

    // One stream per slot: a slot whose stream still runs takes no new enemy.
    std::array<engine::Coroutine, kSlots> streams_;
};

} // namespace Tallowick::Wrenfall

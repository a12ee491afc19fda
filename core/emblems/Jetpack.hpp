#pragma once
// Jetpack emblem: while it lasts the character flies by its 2D body at six
// units a second in the held direction, wearing the jetpack on its back.

#include <memory>

#include "core/emblems/Emblem.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Rigidbody2D;
}

namespace Tallowick::Wrenfall {

class CostumeItem;
class CostumeSet;

class Jetpack : public Emblem {
public:
    static constexpr float flySpeed = 6.0f;
    static constexpr const char* costumePath = "CostumeSets/CS_Jetpack";

    Jetpack();

    void OnStart() override;
    void OnEffectStarted() override;
    void OnEffectFinished() override;

    // The keyboard axes as the direction.
    void HandleRun();
    void HandleRun(engine::Vector3 direction);

    // ---- fields, in declaration order
    engine::Ref<PlayerController> _player;
    engine::Ref<engine::Rigidbody2D> _rb;
    // The back piece of the outfit worn before the jetpack; null when none.
    std::shared_ptr<CostumeItem> _originalBack;
    std::shared_ptr<CostumeSet> _jetpackCostume;
};

} // namespace Tallowick::Wrenfall

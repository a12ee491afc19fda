#pragma once
// The player character's power-up controller: the pick-ups in use, the active
// jetpack, and the pick-up effect templates. The kinds themselves live on the
// character (PlayerController::activeEmblems), which enemies, coins and input
// read through GetActiveEmblems. The networked controller derives from it.

#include <memory>
#include <vector>

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Animator;
class ObjectTemplate;
} // namespace engine

namespace Tallowick::Wrenfall {

class Emblem;
class Jetpack;
class PlayerController;

class EmblemController : public engine::Behaviour {
public:
    using EmblemTypes = Enumerators::EmblemTypes;
    using EmblemPickUpType = Enumerators::EmblemPickUpType;

    void Awake() override;
    void Start() override;

    // "touch_blue", "touch_green", "touch_purple" or "touch_red"; RANDOM picks one of them
    // evenly and NONE gives none.
    static std::shared_ptr<engine::ObjectTemplate> DeterminePickUpAsset(EmblemPickUpType type);

    // The character's active kinds; empty without a character.
    const std::vector<EmblemTypes>& GetActiveEmblems() const;
    PlayerController* GetPlayerController() const { return _playerController.Get(); }

    // ---- fields, in declaration order
    bool trampolinePlaced = false;
    engine::Ref<PlayerController> _playerController;
    // The animator of the character model (the first child).
    engine::Ref<engine::Animator> Anim;
    engine::Ref<Jetpack> ActiveJetpack;
    // Pick-ups in use, in pick-up order.
    std::vector<engine::Ref<Emblem>> ActiveEmblems;
};

} // namespace Tallowick::Wrenfall

/*
 * Gives other gameplay code access to the character's power-up state and picks the effect template
 * for a pick-up. Awake caches the PlayerController on the same object and Start the model's
 * animator, so neither is there before those calls. The list of active kinds is not copied here:
 * GetActiveEmblems hands out the character's own list.
 */
#include "core/emblems/EmblemController.hpp"

#include <array>

#include "core/emblems/Emblem.hpp"
#include "core/emblems/Jetpack.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EmblemController>("EmblemController")
                              .Field("trampolinePlaced", &EmblemController::trampolinePlaced);

// The order matters: DeterminePickUpAsset maps BLUE, GREEN, PURPLE and RED to indices 0 to 3, so a
// moved entry changes the colour shown.
constexpr std::array<const char*, 4> kEffectPaths = {"touch_blue", "touch_green", "touch_purple", "touch_red"};
} // namespace

void EmblemController::Awake() { _playerController = GetComponent<PlayerController>(); }

void EmblemController::Start() {
    engine::Transform* model = transform->GetChild(0);
    Anim = model ? model->gameObject->GetComponent<engine::Animator>() : nullptr;
}

std::shared_ptr<engine::ObjectTemplate> EmblemController::DeterminePickUpAsset(EmblemPickUpType type) {
    int index = -1;
    switch (type) {
        case EmblemPickUpType::RANDOM:
            index = engine::Random::Range(0, static_cast<int>(kEffectPaths.size()));
            break;
        case EmblemPickUpType::BLUE:
            index = 0;
            break;
        case EmblemPickUpType::GREEN:
            index = 1;
            break;
        case EmblemPickUpType::PURPLE:
            index = 2;
            break;
        case EmblemPickUpType::RED:
            index = 3;
            break;
        case EmblemPickUpType::NONE:
            break;
    }
    // NONE leaves the index at -1, so it ends here with null before the array is read.
    if (index < 0) return nullptr;
    return engine::Resources::Load<engine::ObjectTemplate>(kEffectPaths[static_cast<std::size_t>(index)]);
}

const std::vector<EmblemController::EmblemTypes>& EmblemController::GetActiveEmblems() const {
    // The result is a reference, so the fallback must outlive the call; a static list does.
    static const std::vector<EmblemTypes> none;
    const PlayerController* player = _playerController.Get();
    return player ? player->activeEmblems : none;
}

} // namespace Tallowick::Wrenfall

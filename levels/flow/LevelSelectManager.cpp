/*
 * Paints the level map's buttons from the level records and scrolls the map. Start replaces the
 * shared list with demo levels, unlocks the first and then has the stored progress applied to the
 * new records. UnlockLevel changes both record and button, while OnLevelComplete and
 * ToggleLevelVFX touch only the button, so a rating must be in the record before completion is
 * shown. UnlockLevel finds its button by the record's place in the list and the other two by ID
 * minus one; these agree once the list is numbered 1..N.
 */
#include "levels/flow/LevelSelectManager.hpp"

#include <memory>

#include "account/SyncDataManager.hpp"
#include "core/common/Log.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelRating.hpp"
#include "levels/flow/LevelSaveData.hpp"

namespace Tallowick::Wrenfall {

namespace {
using M = LevelSelectManager;
const auto registration = engine::Register<M>("LevelSelectManager")
                              .Field("mapScroll", &M::mapScroll)
                              .Field("commonUnlockedSprite", &M::commonUnlockedSprite)
                              .Field("commonCompletedSprite", &M::commonCompletedSprite)
                              .Field("levelUnlockedEffect", &M::levelUnlockedEffect)
                              .Field("levelUnlockText", &M::levelUnlockText)
                              .Field("scrollLeft", &M::scrollLeft)
                              .Field("scrollRight", &M::scrollRight)
                              .Field("forestLevelButtons", &M::forestLevelButtons)
                              .Field("forestHardLevelButtons", &M::forestHardLevelButtons)
                              .Field("forestChallengeButtons", &M::forestChallengeButtons)
                              .Field("LevelSelectScreen", &M::LevelSelectScreen)
                              .Field("_unlockAllLevels", &M::_unlockAllLevels);

// The clamped scroll view can read a rounding step short of its ends.
constexpr float EndTolerance = 1e-4f;

// A template because both text and the float scroll position are logged through it.
template <typename T>
void Write(const T& message) {
    Log::Write(message, LevelLoader::LogColour);
}
} // namespace

void LevelSelectManager::Awake() {
    RegisterOperation("ScrollMapRight", [this] { ScrollMapRight(); });
    RegisterOperation("ScrollMapLeft", [this] { ScrollMapLeft(); });
}

void LevelSelectManager::Start() {
    Write("LevelSelectManager Start");
    Write("CREATING NEW LEVELS FOR DEMO");
    LevelSaveData* data = LevelSaveData::Instance();
    if (!data) {
        Write("No LevelSaveData to hold the demo levels");
        return;
    }
    std::vector<std::shared_ptr<Level>> demo;
    for (int id : DemoLevelIDs) demo.push_back(std::make_shared<Level>(id, ""));
    data->Levels = std::move(demo);
    // Runs after the new list is installed, since UnlockLevel searches that list for the ID.
    // front() needs DemoLevelIDs to hold at least one entry.
    UnlockLevel(data->Levels.front()->GetID());
    // The cache may already have filled the list this replaced, and the stored
    // progress would be lost on the map: fill the new one too.
    SyncDataManager::CacheLevelProgress();
}

void LevelSelectManager::UnlockLevel(int level) {
    Write("Unlocking level " + std::to_string(level));
    LevelSaveData* data = LevelSaveData::Instance();
    std::shared_ptr<Level> record;
    // Counts list places, not IDs: with IDs 1 and 3, level 3 is found at position 1 and so takes
    // the second button.
    std::size_t position = 0;
    if (data) {
        for (; position < data->Levels.size(); ++position) {
            if (data->Levels[position] && data->Levels[position]->GetID() == level) {
                record = data->Levels[position];
                break;
            }
        }
    }
    if (!record) {
        Write("No level " + std::to_string(level) + " to unlock");
        return;
    }
    // A level beyond the last button gets none, yet its record is still unlocked further down.
    engine::Image* button = position < forestLevelButtons.size() ? forestLevelButtons[position].Get() : nullptr;
    if (button) {
        if (auto* toggle = button->GetComponent<engine::Toggle>()) toggle->interactable = true;
        button->sprite = commonUnlockedSprite;
    } else {
        Write("No map button for " + record->ToString());
    }
    if (levelUnlockedEffect) levelUnlockedEffect->SetActive(true);
    record->SetUnlocked(true);
    if (levelUnlockText) {
        if (auto* label = levelUnlockText->GetComponentInChildren<engine::Text>(true)) {
            label->SetText("Level " + std::to_string(level) + " Unlocked!");
        }
    }
    Write("Unlocked " + record->ToString());
}

void LevelSelectManager::OnLevelComplete(int level) {
    // Level 1 maps to button 0, so five buttons accept levels 1 to 5. The lower bound also keeps
    // the cast below from turning a negative index into a huge one.
    if (level < 1 || level - 1 >= static_cast<int>(forestLevelButtons.size())) return;
    engine::Image* button = forestLevelButtons[static_cast<std::size_t>(level - 1)].Get();
    if (!button) return;
    Write(button->gameObject->name);
    // Set before the LevelRating look-up, so a button without that component still shows as
    // completed.
    button->sprite = commonCompletedSprite;
    auto* rating = button->GetComponent<LevelRating>();
    if (!rating) {
        Log::WriteError("could not find levelRating Script", LevelLoader::LogColour);
        return;
    }
    rating->ToggleParticle(false);
    LevelSaveData* data = LevelSaveData::Instance();
    std::shared_ptr<Level> record = data ? (*data)[level] : nullptr;
    // Stars are only ever raised here: a button showing Two keeps it when the record says One. The
    // comparison relies on the enumerators rising from None to Three.
    if (record && rating->GetAchievedRating() < record->GetRating()) rating->SetAchievedRating(record->GetRating());
}

void LevelSelectManager::ToggleLevelVFX(int level, bool flag) {
    if (level < 1 || level - 1 >= static_cast<int>(forestLevelButtons.size())) return;
    engine::Image* button = forestLevelButtons[static_cast<std::size_t>(level - 1)].Get();
    // An empty button slot and a button without LevelRating both end as null and are skipped.
    if (auto* rating = button ? button->GetComponent<LevelRating>() : nullptr) rating->ToggleParticle(flag);
}

void LevelSelectManager::ScrollMapRight() {
    if (!mapScroll) return;
    mapScroll->SetHorizontalNormalizedPosition(mapScroll->GetHorizontalNormalizedPosition() + ScrollStep);
    // Read back instead of computed, because the view clamps the value: a step past the right end
    // reads as 1 or a hair under, and 0.99995 still passes the end test.
    const float position = mapScroll->GetHorizontalNormalizedPosition();
    Write(position);
    // A step to the right leaves the left end, so that control comes back before the right one is
    // checked.
    if (scrollLeft) scrollLeft->SetActive(true);
    if (position >= 1.0f - EndTolerance && scrollRight) scrollRight->SetActive(false);
}

void LevelSelectManager::ScrollMapLeft() {
    if (!mapScroll) return;
    mapScroll->SetHorizontalNormalizedPosition(mapScroll->GetHorizontalNormalizedPosition() - ScrollStep);
    const float position = mapScroll->GetHorizontalNormalizedPosition();
    Write(position);
    if (scrollRight) scrollRight->SetActive(true);
    // The mirror of the right-hand test: a position of 0.0001 or less counts as the left end.
    if (position <= EndTolerance && scrollLeft) scrollLeft->SetActive(false);
}

} // namespace Tallowick::Wrenfall

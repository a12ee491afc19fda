/*
 * Shows a level system's state in two texts and a fill image. SetLevelSystem draws the current
 * level and bar once, then subscribes so that later changes arrive through events, while the
 * experience text is polled every frame. Each subscription is undone before another is made and
 * when the window is destroyed.
 */
#include "core/progress/LevelWindow.hpp"

#include <string>

#include "core/progress/LevelSystem.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LevelWindow>("LevelWindow")
                              .Field("levelText", &LevelWindow::levelText)
                              .Field("expLevel", &LevelWindow::expLevel)
                              .Field("experienceBarImage", &LevelWindow::experienceBarImage)
                              .Field("levelSystem", &LevelWindow::levelSystem);
} // namespace

void LevelWindow::Awake() {
    if (levelSystem) SetLevelSystem(levelSystem.Get());
}

void LevelWindow::Update() { SetExperienceNumber(); }

void LevelWindow::OnDestroy() { Unsubscribe(); }

void LevelWindow::SetLevelSystem(LevelSystem* system) {
    // Leaving the old system first keeps a repeated call from registering the listeners twice.
    Unsubscribe();
    levelSystem = system;
    // With null the window stays detached, and the widgets keep what they last showed.
    if (!system) return;
    SetLevelNumber(system->GetLevelNumber());
    SetExperienceBarSize(system->GetExperienceNormalized());
    // Remembered apart from the public levelSystem, which may be reassigned; the listener ids
    // belong to the system that issued them.
    subscribedTo_ = system;
    levelListener_ = system->onLevelChanged.AddListener([this] {
        if (levelSystem) SetLevelNumber(levelSystem->GetLevelNumber());
    });
    experienceListener_ = system->onExperienceChanged.AddListener([this] {
        if (levelSystem) SetExperienceBarSize(levelSystem->GetExperienceNormalized());
    });
}

void LevelWindow::SetLevelNumber(int levelNumber) {
    if (levelText) levelText->SetText("LEVEL " + std::to_string(levelNumber + 1));
}

void LevelWindow::SetExperienceBarSize(float experienceNormalized) {
    if (experienceBarImage) experienceBarImage->fillAmount = experienceNormalized;
}

void LevelWindow::SetExperienceNumber() {
    if (expLevel && levelSystem) {
        // The number is what remains after level-ups have been paid for, not a lifetime sum.
        expLevel->SetText("XP Earned : " + engine::NumberText::ToString(levelSystem->GetExperience()) + " XP");
    }
}

// The listeners capture this window, so they must be gone before it is. Clearing the reference
// makes a second call harmless.
void LevelWindow::Unsubscribe() {
    if (subscribedTo_) {
        subscribedTo_->onLevelChanged.RemoveListener(levelListener_);
        subscribedTo_->onExperienceChanged.RemoveListener(experienceListener_);
    }
    subscribedTo_ = nullptr;
}

} // namespace Tallowick::Wrenfall

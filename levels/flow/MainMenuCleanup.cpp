/*
 * Applies the menu's frame rate and brings up two panels after a delay. The two appearance
 * operations hand their panel, animator and trigger to one shared coroutine. Start has to run
 * before them, because it fills the animator references; without these a panel would appear but
 * get no trigger.
 */
#include "levels/flow/MainMenuCleanup.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MainMenuCleanup>("MainMenuCleanup")
                              .Field("horizontalResolution", &MainMenuCleanup::horizontalResolution)
                              .Field("verticleResolution", &MainMenuCleanup::verticleResolution)
                              .Field("frameRate", &MainMenuCleanup::frameRate)
                              .Field("PlayerPanel", &MainMenuCleanup::PlayerPanel)
                              .Field("LevelSelect", &MainMenuCleanup::LevelSelect);

engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}
} // namespace

MainMenuCleanup::MainMenuCleanup() {
    RegisterOperation("TargetResolution", [this] { TargetResolution(); });
    RegisterOperation("LevelSelectDelay", [this] { LevelSelectDelay(); });
    RegisterOperation("LevelSelectAppear", [this] { LevelSelectAppear(); });
}

void MainMenuCleanup::Start() {
    playerPanelAnimator_ = AnimatorOf(PlayerPanel);
    levelSelectAnimator_ = AnimatorOf(LevelSelect);
    // Start applies the frame rate only; the resolution changes when TargetResolution is called.
    engine::Application::targetFrameRate = frameRate;
}

void MainMenuCleanup::TargetResolution() {
    engine::Screen::SetResolution(horizontalResolution, verticleResolution, true);
}

void MainMenuCleanup::LevelSelectDelay() {
    StartCoroutine(ShowAfter(playerPanelDelay, PlayerPanel, playerPanelAnimator_, "PlayerSelectShow"));
}

void MainMenuCleanup::LevelSelectAppear() {
    StartCoroutine(ShowAfter(levelMapDelay, LevelSelect, levelSelectAnimator_, "ShowLevelMap"));
}

// The references come by value, so the coroutine keeps its own copies across the wait. The trigger
// stays a bare pointer, so callers must pass text that outlives the delay, as the string literals
// here do.
engine::Routine MainMenuCleanup::ShowAfter(float seconds, engine::Ref<engine::GameObject> panel,
                                           engine::Ref<engine::Animator> animator, const char* trigger) {
    co_await engine::WaitForSeconds(seconds);
    // The panel is switched on first, so the trigger reaches an animator whose object is already
    // active.
    if (panel) panel->SetActive(true);
    if (animator) animator->SetTrigger(trigger);
}

} // namespace Tallowick::Wrenfall

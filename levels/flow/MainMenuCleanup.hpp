#pragma once
// Main-menu screen helpers: the frame rate and resolution of the menu, and
// the delayed appearance of the player panel and the level map.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/animation/Animator.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MainMenuCleanup : public engine::Behaviour {
public:
    static constexpr float playerPanelDelay = 1.5f;
    static constexpr float levelMapDelay = 0.75f;

    MainMenuCleanup();

    int horizontalResolution = 1280;
    int verticleResolution = 720;
    int frameRate = 60;
    engine::Ref<engine::GameObject> PlayerPanel;
    engine::Ref<engine::GameObject> LevelSelect;

    void Start() override;

    void TargetResolution();
    void LevelSelectDelay();
    void LevelSelectAppear();

private:
    engine::Routine ShowAfter(float seconds, engine::Ref<engine::GameObject> panel,
                              engine::Ref<engine::Animator> animator, const char* trigger);

    engine::Ref<engine::Animator> playerPanelAnimator_;
    engine::Ref<engine::Animator> levelSelectAnimator_;
};

} // namespace Tallowick::Wrenfall

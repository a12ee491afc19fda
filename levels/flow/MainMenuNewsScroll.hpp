#pragma once
// The three-page news carousel: the arrows move one page, the dots show the page.

#include "audio/UIAudioManager.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Toggle.hpp"

namespace Tallowick::Wrenfall {

class MainMenuNewsScroll : public engine::Behaviour {
public:
    MainMenuNewsScroll();

    engine::Ref<engine::Animator> newsAnimator;
    engine::Ref<engine::Toggle> dot1;
    engine::Ref<engine::Toggle> dot2;
    engine::Ref<engine::Toggle> dot3;
    // Page index 0, 1 or 2.
    float scrollPoint = 0.0f;
    // The UI sound manager; the carousel plays nothing through it.
    engine::Ref<UIAudioManager> audioManager;

    void ScrollLeft();
    void ScrollRight();
    void ResetMenu();

private:
    void ShowPage(int page, const char* trigger);
};

} // namespace Tallowick::Wrenfall

/*
 * Steps through three news pages and keeps the animator, the page index and the dots in step. The
 * arrow handlers choose the next page from the stored index, and each change then goes through
 * ShowPage. The ends do not wrap.
 */
#include "levels/flow/MainMenuNewsScroll.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MainMenuNewsScroll>("MainMenuNewsScroll")
                              .Field("newsAnimator", &MainMenuNewsScroll::newsAnimator)
                              .Field("dot1", &MainMenuNewsScroll::dot1)
                              .Field("dot2", &MainMenuNewsScroll::dot2)
                              .Field("dot3", &MainMenuNewsScroll::dot3)
                              .Field("audioManager", &MainMenuNewsScroll::audioManager);

void SetDot(const engine::Ref<engine::Toggle>& dot, bool on) {
    if (dot) dot->SetIsOn(on);
}
} // namespace

MainMenuNewsScroll::MainMenuNewsScroll() {
    RegisterOperation("ScrollLeft", [this] { ScrollLeft(); });
    RegisterOperation("ScrollRight", [this] { ScrollRight(); });
    RegisterOperation("ResetMenu", [this] { ResetMenu(); });
}

void MainMenuNewsScroll::ShowPage(int page, const char* trigger) {
    if (newsAnimator) newsAnimator->SetTrigger(trigger);
    // Stored even when no animator or dot is assigned, so the arrows still work. Whole numbers
    // this small are exact in a float, which lets the handlers compare with ==.
    scrollPoint = static_cast<float>(page);
    SetDot(dot1, page == 0);
    SetDot(dot2, page == 1);
    SetDot(dot3, page == 2);
}

void MainMenuNewsScroll::ScrollRight() {
    if (scrollPoint == 0.0f)
        ShowPage(1, "Page1");
    else if (scrollPoint == 1.0f)
        ShowPage(2, "Page2");
}

void MainMenuNewsScroll::ScrollLeft() {
    if (scrollPoint == 2.0f)
        ShowPage(1, "Page1");
    else if (scrollPoint == 1.0f)
        ShowPage(0, "Page0");
}

// Fires the trigger even if page 0 is already current.
void MainMenuNewsScroll::ResetMenu() { ShowPage(0, "Page0"); }

} // namespace Tallowick::Wrenfall

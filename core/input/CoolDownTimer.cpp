/*
 * Hides a button when its operation is called and shows it again from a coroutine after the
 * cool-down, with _coolDown true in between.
 */
#include "core/input/CoolDownTimer.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<CoolDownTimer>("CoolDownTimer").Field("CoolDownTime", &CoolDownTimer::CoolDownTime);
} // namespace

CoolDownTimer::CoolDownTimer() {
    RegisterOperation("DeactivateOnCoolDown", [this](engine::GameObject* button) { DeactivateOnCoolDown(button); });
}

void CoolDownTimer::DeactivateOnCoolDown(engine::GameObject* button) {
    _coolDown = true;
    if (button) button->SetActive(false);
    StartCoroutine(ShowAfterCoolDown(button));
}

engine::Routine CoolDownTimer::ShowAfterCoolDown(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitForSeconds(CoolDownTime);
    // The button is tested again because it may have gone during the wait; the flag is cleared
    // either way.
    if (button) button->SetActive(true);
    _coolDown = false;
}

} // namespace Tallowick::Wrenfall

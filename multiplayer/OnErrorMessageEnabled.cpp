/*
 * Hides an error message by itself: each enable starts a delay of disappearTime seconds, after
 * which the object is switched off.
 */
#include "multiplayer/OnErrorMessageEnabled.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<OnErrorMessageEnabled>("OnErrorMessageEnabled")
                              .Field("disappearTime", &OnErrorMessageEnabled::disappearTime);
} // namespace

void OnErrorMessageEnabled::OnEnable() {
    // Drops a wait left from an earlier enable, so that it cannot cut the new showing short.
    StopAllCoroutines();
    StartCoroutine(HideAfterDelay());
}

engine::Routine OnErrorMessageEnabled::HideAfterDelay() {
    co_await engine::WaitForSeconds(disappearTime);
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall

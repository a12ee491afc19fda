/*
 * Runs a hide timer for as long as the object is enabled; enabling it starts the wait and
 * disabling it drops the wait.
 */
#include "multiplayer/NetworkingUIAutoHide.hpp"

#include "engine/Coroutine.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkingUIAutoHide>("NetworkingUIAutoHide")
                              .Field("timeToHide", &NetworkingUIAutoHide::timeToHide);
} // namespace

void NetworkingUIAutoHide::OnEnable() {
    // Restarts the full delay. With 2 seconds, an object shown at 0 and again at 1.5 hides at 3.5,
    // not at 2.
    StopAllCoroutines();
    StartCoroutine(HideAfter(timeToHide));
}

void NetworkingUIAutoHide::OnDisable() { StopAllCoroutines(); }

engine::Routine NetworkingUIAutoHide::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall

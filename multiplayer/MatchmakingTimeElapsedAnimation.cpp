/*
 * Runs the pulse as a chain of one-step coroutines: Update starts ScaleStep when none is running,
 * and animationBeingHandled is the lock between them.
 */
#include "multiplayer/MatchmakingTimeElapsedAnimation.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MatchmakingTimeElapsedAnimation>("MatchmakingTimeElapsedAnimation")
                              .Field("scaleChange", &MatchmakingTimeElapsedAnimation::scaleChange);

constexpr float kLargest = 1.25f;
constexpr float kSmallest = 1.0f;
constexpr float kStepWait = 0.01f;
} // namespace

void MatchmakingTimeElapsedAnimation::Start() { localTransform = GetComponent<engine::RectTransform>(); }

void MatchmakingTimeElapsedAnimation::Update() {
    if (animationBeingHandled || !localTransform) return;
    StartCoroutine(ScaleStep());
}

engine::Routine MatchmakingTimeElapsedAnimation::ScaleStep() {
    // Set before the wait, or the Update calls during it would start further steps.
    animationBeingHandled = true;
    const bool grew = isScalingUp;
    const engine::Vector3 scale = localTransform->GetLocalScale();
    localTransform->SetLocalScale(grew ? scale + scaleChange : scale - scaleChange);
    co_await engine::WaitForSeconds(kStepWait);
    const float x = localTransform->GetLocalScale().x;
    // The turn comes only once the limit is passed, so the scale overshoots by up to about a step.
    // Only x is tested; y and z follow its direction.
    if (grew && x > kLargest) isScalingUp = false;
    if (!grew && x < kSmallest) isScalingUp = true;
    animationBeingHandled = false;
}

} // namespace Tallowick::Wrenfall

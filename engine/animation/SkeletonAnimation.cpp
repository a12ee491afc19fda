/*
 * Runs a clock over the duration of one named animation and calls listeners as passes end; no pose
 * is computed here. SetAnimation copies the name and duration out of the skeleton asset, Advance
 * works from those copies, and NotifyComplete delivers the callbacks. Swapping skeletonDataAsset
 * therefore does not touch playback until the next SetAnimation.
 */
#include "engine/animation/SkeletonAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Debug.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/AnimationWorldSystem.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {

// ContentLoader writes these fields before Awake runs, so Awake already sees the values from the
// file.
const auto registration = Register<SkeletonAnimation>("SkeletonAnimation")
                              .Field("skeletonDataAsset", &SkeletonAnimation::skeletonDataAsset)
                              .Field("animationName", &SkeletonAnimation::animationName)
                              .Field("loop", &SkeletonAnimation::loop)
                              .Field("timeScale", &SkeletonAnimation::timeScale);

} // namespace

void SkeletonAnimation::Awake() {
    AnimationWorldSystem::For(GetWorld()).Register(*this);
    if (!animationName.empty()) SetAnimation(animationName, loop);
}

const SkeletonData::Animation* SkeletonAnimation::FindAnimation(std::string_view name) const {
    return skeletonDataAsset ? skeletonDataAsset->FindAnimation(name) : nullptr;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool looping) {
    const SkeletonData::Animation* animation = FindAnimation(name);
    if (!animation) {
        if (warned_.insert(std::string(name)).second)
            Debug::LogWarning("SkeletonAnimation on \"" + GetName() + "\": no animation named \"" + std::string(name) +
                              "\"");
        return false;
    }
    playing_ = animation->name;
    duration_ = animation->duration;
    trackTime_ = 0.0f;
    playingLoop_ = looping;
    complete_ = false;
    // Awake passes animationName itself as `name`, so this assignment may invalidate that view; do
    // not read `name` below it.
    animationName = playing_;
    loop = looping;
    return true;
}

void SkeletonAnimation::ClearAnimation() {
    playing_.clear();
    trackTime_ = 0.0f;
    complete_ = false;
}

std::string SkeletonAnimation::GetAnimationName() const { return playing_; }

int SkeletonAnimation::AddCompleteListener(CompleteListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SkeletonAnimation::RemoveCompleteListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void SkeletonAnimation::Advance(float deltaTime) {
    if (playing_.empty() || (complete_ && !playingLoop_)) return;
    const float step = deltaTime * timeScale;
    // A zero or negative time scale holds the animation still; it does not run backwards.
    if (!std::isfinite(step) || step <= 0.0f) return;
    const float from = trackTime_;
    trackTime_ += step;
    if (!playingLoop_) {
        if (trackTime_ < duration_) return;
        trackTime_ = duration_;
        // Set before the listeners run, so one of them can start another animation from its
        // callback.
        complete_ = true;
        NotifyComplete(1);
        return;
    }
    // With no length there are no multiples to count, so each step is one pass.
    if (duration_ <= 0.0f) {
        NotifyComplete(1);
        return;
    }
    // trackTime_ is not wrapped while looping, so passes are the multiples of the duration
    // crossed: from 1.4 to 1.6 at duration 1.5 gives 1 - 0 = 1.
    const double passes = std::floor(trackTime_ / duration_) - std::floor(from / duration_);
    // Capped as a double, before the cast could overflow an int: a step of 50 from 0 at duration
    // 0.5 is 100 passes, reported as 64.
    if (passes > 0.0) NotifyComplete(static_cast<int>(std::min<double>(passes, maxLoopsPerFrame)));
}

void SkeletonAnimation::NotifyComplete(int times) {
    Ref<SkeletonAnimation> self(this);
    for (int n = 0; n < times; ++n) {
        // Copied: a listener may add or remove listeners.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            if (!self) return;
            listener(*this);
        }
    }
}

} // namespace engine

#pragma once
// Plays one named animation of a SkeletonData at a time: its track time,
// looping, a time scale and a callback each time a pass completes (every
// loop of a looping animation; once, holding the last frame, otherwise).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/animation/SkeletonData.hpp"

namespace engine {

class SkeletonAnimation : public Behaviour {
public:
    // Complete callbacks run in a single frame at most this many times.
    static constexpr int maxLoopsPerFrame = 64;

    std::shared_ptr<SkeletonData> skeletonDataAsset;
    // Started when the component awakes; empty plays nothing.
    std::string animationName;
    bool loop = false;
    float timeScale = 1.0f;

    void Awake() override;

    // Starts the animation from its beginning. An unknown name is logged
    // once and changes nothing (false).
    bool SetAnimation(std::string_view name, bool looping);
    void ClearAnimation();
    // Empty when nothing plays.
    std::string GetAnimationName() const;
    // Null when the skeleton has no animation of that name.
    const SkeletonData::Animation* FindAnimation(std::string_view name) const;
    // Seconds since the animation started, scaled (held at the end once a
    // non-looping animation completes).
    float GetTrackTime() const { return trackTime_; }
    bool IsComplete() const { return complete_; }

    using CompleteListener = std::function<void(SkeletonAnimation&)>;
    int AddCompleteListener(CompleteListener listener);
    void RemoveCompleteListener(int id);

    // Moves the animation on by `deltaTime` seconds (the frame system calls it).
    void Advance(float deltaTime);

private:
    void NotifyComplete(int times);

    std::string playing_;
    float duration_ = 0.0f;
    float trackTime_ = 0.0f;
    bool playingLoop_ = false;
    bool complete_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, CompleteListener>> listeners_;
    std::set<std::string> warned_;
};

} // namespace engine

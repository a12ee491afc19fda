#pragma once
// A clip as the animator sees it: a length, a loop flag and timed events (the
// poses themselves are not modelled). Loaded from content as
//   {"name": "Run", "length": 0.8, "loop": true,
//    "events": [{"time": 0.2, "function": "AnimationEvent", "string": "Shoot"},
//               {"normalizedTime": 1, "function": "EndMelee"},
//               {"time": 0.1, "function": "PCPunch", "optional": true}]}
// where an event takes at most one of "string", "int", "float" or "bool" as its argument,
// and an "optional" one may find no receiver without being logged.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEvent.hpp"
#include "engine/resources/Asset.hpp"

namespace engine {

class AnimationClip : public Asset {
public:
    // Shorter clips are refused: playback steps through whole loops.
    static constexpr float minimumLength = 0.001f;

    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping);
    ~AnimationClip() override;

    // Seconds.
    float length = 1.0f;
    bool isLooping = false;

    // Kept in time order (events at the same time in the order added).
    const std::vector<AnimationEvent>& GetEvents() const { return events_; }
    void AddEvent(AnimationEvent event);

    // Null with `error` set when the description is malformed. `defaultName`
    // is used when it has no "name".
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::ordered_json& json, const std::string& defaultName,
                                                   std::string& error);

private:
    std::vector<AnimationEvent> events_;
};

} // namespace engine

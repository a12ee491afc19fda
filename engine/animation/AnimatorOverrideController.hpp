#pragma once
// Plays another controller's state machine with some of its clips replaced,
// keyed by the original clip's name. Content form:
//   {"controller": "animators/Bug",
//    "overrides": [{"original": "Fly", "clip": "animations/FastFly" | {...}}]}
// An override of an override keeps the inner overrides it does not replace.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/RuntimeAnimatorController.hpp"

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);
    ~AnimatorOverrideController() override;

    std::shared_ptr<RuntimeAnimatorController> GetRuntimeAnimatorController() const { return controller_; }
    // Refused (logged) when it would make a loop of overrides.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // Replaces the clip named `originalName`; a null clip removes the override.
    // A name no state of the controller plays is logged and ignored.
    void SetOverride(std::string_view originalName, std::shared_ptr<AnimationClip> clip);
    void SetOverride(const AnimationClip& original, std::shared_ptr<AnimationClip> clip);
    // This override's own replacement for the clip, or null.
    std::shared_ptr<AnimationClip> GetOverride(std::string_view originalName) const;
    // (original clip, replacement or null) for every clip of the controller.
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> GetOverrides() const;
    int GetOverridesCount() const { return static_cast<int>(overrides_.size()); }

    std::shared_ptr<const AnimatorController> GetController() const override;
    std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& original) const override;

    // Null with `error` set when malformed; the controller and clips load through Resources.
    static std::shared_ptr<AnimatorOverrideController> FromJson(const nlohmann::ordered_json& json,
                                                                std::string& error);

private:
    bool PlaysClipNamed(std::string_view name) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides_;
};

} // namespace engine

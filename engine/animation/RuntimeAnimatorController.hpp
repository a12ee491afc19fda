#pragma once
// What an Animator plays: an AnimatorController, or an
// AnimatorOverrideController that plays a controller with some clips swapped.
// Both load from content as one asset kind ("animators/Bug" ->
// content/animators/Bug.json); a file with "controller" and "overrides" is an
// override, any other a controller. Always held by std::shared_ptr.

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.hpp"
#include "engine/resources/Asset.hpp"

namespace engine {

class AnimatorController;

class RuntimeAnimatorController : public Asset {
public:
    ~RuntimeAnimatorController() override;

    // The state machine played; null for an override without a controller.
    virtual std::shared_ptr<const AnimatorController> GetController() const = 0;
    // The clip played where the controller names `original` (null stays null).
    virtual std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& original) const = 0;

    // Every clip played, after overrides, in state order, each once.
    std::vector<std::shared_ptr<AnimationClip>> GetAnimationClips() const;
};

} // namespace engine

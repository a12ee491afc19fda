#pragma once
// Desk test for swapping animation clips: holding W fires the "Jump"
// trigger, and the chosen setting swaps the controller's first clip once.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"

namespace Tallowick::Wrenfall {

class AnimationTest : public engine::Behaviour {
public:
    enum class FPSsetting { Low = 0, Medium = 1, High = 2, Set = 3 };

    std::vector<std::shared_ptr<engine::AnimationClip>> animations;
    std::vector<std::shared_ptr<engine::AnimationClip>> currentAnims;
    FPSsetting setting = FPSsetting::Low;
    // The override built from the animator's controller this frame.
    std::shared_ptr<engine::AnimatorOverrideController> animation;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall

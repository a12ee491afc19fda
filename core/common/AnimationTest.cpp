/*
 * Swaps the first clip of an animator's controller for one picked by setting. Start finds the
 * animator and collects its controller's clips in currentAnims; Update looks up the replacement in
 * animations, installs an override controller and moves setting to Set, which stops further swaps.
 * Giving setting another value runs one more swap.
 */
#include "core/common/AnimationTest.hpp"

#include <cstddef>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"

namespace Tallowick::Wrenfall {

namespace {

const auto settings = engine::RegisterEnum<AnimationTest::FPSsetting>({{"Low", AnimationTest::FPSsetting::Low},
                                                                       {"Medium", AnimationTest::FPSsetting::Medium},
                                                                       {"High", AnimationTest::FPSsetting::High},
                                                                       {"Set", AnimationTest::FPSsetting::Set}});

const auto registration = engine::Register<AnimationTest>("AnimationTest")
                              .Field("animations", &AnimationTest::animations)
                              .Field("currentAnims", &AnimationTest::currentAnims)
                              .Field("setting", &AnimationTest::setting)
                              .Field("animation", &AnimationTest::animation)
                              .Field("anim", &AnimationTest::anim);

} // namespace

void AnimationTest::Start() {
    anim = GetComponent<engine::Animator>();
    if (!anim) {
        engine::Debug::LogWarning("AnimationTest on \"" + GetName() + "\" has no Animator");
        return;
    }
    if (anim->runtimeAnimatorController) {
        // Appends to a list that content can fill, so clips authored there stay in front and entry
        // 0, the one swapped, is then an authored one.
        for (auto& clip : anim->runtimeAnimatorController->GetAnimationClips()) currentAnims.push_back(std::move(clip));
    }
}

void AnimationTest::Update() {
    // Without an animator there is nothing to drive (reported on start).
    if (!anim) return;
    animation = std::make_shared<engine::AnimatorOverrideController>(anim->runtimeAnimatorController);
    if (engine::Input::GetKey(engine::KeyCode::W)) anim->SetTrigger("Jump");
    // Comes after the key check, so Jump keeps working once the swap is settled.
    if (setting == FPSsetting::Set) return;
    // The enum value doubles as the index: Medium is 1 and picks animations[1]. A negative value
    // would turn into a huge index and fail the size test below.
    const auto choice = static_cast<std::size_t>(setting);
    if (currentAnims.empty() || !currentAnims[0] || choice >= animations.size()) {
        // Settled anyway, so the missing clip is reported once.
        engine::Debug::LogWarning("AnimationTest on \"" + GetName() + "\": no clip to swap for setting " +
                                  std::to_string(choice));
        setting = FPSsetting::Set;
        return;
    }
    // A null entry is a valid choice: it clears the swap, so the original clip plays.
    animation->SetOverride(*currentAnims[0], animations[choice]);
    // Only here does the animator receive the override; on other frames it is built and left
    // unassigned.
    anim->runtimeAnimatorController = animation;
    setting = FPSsetting::Set;
}

} // namespace Tallowick::Wrenfall

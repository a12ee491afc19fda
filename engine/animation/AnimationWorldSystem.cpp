/*
 * Keeps the list of animators and skeletal animations of one world and steps them each frame.
 * Objects enter through Register, which ignores a second call for the same one. FrameUpdate first
 * drops the empty references, then advances all animators before the first skeleton. Disabled or
 * inactive ones are skipped but stay listed.
 */
#include "engine/animation/AnimationWorldSystem.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/SkeletonAnimation.hpp"

namespace engine {

namespace {

template <class T>
void Prune(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

} // namespace

AnimationWorldSystem& AnimationWorldSystem::For(World& world) {
    return world.GetOrAddSystem<AnimationWorldSystem>(SystemOrder);
}

void AnimationWorldSystem::Register(Animator& animator) {
    for (const auto& a : animators_)
        if (a == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimationWorldSystem::Register(SkeletonAnimation& skeleton) {
    for (const auto& s : skeletons_)
        if (s == &skeleton) return;
    skeletons_.emplace_back(&skeleton);
}

void AnimationWorldSystem::FrameUpdate(float deltaTime) {
    Prune(animators_);
    Prune(skeletons_);
    // Copies: event handlers may create or destroy animators.
    const auto animators = animators_;
    for (const auto& ref : animators) {
        Animator* a = ref.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        const float step = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : deltaTime;
        World::RunHook(*a, "Advance", [&] { a->Advance(step); });
    }
    // Copied only after the animators ran: a skeleton registered by an event handler still moves
    // this frame, while an animator registered there waits for the next one.
    const auto skeletons = skeletons_;
    for (const auto& ref : skeletons) {
        SkeletonAnimation* s = ref.Get();
        if (!s || !s->IsActiveAndEnabled()) continue;
        World::RunHook(*s, "Advance", [&] { s->Advance(deltaTime); });
    }
}

} // namespace engine

#pragma once
// Advances every animator and skeletal animation of one World once a frame,
// after Update and before LateUpdate, by the scaled frame time. Animators
// and skeletons join it when they awake; destroyed ones drop out.

#include <vector>

#include "engine/IWorldSystem.hpp"
#include "engine/Ref.hpp"

namespace engine {

class Animator;
class SkeletonAnimation;
class World;

class AnimationWorldSystem : public IWorldSystem {
public:
    // After physics, before the audio system.
    static constexpr int SystemOrder = 50;

    static AnimationWorldSystem& For(World& world);

    void Register(Animator& animator);
    void Register(SkeletonAnimation& skeleton);

    void FrameUpdate(float deltaTime) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
};

} // namespace engine

#pragma once
// Times a new particle effect against an animation clip: its routine waits
// the clip's length. Levels carry it; nothing starts the routine yet.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Routine.hpp"
#include "engine/animation/AnimationClip.hpp"

namespace Tallowick::Wrenfall {

class ParticleEffectManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::AnimationClip> _targetAnimationClip;

    engine::Routine InvokeTimeForNewParticleEffect();
};

} // namespace Tallowick::Wrenfall

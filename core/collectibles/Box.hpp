#pragma once
// A breakable crate, wooden, metal or golden by its tag: it rolls a coin and
// gem reward when it appears, shows damage past its kind's threshold and
// breaks under punches and bullets. Nothing pays the rolled reward out.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

class Box : public engine::Behaviour {
public:
    std::int32_t coinReward = 0;
    std::int32_t gemReward = 0;
    float boxHealth = 0.0f;
    // Authored; not played.
    engine::Ref<engine::ParticleSystem> explode;
    engine::Ref<engine::Animator> _boxAnimator;
    engine::Ref<engine::Transform> _boxModel;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void TakeDamage(float amount);
    void Break();
    // Health and reward for this crate's kind and a reward number 1 to 99.
    void SetReward(int rewardNumber);

private:
    void Trigger(const char* name);
};

} // namespace Tallowick::Wrenfall

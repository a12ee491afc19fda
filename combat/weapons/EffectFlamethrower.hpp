#pragma once
// The flamethrower sets enemies burning and scorches other players; its flame
// follows the aim while the finger is down and is pushed out at the owner's
// running speed (at least 4).

#include "combat/weapons/SpecialEffect.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

class EffectFlamethrower : public SpecialEffect {
public:
    float _timeBurned = 3.0f;
    // The flame, given by the weapon swap.
    engine::Ref<engine::ParticleSystem> _onShootVFX;

    void OnShoot() override;
    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
    void FixedUpdate() override;
    void SetOnHitVFX(engine::ParticleSystem* flame);
};

} // namespace Tallowick::Wrenfall

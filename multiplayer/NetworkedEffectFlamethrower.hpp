#pragma once
// The networked flamethrower: the story flame without burns or damage; the
// server decides every hit.

#include "combat/weapons/EffectFlamethrower.hpp"

namespace Tallowick::Wrenfall {

class NetworkedEffectFlamethrower : public EffectFlamethrower {
public:
    // Not used.
    bool firing = false;

    void OnShoot() override;
    void OnBulletHit(BulletDestroy& bullet, engine::GameObject& hitObject) override;
};

} // namespace Tallowick::Wrenfall

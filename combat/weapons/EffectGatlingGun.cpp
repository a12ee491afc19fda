/*
 * Stops the gun's shooting visuals on every physics step in which the finger is up. Stopping is
 * therefore repeated while the gun is idle, not done once on release.
 */
#include "combat/weapons/EffectGatlingGun.hpp"

#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectGatlingGun>("EffectGatlingGun")
                              .Base<SpecialEffect>()
                              .Field("rangeBeforeSpread", &EffectGatlingGun::rangeBeforeSpread)
                              .Field("spread", &EffectGatlingGun::spread);
} // namespace

void EffectGatlingGun::FixedUpdate() {
    if (weapon && !weapon->isFingerDown()) weapon->StopShootVFX();
}

} // namespace Tallowick::Wrenfall

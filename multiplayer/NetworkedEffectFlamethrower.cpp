#include "multiplayer/NetworkedEffectFlamethrower.hpp"

#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedEffectFlamethrower>("NetworkedEffectFlamethrower")
                              .Base<EffectFlamethrower>()
                              .Field("firing", &NetworkedEffectFlamethrower::firing);
} // namespace

void NetworkedEffectFlamethrower::OnShoot() {
    // The flame runs at the gun's own avatar's speed: in a match every avatar is tagged "Player".
    if (weapon) playerController = weapon->playerController;
    EffectFlamethrower::OnShoot();
}

void NetworkedEffectFlamethrower::OnBulletHit(BulletDestroy&, engine::GameObject&) {}

} // namespace Tallowick::Wrenfall

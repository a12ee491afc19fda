/*
 * Scales incoming damage by comparing the attacker's x position with the owner's and the way the
 * owner is turned.
 */
#include "combat/weapons/EffectNormal.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EffectNormal>("EffectNormal")
                              .Base<SpecialEffect>()
                              .Field("_damageMultiplier", &EffectNormal::_damageMultiplier);
} // namespace

float EffectNormal::GetDamageMultiplier(engine::Vector3 attackerPosition, float&) {
    if (!playerController) return 1.0f;
    const float ownerX = playerController->transform->GetPosition().x;
    // A flipped owner faces lower x: at x 10, an attacker at 8 is in front and gives 0.9, one at
    // 12 gives 1. Equal x counts as not in front.
    const bool inFront = playerController->GetIsFlipped() ? attackerPosition.x < ownerX : attackerPosition.x > ownerX;
    return inFront ? _damageMultiplier : 1.0f;
}

} // namespace Tallowick::Wrenfall

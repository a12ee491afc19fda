/*
 * Adds a chance of burning to a particle bullet's hit. Init fills in the hit damage and the burn
 * values; Effect makes one draw per call, Burns compares it with `spitChance`, and a draw that
 * passes starts the burn.
 */
#include "combat/enemies/SlimeBulletScript.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Random.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr float kLowestDraw = 1.0f;
constexpr float kHighestDraw = 100.0f;

const auto registration = engine::Register<SlimeBulletScript>("SlimeBulletScript")
                              .Base<ParticleBulletScript>()
                              .Field("spitChance", &SlimeBulletScript::spitChance)
                              .Field("spitDamage", &SlimeBulletScript::spitDamage)
                              .Field("spitTime", &SlimeBulletScript::spitTime);
} // namespace

void SlimeBulletScript::Init(float damage, float chance, float tickDamage, int tickTime) {
    _damage = damage;
    spitChance = chance;
    spitDamage = tickDamage;
    spitTime = tickTime;
}

// A `spitChance` of 1 or less burns on every call, and one above 100 never does.
void SlimeBulletScript::Effect(PlayerController& player) {
    // At least the chance, not at most: with 45 the burn comes 55 times in 99.
    if (Burns(engine::Random::Range(kLowestDraw, kHighestDraw))) player.StartBurn(gameObject, spitDamage, spitTime);
}

} // namespace Tallowick::Wrenfall

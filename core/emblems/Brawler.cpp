/*
 * Raises the player's melee damage scale when the emblem starts and takes the same amount off when
 * it ends. totalScaleValue carries that amount from one hook to the other.
 */
#include "core/emblems/Brawler.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<Brawler>("Brawler").Base<Emblem>().Field("damageIncrease", &Brawler::damageIncrease);
} // namespace

Brawler::Brawler() : Emblem("Brawler") {}

void Brawler::OnEffectStarted() {
    PlayerController* player = Player();
    if (!player) return;
    // With a scale of 2.0 and damageIncrease 10 this is 0.2, so the scale becomes 2.2.
    totalScaleValue = player->meleeDamageScale * damageIncrease / 100.0f;
    player->meleeDamageScale += totalScaleValue;
    engine::Debug::Log(
        engine::NumberText::Format("Created '{0}' Emblem. Increasing Melee Damage by {1}% for {2} seconds.",
                                   ClassName(), damageIncrease, duration));
}

void Brawler::OnEffectFinished() {
    PlayerController* player = Player();
    if (!player) return;
    // Subtracting the stored amount keeps changes that other code made to the scale in the
    // meantime.
    player->meleeDamageScale -= totalScaleValue;
    engine::Debug::Log(engine::NumberText::Format("post-effect meleeDamageScale: {0}", player->meleeDamageScale));
}

} // namespace Tallowick::Wrenfall

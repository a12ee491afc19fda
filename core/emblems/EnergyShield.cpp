/*
 * Shows a hex shield on the character while the emblem's effect lasts: the start hook creates it
 * as a child of the character, so it moves along, and the finish hook destroys it.
 */
#include "core/emblems/EnergyShield.hpp"

#include "core/emblems/EnergyShieldBlink.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EnergyShield>("EnergyShield")
                              .Base<Emblem>()
                              .Field("hexagonShieldPrefab", &EnergyShield::hexagonShieldPrefab);
} // namespace

EnergyShield::EnergyShield() : Emblem("EnergyShield") {}

void EnergyShield::OnEffectStarted() {
    engine::Debug::Log(
        engine::NumberText::Format("Created '{0}' Emblem. Player is invincible for {1}.", ClassName(), duration));
    PlayerController* player = Player();
    if (!hexagonShieldPrefab || !player) return;
    engine::Transform* at = player->transform;
    HexaShield = engine::Instantiate(hexagonShieldPrefab, at->GetPosition(), at->GetRotation(), at);
    // The blink component has its own default of 20 s, so it needs the emblem's duration to warn
    // in time: with 10 s, blinking starts at 5 s and quickens at 7.5 s.
    if (auto* blink = HexaShield ? HexaShield->GetComponent<EnergyShieldBlink>() : nullptr) blink->Duration = duration;
}

void EnergyShield::OnEffectFinished() {
    if (HexaShield) Destroy(HexaShield.Get());
}

} // namespace Tallowick::Wrenfall

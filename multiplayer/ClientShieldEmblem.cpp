/*
 * Spawns a shield object under the owner when the effect starts, and destroys it and stops the
 * sound when the effect finishes. HexaShield links the two calls, telling the start whether a
 * shield is already up and the finish what to remove.
 */
#include "multiplayer/ClientShieldEmblem.hpp"

#include <string>

#include "audio/ClientPCEmblemsAudio.hpp"
#include "core/emblems/EnergyShieldBlink.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics3d/Collider.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientShieldEmblem>("ClientShieldEmblem")
                              .Base<ClientEmblem>()
                              .Field("hexagonShieldPrefab", &ClientShieldEmblem::hexagonShieldPrefab);
} // namespace

void ClientShieldEmblem::OnEffectStarted() {
    ClientPlayerController* owner = ownerController.Get();
    // A repeated start while the shield is up ends here, so it neither spawns a second shield nor
    // replays the sound.
    if (!hexagonShieldPrefab || HexaShield || !owner) return;
    engine::Transform* at = owner->transform;
    // The owner's transform is also passed as the parent, so the shield follows the owner.
    HexaShield = engine::Instantiate(hexagonShieldPrefab, at->GetPosition(), at->GetRotation(), at);
    if (!HexaShield) return;
    // The match shield does not blink out on a timer of its own, and takes no contacts.
    if (auto* blink = HexaShield->GetComponent<EnergyShieldBlink>()) Destroy(blink);
    // The 2D and 3D colliders are unrelated types, so each needs its own lookup.
    if (auto* collider = HexaShield->GetComponent<engine::Collider2D>()) Destroy(collider);
    if (auto* collider = HexaShield->GetComponent<engine::Collider>()) Destroy(collider);
    if (ClientPCEmblemsAudio* sounds = owner->GetComponentInChildren<ClientPCEmblemsAudio>())
        sounds->MPPCEmblemsEnergyShield();
}

void ClientShieldEmblem::OnEffectFinished() {
    // The owner may be gone by now; the sound is then skipped but the shield is still destroyed.
    ClientPlayerController* owner = ownerController.Get();
    if (ClientPCEmblemsAudio* sounds = owner ? owner->GetComponentInChildren<ClientPCEmblemsAudio>() : nullptr)
        sounds->StopEvent();
    if (HexaShield) Destroy(HexaShield.Get());
}

} // namespace Tallowick::Wrenfall

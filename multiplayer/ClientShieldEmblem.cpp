#include "multiplayer/ClientShieldEmblem.hpp"

#include <string>

#include "core/emblems/EnergyShieldBlink.hpp"
#include "core/player/ComponentLookup.hpp"
#include "engine/Debug.hpp"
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

bool reportedNoShieldSound = false;
} // namespace

void ClientShieldEmblem::OnEffectStarted() {
    ClientPlayerController* owner = ownerController.Get();
    if (!hexagonShieldPrefab || HexaShield || !owner) return;
    engine::Transform* at = owner->transform;
    HexaShield = engine::Instantiate(hexagonShieldPrefab, at->GetPosition(), at->GetRotation(), at);
    if (!HexaShield) return;
    // The match shield does not blink out on a timer of its own, and takes no contacts.
    if (auto* blink = HexaShield->GetComponent<EnergyShieldBlink>()) Destroy(blink);
    if (auto* collider = HexaShield->GetComponent<engine::Collider2D>()) Destroy(collider);
    if (auto* collider = HexaShield->GetComponent<engine::Collider>()) Destroy(collider);
    ShieldSound("MPPCEmblemsEnergyShield");
}

void ClientShieldEmblem::OnEffectFinished() {
    ShieldSound("StopEvent");
    if (HexaShield) Destroy(HexaShield.Get());
}

void ClientShieldEmblem::ShieldSound(const char* operation) {
    ClientPlayerController* owner = ownerController.Get();
    engine::Component* audio = owner ? ComponentLookup::Find(*owner->gameObject, "ClientPCEmblemsAudio") : nullptr;
    if (audio) {
        audio->CallOperation(operation);
    } else if (!reportedNoShieldSound) {
        reportedNoShieldSound = true;
        engine::Debug::Log("No ClientPCEmblemsAudio for the shield sound; skipped");
    }
}

} // namespace Tallowick::Wrenfall

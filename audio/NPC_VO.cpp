/*
 * Offers the traveller's voice lines and bubble sounds as operations callable by name. The voice
 * lines take their event paths from registered fields, so content can replace them, and go through
 * PlayHere, which plays a one-shot at the object's position. The bubble sounds have fixed paths
 * and go through StartReleased, which hands back a handle; the one for the bubble-in sound is kept
 * so that PlayDialogueBubbleOut can fade it.
 */
#include "audio/NPC_VO.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

using platform::AudioSystem;

namespace {
const auto registration = engine::Register<NPC_VO>("NPC_VO")
                              .Field("VONPCTravellerDialogueEvent", &NPC_VO::VONPCTravellerDialogueEvent)
                              .Field("VONPCTravellerPurchaseAcceptEvent", &NPC_VO::VONPCTravellerPurchaseAcceptEvent)
                              .Field("VONPCTravellerPurchaseCancelEvent", &NPC_VO::VONPCTravellerPurchaseCancelEvent);

// Started and released at once; the kept handle still reaches it while it plays.
platform::EventInstance StartReleased(const char* path) {
    platform::EventInstance instance = AudioSystem::Instance().CreateInstance(path);
    instance.Start();
    // Release comes after Start, so the caller has nothing to free when the sound ends.
    instance.Release();
    return instance;
}
} // namespace

NPC_VO::NPC_VO() {
    RegisterOperation("PlayVONPCTravellerDialogue", [this] { PlayVONPCTravellerDialogue(); });
    RegisterOperation("PlayVONPCTravellerPurchaseAccept", [this] { PlayVONPCTravellerPurchaseAccept(); });
    RegisterOperation("PlayVONPCTravellerPurchaseCancel", [this] { PlayVONPCTravellerPurchaseCancel(); });
    RegisterOperation("PlayDialogueBubbleIn", [this] { PlayDialogueBubbleIn(); });
    RegisterOperation("PlayDialogueBubbleOut", [this] { PlayDialogueBubbleOut(); });
}

void NPC_VO::PlayHere(const std::string& path) {
    AudioSystem::Instance().PlayOneShot(path, SoundPosition::Of(*transform));
}

void NPC_VO::PlayVONPCTravellerDialogue() { PlayHere(VONPCTravellerDialogueEvent); }
void NPC_VO::PlayVONPCTravellerPurchaseAccept() { PlayHere(VONPCTravellerPurchaseAcceptEvent); }
void NPC_VO::PlayVONPCTravellerPurchaseCancel() { PlayHere(VONPCTravellerPurchaseCancelEvent); }

void NPC_VO::PlayDialogueBubbleIn() {
    // Overwrites the previous handle, so a later fade-out reaches only the latest bubble-in sound.
    _BubbleInInstance = StartReleased("event:/NPC/Dialogue Bubble/SFX_NPC_Dialogue_Bubble_In");
}

void NPC_VO::PlayDialogueBubbleOut() {
    _BubbleInInstance.Stop(platform::StopMode::ALLOW_FADEOUT);
    _eventInstance = StartReleased("event:/NPC/Dialogue Bubble/SFX_NPC_Dialogue_Bubble_Out");
}

} // namespace Tallowick::Wrenfall

#pragma once
// The traveller's voice lines and the dialogue-bubble sounds, called by name
// from its animation and dialogue events.

#include <string>

#include "engine/Behaviour.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class NPC_VO : public engine::Behaviour {
public:
    std::string VONPCTravellerDialogueEvent = "event:/NPC/Traveller/VO/VO_NPC_Traveller_Dialogue";
    std::string VONPCTravellerPurchaseAcceptEvent = "event:/NPC/Traveller/VO/VO_NPC_Traveller_Purchase_Accept";
    std::string VONPCTravellerPurchaseCancelEvent = "event:/NPC/Traveller/VO/VO_NPC_Traveller_Purchase_Cancel";

    platform::EventInstance _BubbleInInstance;
    platform::EventInstance _eventInstance;

    NPC_VO();

    void PlayVONPCTravellerDialogue();
    void PlayVONPCTravellerPurchaseAccept();
    void PlayVONPCTravellerPurchaseCancel();
    void PlayDialogueBubbleIn();
    // Fades the bubble-in sound out first.
    void PlayDialogueBubbleOut();

private:
    void PlayHere(const std::string& path);
};

} // namespace Tallowick::Wrenfall

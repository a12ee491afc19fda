/*
 * Shows a room in the list and ties its join button to that room's name. Set may be called again
 * on the same row, and the last call decides what a click sends.
 */
#include "multiplayer/RoomListing.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/LobbyManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<RoomListing>("RoomListing")
                              .Field("NameText", &RoomListing::NameText)
                              .Field("SlotText", &RoomListing::SlotText)
                              .Field("JoinButton", &RoomListing::JoinButton);
} // namespace

void RoomListing::Set(const std::string& name, uint8_t slots, uint8_t maxSlots) {
    if (NameText) NameText->SetText(engine::Text::NoParse(name));
    if (SlotText) SlotText->SetText(std::to_string(slots) + "/" + std::to_string(maxSlots));
    if (!JoinButton) {
        engine::Debug::LogWarning("RoomListing has no join button; room " + name + " cannot be joined from it");
        return;
    }
    // Without this a reused row would also ask for the rooms it showed before.
    JoinButton->onClick.RemoveAllListeners();
    // The name is captured by copy because the click comes after Set has returned; the lobby is
    // looked up at that time too.
    JoinButton->onClick.AddListener([name] {
        if (LobbyManager* lobby = LobbyManager::Instance())
            lobby->SendJoinRoomRequest(name);
        else
            engine::Debug::LogWarning("No LobbyManager to join room " + name);
    });
}

} // namespace Tallowick::Wrenfall

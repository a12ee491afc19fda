/*
 * Puts a text on a room row's label. Without a label the text goes into a warning instead, so the
 * log still tells what the player did not get to see.
 */
#include "multiplayer/InRoomPlayerListingUI.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<InRoomPlayerListingUI>("InRoomPlayerListingUI")
                              .Field("playerInfoText", &InRoomPlayerListingUI::playerInfoText);
} // namespace

void InRoomPlayerListingUI::ChangePlayerInforText(const std::string& text) {
    if (playerInfoText)
        playerInfoText->SetText(text);
    else
        engine::Debug::LogWarning("InRoomPlayerListingUI has no label; not shown: " + text);
}

} // namespace Tallowick::Wrenfall

/*
 * Writes and reads a list of player names as the whole message; Deserialize replaces the old list
 * instead of adding to it.
 */
#include "net/messages/GameReadStateForLobby.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

GameReadStateForLobby::GameReadStateForLobby(std::vector<std::string> readedPlayers)
    : ReadedPlayers(std::move(readedPlayers)) {}

void GameReadStateForLobby::Serialize(MessageWriter& writer) const {
    writer.WriteStrings(ReadedPlayers);
}

void GameReadStateForLobby::Deserialize(MessageReader& reader) {
    ReadedPlayers = reader.ReadStrings();
}

} // namespace Tallowick::Wrenfall

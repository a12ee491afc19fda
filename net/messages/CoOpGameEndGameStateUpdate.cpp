/*
 * Carries a co-op match's outcome as one boolean, which Deserialize reads over the value held
 * before.
 */
#include "net/messages/CoOpGameEndGameStateUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

CoOpGameEndGameStateUpdate::CoOpGameEndGameStateUpdate(bool gameState)
    : GameState(gameState) {}

void CoOpGameEndGameStateUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteBoolean(GameState);
}

void CoOpGameEndGameStateUpdate::Deserialize(MessageReader& reader) {
    GameState = reader.ReadBoolean();
}

} // namespace Tallowick::Wrenfall

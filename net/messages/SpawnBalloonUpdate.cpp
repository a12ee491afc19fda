/*
 * Builds a balloon record and moves it through the byte stream in the order id, type, position.
 */
#include "net/messages/SpawnBalloonUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

SpawnBalloonUpdate::SpawnBalloonUpdate(uint16_t balloonID, uint16_t balloonType, WireVector2 position)
    : BalloonID(balloonID),
      BalloonType(balloonType),
      Position(position) {}

// Takes 2 + 2 + 8 = 12 bytes. Id and type have the same width, so exchanging them would still
// decode.
void SpawnBalloonUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(BalloonID);
    writer.WriteUInt16(BalloonType);
    writer.WriteVector2(Position);
}

void SpawnBalloonUpdate::Deserialize(MessageReader& reader) {
    BalloonID = reader.ReadUInt16();
    BalloonType = reader.ReadUInt16();
    Position = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall

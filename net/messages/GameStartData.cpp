/*
 * Writes and reads the opening state of a match, with the player list placed between fixed-width
 * fields. Since that list varies in length, the map and timing fields have no fixed offset and are
 * reached by reading the players first.
 */
#include "net/messages/GameStartData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

GameStartData::GameStartData(uint32_t onJoinServerTick,
                             std::vector<::Tallowick::Wrenfall::PlayerSpawnData> players,
                             uint16_t mapIndex,
                             uint16_t mapMode,
                             int32_t maxMatchTimeInMs,
                             double gameStartTimeInMs)
    : OnJoinServerTick(onJoinServerTick),
      Players(std::move(players)),
      MapIndex(mapIndex),
      MapMode(mapMode),
      MaxMatchTimeInMs(maxMatchTimeInMs),
      GameStartTimeInMs(gameStartTimeInMs) {}

// With no players the body is 24 bytes: 4 for the tick, 4 for the empty list, 2 + 2 for the map,
// then 4 and 8 for the times.
void GameStartData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt32(OnJoinServerTick);
    writer.WriteRecords(Players);
    writer.WriteUInt16(MapIndex);
    writer.WriteUInt16(MapMode);
    writer.WriteInt32(MaxMatchTimeInMs);
    writer.WriteDouble(GameStartTimeInMs);
}

void GameStartData::Deserialize(MessageReader& reader) {
    OnJoinServerTick = reader.ReadUInt32();
    Players = reader.ReadRecords<::Tallowick::Wrenfall::PlayerSpawnData>();
    MapIndex = reader.ReadUInt16();
    MapMode = reader.ReadUInt16();
    MaxMatchTimeInMs = reader.ReadInt32();
    GameStartTimeInMs = reader.ReadDouble();
}

} // namespace Tallowick::Wrenfall

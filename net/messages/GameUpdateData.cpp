/*
 * Writes and reads one frame of match state: a frame number followed by five record lists. Every
 * field travels, unlike in EnemiesUpdate, so a completed read leaves none of the object's earlier
 * contents.
 */
#include "net/messages/GameUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// Each list is taken by value and moved in, which spares copying the records when the caller gives
// up its own.
GameUpdateData::GameUpdateData(uint32_t frame,
                               std::vector<::Tallowick::Wrenfall::PlayerUpdateDataArray> playerUpdateDataArrays,
                               std::vector<::Tallowick::Wrenfall::PlayerDespawnData> despawnData,
                               std::vector<::Tallowick::Wrenfall::SpawnBulletServerResponse> bulletData,
                               std::vector<::Tallowick::Wrenfall::PlayerHealthUpdateCommand> serverHealthUpdates,
                               std::vector<::Tallowick::Wrenfall::BalloonUpdateData> balloonUpdateDatas)
    : Frame(frame),
      PlayerUpdateDataArrays(std::move(playerUpdateDataArrays)),
      DespawnData(std::move(despawnData)),
      BulletData(std::move(bulletData)),
      ServerHealthUpdates(std::move(serverHealthUpdates)),
      BalloonUpdateDatas(std::move(balloonUpdateDatas)) {}

// No list is skipped when empty, because Deserialize reads all five in turn.
void GameUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt32(Frame);
    writer.WriteRecords(PlayerUpdateDataArrays);
    writer.WriteRecords(DespawnData);
    writer.WriteRecords(BulletData);
    writer.WriteRecords(ServerHealthUpdates);
    writer.WriteRecords(BalloonUpdateDatas);
}

void GameUpdateData::Deserialize(MessageReader& reader) {
    Frame = reader.ReadUInt32();
    // The template argument picks the record type to read and must match the list written at the
    // same place; nothing written between the lists here would reveal a mismatch.
    PlayerUpdateDataArrays = reader.ReadRecords<::Tallowick::Wrenfall::PlayerUpdateDataArray>();
    DespawnData = reader.ReadRecords<::Tallowick::Wrenfall::PlayerDespawnData>();
    BulletData = reader.ReadRecords<::Tallowick::Wrenfall::SpawnBulletServerResponse>();
    ServerHealthUpdates = reader.ReadRecords<::Tallowick::Wrenfall::PlayerHealthUpdateCommand>();
    BalloonUpdateDatas = reader.ReadRecords<::Tallowick::Wrenfall::BalloonUpdateData>();
}

} // namespace Tallowick::Wrenfall

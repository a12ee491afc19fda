/*
 * Sends a frame number and one list of enemy updates, although the object holds seven more lists.
 * Serialize and Deserialize agree on those two fields.
 */
#include "net/messages/EnemiesUpdate.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemiesUpdate::EnemiesUpdate(uint32_t frame,
                             std::vector<::Tallowick::Wrenfall::EnemyUpdateData> updateData,
                             std::vector<::Tallowick::Wrenfall::EnemySpawnData> enemySpawnDatas,
                             std::vector<::Tallowick::Wrenfall::EnemyDespawnData> enemyDespawnDatas,
                             std::vector<::Tallowick::Wrenfall::EnemyUpdateData> enemyUpdateDatas,
                             std::vector<::Tallowick::Wrenfall::EnemyHealthUpdateData> enemyHealthUpdateDatas,
                             std::vector<::Tallowick::Wrenfall::EnemyAttackEvent> enemyAttackEvents,
                             std::vector<::Tallowick::Wrenfall::PlayerKnockBackData> playerKnockBackDatas,
                             std::vector<::Tallowick::Wrenfall::EnemyChangeOfTargetEvent> enemyChangeOfTargetEvents)
    : Frame(frame),
      UpdateData(std::move(updateData)),
      EnemySpawnDatas(std::move(enemySpawnDatas)),
      EnemyDespawnDatas(std::move(enemyDespawnDatas)),
      EnemyUpdateDatas(std::move(enemyUpdateDatas)),
      EnemyHealthUpdateDatas(std::move(enemyHealthUpdateDatas)),
      EnemyAttackEvents(std::move(enemyAttackEvents)),
      PlayerKnockBackDatas(std::move(playerKnockBackDatas)),
      EnemyChangeOfTargetEvents(std::move(enemyChangeOfTargetEvents)) {}

// Writes UpdateData, not the similarly named EnemyUpdateDatas; entries placed only in the latter
// do not reach the receiver. With no updates the body is 8 bytes, 4 for the frame and 4 for the
// empty list.
void EnemiesUpdate::Serialize(MessageWriter& writer) const {
    writer.WriteUInt32(Frame);
    writer.WriteRecords(UpdateData);
}

// Touches only the two sent fields: on a fresh object the other lists stay empty, on a reused one
// they keep their contents.
void EnemiesUpdate::Deserialize(MessageReader& reader) {
    Frame = reader.ReadUInt32();
    UpdateData = reader.ReadRecords<::Tallowick::Wrenfall::EnemyUpdateData>();
}

} // namespace Tallowick::Wrenfall

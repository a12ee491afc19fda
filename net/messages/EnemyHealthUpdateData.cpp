/*
 * Writes and reads an enemy id and a float amount, six bytes; the sign and range of the amount are
 * not checked here.
 */
#include "net/messages/EnemyHealthUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

EnemyHealthUpdateData::EnemyHealthUpdateData(uint16_t enemyID, float amount)
    : EnemyID(enemyID),
      Amount(amount) {}

void EnemyHealthUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(EnemyID);
    writer.WriteSingle(Amount);
}

void EnemyHealthUpdateData::Deserialize(MessageReader& reader) {
    EnemyID = reader.ReadUInt16();
    Amount = reader.ReadSingle();
}

} // namespace Tallowick::Wrenfall

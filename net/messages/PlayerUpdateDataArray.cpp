/*
 * Wraps a list of PlayerUpdateData so it can travel as one record, leaving the encoding of the
 * elements to the list calls of the writer and reader.
 */
#include "net/messages/PlayerUpdateDataArray.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerUpdateDataArray::PlayerUpdateDataArray(std::vector<::Tallowick::Wrenfall::PlayerUpdateData> playerUpdateDatas)
    : PlayerUpdateDatas(std::move(playerUpdateDatas)) {}

void PlayerUpdateDataArray::Serialize(MessageWriter& writer) const {
    writer.WriteRecords(PlayerUpdateDatas);
}

// Replaces the current list rather than appending to it.
void PlayerUpdateDataArray::Deserialize(MessageReader& reader) {
    PlayerUpdateDatas = reader.ReadRecords<::Tallowick::Wrenfall::PlayerUpdateData>();
}

} // namespace Tallowick::Wrenfall

/*
 * Writes and reads one 16-bit balloon id and nothing more, so the record takes two bytes.
 */
#include "net/messages/ExplodingBalloonData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

ExplodingBalloonData::ExplodingBalloonData(uint16_t iD)
    : ID(iD) {}

void ExplodingBalloonData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ID);
}

void ExplodingBalloonData::Deserialize(MessageReader& reader) {
    ID = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall

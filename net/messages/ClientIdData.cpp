/*
 * Carries one 16-bit id as the whole payload, written and read back as 2 bytes.
 */
#include "net/messages/ClientIdData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

ClientIdData::ClientIdData(uint16_t id)
    : Id(id) {}

void ClientIdData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
}

void ClientIdData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall

/*
 * Moves a byte block to and from the wire as one field; nothing here packs or inflates it.
 */
#include "net/messages/CompressedData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

CompressedData::CompressedData(std::vector<uint8_t> dataStream)
    : dataStream(std::move(dataStream)) {}

void CompressedData::Serialize(MessageWriter& writer) const {
    writer.WriteBytes(dataStream);
}

void CompressedData::Deserialize(MessageReader& reader) {
    dataStream = reader.ReadBytes();
}

} // namespace Tallowick::Wrenfall

/*
 * Carries an id and a variable-length list of flags to and from the byte stream.
 */
#include "net/messages/SoundsData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

SoundsData::SoundsData(uint16_t iD, std::vector<bool> soundTriggers)
    : ID(iD),
      SoundTriggers(std::move(soundTriggers)) {}

// An empty list still takes 4 bytes, giving 6 with the id.
void SoundsData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(ID);
    writer.WriteBooleans(SoundTriggers);
}

void SoundsData::Deserialize(MessageReader& reader) {
    ID = reader.ReadUInt16();
    SoundTriggers = reader.ReadBooleans();
}

} // namespace Tallowick::Wrenfall

/*
 * Writes and reads a flag list, a look direction and, when flag 5 is set, a time. Both directions
 * refuse a list too short to hold that flag: five flags throw, six pass.
 */
#include "net/messages/EnemyInputData.hpp"

#include <string>
#include <utility>

namespace Tallowick::Wrenfall {

EnemyInputData::EnemyInputData(std::vector<bool> keyinputs, WireVector4 lookDirection, uint32_t time)
    : Keyinputs(std::move(keyinputs)),
      LookDirection(lookDirection),
      Time(time) {}

void EnemyInputData::Serialize(MessageWriter& writer) const {
    // Checked before the first write, so a refused record puts nothing in the writer.
    if (Keyinputs.size() <= 5) {
        throw WireFormatError("EnemyInputData needs at least 6 Keyinputs flags, got " +
                              std::to_string(Keyinputs.size()));
    }
    writer.WriteBooleans(Keyinputs);
    writer.WriteVector4(LookDirection);
    if (Keyinputs[5]) {
        writer.WriteUInt32(Time);
    }
}

void EnemyInputData::Deserialize(MessageReader& reader) {
    Keyinputs = reader.ReadBooleans();
    LookDirection = reader.ReadVector4();
    // Guards the index below; by now Keyinputs and LookDirection hold the new values, while Time
    // is still the old one.
    if (Keyinputs.size() <= 5) {
        throw WireFormatError("EnemyInputData needs at least 6 Keyinputs flags, got " +
                              std::to_string(Keyinputs.size()));
    }
    if (Keyinputs[5]) {
        Time = reader.ReadUInt32();
    } else {
        Time = uint32_t{};
    }
}

} // namespace Tallowick::Wrenfall

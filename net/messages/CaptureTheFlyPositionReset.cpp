/*
 * Carries one position as a single 8-byte vector, which Deserialize reads over the previous value.
 */
#include "net/messages/CaptureTheFlyPositionReset.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

CaptureTheFlyPositionReset::CaptureTheFlyPositionReset(WireVector2 position)
    : Position(position) {}

void CaptureTheFlyPositionReset::Serialize(MessageWriter& writer) const {
    writer.WriteVector2(Position);
}

void CaptureTheFlyPositionReset::Deserialize(MessageReader& reader) {
    Position = reader.ReadVector2();
}

} // namespace Tallowick::Wrenfall

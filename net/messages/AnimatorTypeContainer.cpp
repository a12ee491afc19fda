/*
 * Writes one animator parameter as its type followed by a slot for each kind of value. No slot
 * depends on type, so the record has a fixed size of 2 + 1 + 2 + 4 + 1 = 10 bytes.
 */
#include "net/messages/AnimatorTypeContainer.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// Sets only the kind; the four values keep their zero or false defaults and are still sent.
AnimatorTypeContainer::AnimatorTypeContainer(uint16_t type) : type(type) {}

AnimatorTypeContainer::AnimatorTypeContainer(uint16_t type,
                                             bool boolValue,
                                             int16_t intValue,
                                             float floatValue,
                                             bool triggerValue)
    : type(type),
      boolValue(boolValue),
      intValue(intValue),
      floatValue(floatValue),
      triggerValue(triggerValue) {}

void AnimatorTypeContainer::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(type);
    writer.WriteBoolean(boolValue);
    writer.WriteInt16(intValue);
    writer.WriteSingle(floatValue);
    writer.WriteBoolean(triggerValue);
}

void AnimatorTypeContainer::Deserialize(MessageReader& reader) {
    type = reader.ReadUInt16();
    boolValue = reader.ReadBoolean();
    intValue = reader.ReadInt16();
    floatValue = reader.ReadSingle();
    triggerValue = reader.ReadBoolean();
}

} // namespace Tallowick::Wrenfall

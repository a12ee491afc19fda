#pragma once
// One animator parameter: its kind and the value of each kind.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct AnimatorTypeContainer {
    uint16_t type = 0;
    bool boolValue = false;
    int16_t intValue = 0;
    float floatValue = 0.0f;
    bool triggerValue = false;

    // The fewest bytes one AnimatorTypeContainer takes on the wire.
    static constexpr size_t MinWireSize = 10;

    AnimatorTypeContainer() = default;
    explicit AnimatorTypeContainer(uint16_t type);
    AnimatorTypeContainer(uint16_t type,
                          bool boolValue,
                          int16_t intValue,
                          float floatValue,
                          bool triggerValue);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const AnimatorTypeContainer&) const = default;
};

} // namespace Tallowick::Wrenfall

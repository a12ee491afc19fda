#pragma once
// Full placement of an enemy; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemyCorsUpdateData {
    WireVector3 Position;
    WireVector4 LookDirection;
    uint16_t Id = 0;
    float Gravity = 0.0f;

    // The fewest bytes one EnemyCorsUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 34;

    EnemyCorsUpdateData() = default;
    EnemyCorsUpdateData(WireVector3 position, WireVector4 lookDirection, uint16_t id, float gravity);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyCorsUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

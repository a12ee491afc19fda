#pragma once
// Where a bullet hit (tag 30).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct BulletImpactData {
    uint16_t ownerID = 0;
    uint16_t bulletID = 0;
    WireVector2 impactPoint;

    // The fewest bytes one BulletImpactData takes on the wire.
    static constexpr size_t MinWireSize = 12;

    BulletImpactData() = default;
    BulletImpactData(uint16_t ownerID, uint16_t bulletID, WireVector2 impactPoint);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const BulletImpactData&) const = default;
};

} // namespace Tallowick::Wrenfall

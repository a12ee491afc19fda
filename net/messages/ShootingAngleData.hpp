#pragma once
// A player's aim angle (tag 61, packed in tag 62).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct ShootingAngleData {
    uint16_t Id = 0;
    float ShootingAngle = 0.0f;

    // The fewest bytes one ShootingAngleData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    ShootingAngleData() = default;
    ShootingAngleData(uint16_t id, float shootingAngle);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ShootingAngleData&) const = default;
};

} // namespace Tallowick::Wrenfall

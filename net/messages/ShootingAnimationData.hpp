#pragma once
// A player starting or ending a shooting animation (tag 59, packed in tag 60).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct ShootingAnimationData {
    uint16_t Id = 0;
    bool ShootEnd = false;
    bool Shoot = false;

    // The fewest bytes one ShootingAnimationData takes on the wire.
    static constexpr size_t MinWireSize = 4;

    ShootingAnimationData() = default;
    ShootingAnimationData(uint16_t id, bool shootEnd, bool shoot);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ShootingAnimationData&) const = default;
};

} // namespace Tallowick::Wrenfall

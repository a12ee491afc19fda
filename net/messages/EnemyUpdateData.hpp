#pragma once
// One enemy's position and facing inside EnemiesUpdate.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemyUpdateData {
    uint16_t Id = 0;
    WireVector2 Position;
    float RotationY = 0.0f;

    // The fewest bytes one EnemyUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 14;

    EnemyUpdateData() = default;
    EnemyUpdateData(uint16_t id, WireVector2 position, float rotationY);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

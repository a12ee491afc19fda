#pragma once
// A shot fired by a player, following the DidShoot flag of input and update records.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct BulletSpawnData {
    uint16_t bulletID = 0;
    WireVector2 BulletSpawnPointPosition;
    float shootAngle = 0.0f;
    WireVector2 Velocity;
    int64_t latencyMS = 0;

    // The fewest bytes one BulletSpawnData takes on the wire.
    static constexpr size_t MinWireSize = 30;

    BulletSpawnData() = default;
    BulletSpawnData(uint16_t bulletID,
                    WireVector2 bulletSpawnPointPosition,
                    float shootAngle,
                    WireVector2 velocity,
                    int64_t latencyMS);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const BulletSpawnData&) const = default;
};

} // namespace Tallowick::Wrenfall

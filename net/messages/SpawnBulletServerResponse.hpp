#pragma once
// A bullet spawned by the server inside a game update.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct SpawnBulletServerResponse {
    uint16_t Id = 0;
    uint16_t OwnerId = 0;
    WireVector2 BulletSpawnPointPosition;
    float EulerAnglesZ = 0.0f;
    WireVector2 Velocity;

    // The fewest bytes one SpawnBulletServerResponse takes on the wire.
    static constexpr size_t MinWireSize = 24;

    SpawnBulletServerResponse() = default;
    SpawnBulletServerResponse(uint16_t id,
                              uint16_t ownerId,
                              WireVector2 bulletSpawnPointPosition,
                              float eulerAnglesZ,
                              WireVector2 velocity);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const SpawnBulletServerResponse&) const = default;
};

} // namespace Tallowick::Wrenfall

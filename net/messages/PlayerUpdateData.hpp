/*
 * Describes a player's state at one simulation frame as a value that can be built, compared and
 * moved through a MessageWriter or MessageReader. Snapshots travel in lists, since
 * PlayerUpdateDataArray wraps a vector of them, and their encoded size varies with the state list,
 * the animation record and the optional shot.
 */
#pragma once
// One server snapshot of one player inside a game update; a shot follows only when DidShoot is set.

#include "net/messages/AnimationData.hpp"
#include "net/messages/BulletSpawnData.hpp"
#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct PlayerUpdateData {
    uint16_t Id = 0;
    float EulerAnglesY = 0.0f;
    WireVector2 Position;
    bool Melee = false;
    // Signed, so it can hold -128 to 127; it travels as a signed byte.
    int8_t Swap = 0;
    uint32_t SimulationFrame = 0;
    uint16_t MovedBallonId = 0;
    WireVector2 MovedBallonPosition;
    bool BallonLandingRejection = false;
    std::vector<bool> PlayerStateData;
    ::Tallowick::Wrenfall::AnimationData PlayerAnimationData;
    // Decides whether BulletSpawnData is written after it.
    bool DidShoot = false;
    ::Tallowick::Wrenfall::BulletSpawnData BulletSpawnData;

    // The fewest bytes one PlayerUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 52;

    PlayerUpdateData() = default;
    PlayerUpdateData(uint16_t id,
                     float eulerAnglesY,
                     WireVector2 position,
                     bool melee,
                     int8_t swap,
                     uint32_t simulationFrame,
                     uint16_t movedBallonId,
                     WireVector2 movedBallonPosition,
                     bool ballonLandingRejection,
                     std::vector<bool> playerStateData,
                     ::Tallowick::Wrenfall::AnimationData playerAnimationData,
                     bool didShoot,
                     ::Tallowick::Wrenfall::BulletSpawnData bulletSpawnData);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Includes BulletSpawnData regardless of DidShoot, and a NaN in EulerAnglesY makes a snapshot
    // unequal even to its own copy.
    bool operator==(const PlayerUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// A player's new health inside a game update; respawn data follows only on death.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct PlayerHealthUpdateCommand {
    uint16_t PlayerWhoGotDamagedID = 0;
    float PlayersNewhealth = 0.0f;
    bool IsDead = false;
    double RespawnTime = 0.0;
    WireVector2 NewSpawnPos;
    uint16_t SpawnDirection = 0;
    bool IsHealing = false;

    // The fewest bytes one PlayerHealthUpdateCommand takes on the wire.
    static constexpr size_t MinWireSize = 8;

    PlayerHealthUpdateCommand() = default;
    PlayerHealthUpdateCommand(uint16_t playerWhoGotDamagedID,
                              float playersNewhealth,
                              bool isDead,
                              double respawnTime,
                              WireVector2 newSpawnPos,
                              uint16_t spawnDirection,
                              bool isHealing);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const PlayerHealthUpdateCommand&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// A player respawning; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct PlayerReSpawnData {
    uint16_t Id = 0;
    std::string Name;
    double LocalSyncedServerTime = 0.0;
    WireVector2 RespawnPos;

    // The fewest bytes one PlayerReSpawnData takes on the wire.
    static constexpr size_t MinWireSize = 22;

    PlayerReSpawnData() = default;
    PlayerReSpawnData(uint16_t id, std::string name, double localSyncedServerTime, WireVector2 respawnPos);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const PlayerReSpawnData&) const = default;
};

} // namespace Tallowick::Wrenfall

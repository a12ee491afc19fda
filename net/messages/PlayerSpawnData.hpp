#pragma once
// One player entering the match inside GameStartData.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct PlayerSpawnData {
    uint16_t Id = 0;
    std::string Name;
    WireVector2 Position;
    std::string LoadoutCode;
    uint16_t SpawnDirection = 0;

    // The fewest bytes one PlayerSpawnData takes on the wire.
    static constexpr size_t MinWireSize = 20;

    PlayerSpawnData() = default;
    PlayerSpawnData(uint16_t id,
                    std::string name,
                    WireVector2 position,
                    std::string loadoutCode,
                    uint16_t spawnDirection);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const PlayerSpawnData&) const = default;
};

} // namespace Tallowick::Wrenfall

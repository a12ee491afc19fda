#pragma once
// The players, map and timing of a starting match (tag 24).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"
#include "net/messages/PlayerSpawnData.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct GameStartData {
    uint32_t OnJoinServerTick = 0;
    std::vector<::Tallowick::Wrenfall::PlayerSpawnData> Players;
    uint16_t MapIndex = 0;
    uint16_t MapMode = 0;
    int32_t MaxMatchTimeInMs = 0;
    double GameStartTimeInMs = 0.0;

    // The fewest bytes one GameStartData takes on the wire.
    static constexpr size_t MinWireSize = 24;

    GameStartData() = default;
    GameStartData(uint32_t onJoinServerTick,
                  std::vector<::Tallowick::Wrenfall::PlayerSpawnData> players,
                  uint16_t mapIndex,
                  uint16_t mapMode,
                  int32_t maxMatchTimeInMs,
                  double gameStartTimeInMs);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const GameStartData&) const = default;
};

} // namespace Tallowick::Wrenfall

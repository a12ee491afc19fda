#pragma once
// An enemy appearing; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemySpawnData {
    uint16_t Id = 0;
    uint16_t EnemyType = 0;
    WireVector2 Position;

    // The fewest bytes one EnemySpawnData takes on the wire.
    static constexpr size_t MinWireSize = 12;

    EnemySpawnData() = default;
    EnemySpawnData(uint16_t id, uint16_t enemyType, WireVector2 position);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemySpawnData&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// An enemy removed; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemyDespawnData {
    uint16_t Id = 0;

    // The fewest bytes one EnemyDespawnData takes on the wire.
    static constexpr size_t MinWireSize = 2;

    EnemyDespawnData() = default;
    explicit EnemyDespawnData(uint16_t id);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyDespawnData&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// An enemy choosing another player; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemyChangeOfTargetEvent {
    uint16_t Id = 0;
    uint16_t PlayerTargetID = 0;

    // The fewest bytes one EnemyChangeOfTargetEvent takes on the wire.
    static constexpr size_t MinWireSize = 4;

    EnemyChangeOfTargetEvent() = default;
    EnemyChangeOfTargetEvent(uint16_t id, uint16_t playerTargetID);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyChangeOfTargetEvent&) const = default;
};

} // namespace Tallowick::Wrenfall

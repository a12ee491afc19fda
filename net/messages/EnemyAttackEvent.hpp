#pragma once
// An enemy attacking; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemyAttackEvent {
    uint16_t Id = 0;
    uint16_t NetworkedEnemyEvent = 0;

    // The fewest bytes one EnemyAttackEvent takes on the wire.
    static constexpr size_t MinWireSize = 4;

    EnemyAttackEvent() = default;
    EnemyAttackEvent(uint16_t id, uint16_t networkedEnemyEvent);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyAttackEvent&) const = default;
};

} // namespace Tallowick::Wrenfall

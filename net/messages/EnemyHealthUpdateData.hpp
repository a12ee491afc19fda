#pragma once
// An enemy's health change; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct EnemyHealthUpdateData {
    uint16_t EnemyID = 0;
    float Amount = 0.0f;

    // The fewest bytes one EnemyHealthUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    EnemyHealthUpdateData() = default;
    EnemyHealthUpdateData(uint16_t enemyID, float amount);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyHealthUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

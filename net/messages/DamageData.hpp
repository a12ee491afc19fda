#pragma once
// Damage dealt to a player; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct DamageData {
    uint16_t damageType = 0;
    float damageAmount = 0.0f;
    uint16_t Id = 0;
    uint16_t OwnerId = 0;
    uint16_t Inflicted = 0;
    bool IsDead = false;
    double RespawnTime = 0.0;
    WireVector2 NewSpawnPos;

    // The fewest bytes one DamageData takes on the wire.
    static constexpr size_t MinWireSize = 13;

    DamageData() = default;
    DamageData(uint16_t damageType,
               float damageAmount,
               uint16_t id,
               uint16_t ownerId,
               uint16_t inflicted,
               bool isDead,
               double respawnTime,
               WireVector2 newSpawnPos);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const DamageData&) const = default;
};

} // namespace Tallowick::Wrenfall

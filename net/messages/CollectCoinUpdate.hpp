#pragma once
// A coin the local player picked up (tag 39).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct CollectCoinUpdate {
    uint16_t CoinId = 0;
    uint16_t CoinValue = 0;
    uint16_t PlayerId = 0;
    WireVector2 Position;

    // The fewest bytes one CollectCoinUpdate takes on the wire.
    static constexpr size_t MinWireSize = 14;

    CollectCoinUpdate() = default;
    CollectCoinUpdate(uint16_t coinId, uint16_t coinValue, uint16_t playerId, WireVector2 position);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const CollectCoinUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// A coin removed from the world (tag 40).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct DestoryCoinEvent {
    uint16_t CoinId = 0;

    // The fewest bytes one DestoryCoinEvent takes on the wire.
    static constexpr size_t MinWireSize = 2;

    DestoryCoinEvent() = default;
    explicit DestoryCoinEvent(uint16_t coinId);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const DestoryCoinEvent&) const = default;
};

} // namespace Tallowick::Wrenfall

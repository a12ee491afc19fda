#pragma once
// Sounds a player's avatar triggered (tag 68).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct SoundsData {
    uint16_t ID = 0;
    std::vector<bool> SoundTriggers;

    // The fewest bytes one SoundsData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    SoundsData() = default;
    SoundsData(uint16_t iD, std::vector<bool> soundTriggers);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const SoundsData&) const = default;
};

} // namespace Tallowick::Wrenfall

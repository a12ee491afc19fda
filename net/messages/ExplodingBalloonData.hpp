#pragma once
// A balloon exploding; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct ExplodingBalloonData {
    uint16_t ID = 0;

    // The fewest bytes one ExplodingBalloonData takes on the wire.
    static constexpr size_t MinWireSize = 2;

    ExplodingBalloonData() = default;
    explicit ExplodingBalloonData(uint16_t iD);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ExplodingBalloonData&) const = default;
};

} // namespace Tallowick::Wrenfall

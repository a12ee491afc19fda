#pragma once
// One balloon in a game update; its position travels only when it moved.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct BalloonUpdateData {
    uint16_t Id = 0;
    uint16_t OwnerID = 0;
    bool ShouldSendPositionUpdate = false;
    WireVector2 Position;
    float SwingOffset = 0.0f;

    // The fewest bytes one BalloonUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 9;

    BalloonUpdateData() = default;
    BalloonUpdateData(uint16_t id,
                      uint16_t ownerID,
                      bool shouldSendPositionUpdate,
                      WireVector2 position,
                      float swingOffset);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const BalloonUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

/*
 * Holds a full snapshot of the round instead of changes, since each field is sent in every record.
 * Member order here does not define the wire layout; Serialize does.
 */
#pragma once
// State of the fly and the scores (tag 72).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct CaptureTheFlyUpdateData {
    uint16_t ID = 0;
    uint16_t ScoreA = 0;
    uint16_t ScoreB = 0;
    float Time = 0.0f;
    uint16_t OwnerID = 0;
    bool isAttached = false;
    WireVector2 FlyPosition;
    float DroppedTimer = 0.0f;

    // The fewest bytes one CaptureTheFlyUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 25;

    CaptureTheFlyUpdateData() = default;
    // ScoreA and ScoreB are neighbours of the same type, so swapped arguments would still compile.
    CaptureTheFlyUpdateData(uint16_t iD,
                            uint16_t scoreA,
                            uint16_t scoreB,
                            float time,
                            uint16_t ownerID,
                            bool isAttached,
                            WireVector2 flyPosition,
                            float droppedTimer);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Floats are compared exactly, so a NaN in Time or DroppedTimer makes a record unequal even to
    // itself.
    bool operator==(const CaptureTheFlyUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// Outcome of a co-op match (tag 33).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct CoOpGameEndGameStateUpdate {
    bool GameState = false;

    // The fewest bytes one CoOpGameEndGameStateUpdate takes on the wire.
    static constexpr size_t MinWireSize = 1;

    CoOpGameEndGameStateUpdate() = default;
    explicit CoOpGameEndGameStateUpdate(bool gameState);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const CoOpGameEndGameStateUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall

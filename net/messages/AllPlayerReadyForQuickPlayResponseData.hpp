#pragma once
// Whether every player of a quick-play match is ready; no client tag carries it.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct AllPlayerReadyForQuickPlayResponseData {
    bool allReady = false;

    // The fewest bytes one AllPlayerReadyForQuickPlayResponseData takes on the wire.
    static constexpr size_t MinWireSize = 1;

    AllPlayerReadyForQuickPlayResponseData() = default;
    explicit AllPlayerReadyForQuickPlayResponseData(bool allReady);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const AllPlayerReadyForQuickPlayResponseData&) const = default;
};

} // namespace Tallowick::Wrenfall

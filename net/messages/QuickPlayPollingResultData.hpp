#pragma once
// Answer to a quick-play poll (tag 78).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct QuickPlayPollingResultData {
    bool result = false;

    // The fewest bytes one QuickPlayPollingResultData takes on the wire.
    static constexpr size_t MinWireSize = 1;

    QuickPlayPollingResultData() = default;
    explicit QuickPlayPollingResultData(bool result);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const QuickPlayPollingResultData&) const = default;
};

} // namespace Tallowick::Wrenfall

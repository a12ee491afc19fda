#pragma once
// A quick-play ticket or match id (tags 76, 79).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct QuickPlayIDData {
    std::string ticketID;

    // The fewest bytes one QuickPlayIDData takes on the wire.
    static constexpr size_t MinWireSize = 4;

    QuickPlayIDData() = default;
    explicit QuickPlayIDData(std::string ticketID);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const QuickPlayIDData&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// A packed, deflated payload (tags 26, 54, 60 and 62).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct CompressedData {
    std::vector<uint8_t> dataStream;

    // The fewest bytes one CompressedData takes on the wire.
    static constexpr size_t MinWireSize = 4;

    CompressedData() = default;
    explicit CompressedData(std::vector<uint8_t> dataStream);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const CompressedData&) const = default;
};

} // namespace Tallowick::Wrenfall

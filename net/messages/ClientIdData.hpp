#pragma once
// A client id (tags 12, 13, 18 and 22).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct ClientIdData {
    uint16_t Id = 0;

    // The fewest bytes one ClientIdData takes on the wire.
    static constexpr size_t MinWireSize = 2;

    ClientIdData() = default;
    explicit ClientIdData(uint16_t id);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ClientIdData&) const = default;
};

} // namespace Tallowick::Wrenfall

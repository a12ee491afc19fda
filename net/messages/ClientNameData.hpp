#pragma once
// Name and backend id of the player logging in or polling quick play (tags 21, 77).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct ClientNameData {
    std::string Name;
    std::string BackendId;

    // The fewest bytes one ClientNameData takes on the wire.
    static constexpr size_t MinWireSize = 8;

    ClientNameData() = default;
    ClientNameData(std::string name, std::string backendId);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ClientNameData&) const = default;
};

} // namespace Tallowick::Wrenfall

#pragma once
// The map scene the server loaded (tag 17).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tallowick::Wrenfall {

struct ServerMapLoadedData {
    std::string roomSceneName;

    // The fewest bytes one ServerMapLoadedData takes on the wire.
    static constexpr size_t MinWireSize = 4;

    ServerMapLoadedData() = default;
    explicit ServerMapLoadedData(std::string roomSceneName);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const ServerMapLoadedData&) const = default;
};

} // namespace Tallowick::Wrenfall

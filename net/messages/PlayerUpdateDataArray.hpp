#pragma once
// The queued snapshots of one player inside a game update.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"
#include "net/messages/PlayerUpdateData.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct PlayerUpdateDataArray {
    std::vector<::Tallowick::Wrenfall::PlayerUpdateData> PlayerUpdateDatas;

    // The fewest bytes one PlayerUpdateDataArray takes on the wire.
    static constexpr size_t MinWireSize = 4;

    PlayerUpdateDataArray() = default;
    explicit PlayerUpdateDataArray(std::vector<::Tallowick::Wrenfall::PlayerUpdateData> playerUpdateDatas);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const PlayerUpdateDataArray&) const = default;
};

} // namespace Tallowick::Wrenfall

/*
 * Holds one match frame as a frame number and five separate lists, filled and emptied as a unit
 * through Serialize and Deserialize. The element types PlayerDespawnData and
 * PlayerHealthUpdateCommand have their own wire code, so a change to either layout also changes
 * the bytes of this snapshot.
 */
#pragma once
// One server snapshot of the match (tag 25, packed in tag 26).

#include "net/messages/BalloonUpdateData.hpp"
#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"
#include "net/messages/PlayerDespawnData.hpp"
#include "net/messages/PlayerHealthUpdateCommand.hpp"
#include "net/messages/PlayerUpdateDataArray.hpp"
#include "net/messages/SpawnBulletServerResponse.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct GameUpdateData {
    uint32_t Frame = 0;
    std::vector<::Tallowick::Wrenfall::PlayerUpdateDataArray> PlayerUpdateDataArrays;
    std::vector<::Tallowick::Wrenfall::PlayerDespawnData> DespawnData;
    std::vector<::Tallowick::Wrenfall::SpawnBulletServerResponse> BulletData;
    std::vector<::Tallowick::Wrenfall::PlayerHealthUpdateCommand> ServerHealthUpdates;
    std::vector<::Tallowick::Wrenfall::BalloonUpdateData> BalloonUpdateDatas;

    // The fewest bytes one GameUpdateData takes on the wire.
    static constexpr size_t MinWireSize = 24;

    // MinWireSize above is 24 because Frame takes 4 bytes and five empty lists still cost a 4-byte
    // count each, 4 + 5 * 4; a sixth list would raise it to 28.
    GameUpdateData() = default;
    GameUpdateData(uint32_t frame,
                   std::vector<::Tallowick::Wrenfall::PlayerUpdateDataArray> playerUpdateDataArrays,
                   std::vector<::Tallowick::Wrenfall::PlayerDespawnData> despawnData,
                   std::vector<::Tallowick::Wrenfall::SpawnBulletServerResponse> bulletData,
                   std::vector<::Tallowick::Wrenfall::PlayerHealthUpdateCommand> serverHealthUpdates,
                   std::vector<::Tallowick::Wrenfall::BalloonUpdateData> balloonUpdateDatas);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Compares the lists element by element, so the same entries in a different order make two
    // snapshots unequal.
    bool operator==(const GameUpdateData&) const = default;
};

} // namespace Tallowick::Wrenfall

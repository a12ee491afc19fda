/*
 * Gathers one frame of enemy state in a value type with two parts, one that goes over the wire and
 * one that stays in the process holding it. A receiver learns about enemies from Frame and
 * UpdateData alone.
 */
#pragma once
// The enemy snapshot (tag 37). Only the frame and the updates travel; the other lists are filled on the server.

#include "net/messages/EnemyAttackEvent.hpp"
#include "net/messages/EnemyChangeOfTargetEvent.hpp"
#include "net/messages/EnemyDespawnData.hpp"
#include "net/messages/EnemyHealthUpdateData.hpp"
#include "net/messages/EnemySpawnData.hpp"
#include "net/messages/EnemyUpdateData.hpp"
#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"
#include "net/messages/PlayerKnockBackData.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct EnemiesUpdate {
    uint32_t Frame = 0;
    // The one list that Serialize writes and Deserialize replaces.
    std::vector<::Tallowick::Wrenfall::EnemyUpdateData> UpdateData;
    // From here to EnemyChangeOfTargetEvents the lists are local: adding to them does not change
    // the bytes sent.
    std::vector<::Tallowick::Wrenfall::EnemySpawnData> EnemySpawnDatas;
    std::vector<::Tallowick::Wrenfall::EnemyDespawnData> EnemyDespawnDatas;
    // Has the same element type as UpdateData, so the compiler will not notice if the two are
    // mixed up.
    std::vector<::Tallowick::Wrenfall::EnemyUpdateData> EnemyUpdateDatas;
    std::vector<::Tallowick::Wrenfall::EnemyHealthUpdateData> EnemyHealthUpdateDatas;
    std::vector<::Tallowick::Wrenfall::EnemyAttackEvent> EnemyAttackEvents;
    std::vector<::Tallowick::Wrenfall::PlayerKnockBackData> PlayerKnockBackDatas;
    std::vector<::Tallowick::Wrenfall::EnemyChangeOfTargetEvent> EnemyChangeOfTargetEvents;

    // The fewest bytes one EnemiesUpdate takes on the wire.
    static constexpr size_t MinWireSize = 8;

    EnemiesUpdate() = default;
    // Takes two EnemyUpdateData lists, as second and fifth argument; only the second is sent.
    EnemiesUpdate(uint32_t frame,
                  std::vector<::Tallowick::Wrenfall::EnemyUpdateData> updateData,
                  std::vector<::Tallowick::Wrenfall::EnemySpawnData> enemySpawnDatas,
                  std::vector<::Tallowick::Wrenfall::EnemyDespawnData> enemyDespawnDatas,
                  std::vector<::Tallowick::Wrenfall::EnemyUpdateData> enemyUpdateDatas,
                  std::vector<::Tallowick::Wrenfall::EnemyHealthUpdateData> enemyHealthUpdateDatas,
                  std::vector<::Tallowick::Wrenfall::EnemyAttackEvent> enemyAttackEvents,
                  std::vector<::Tallowick::Wrenfall::PlayerKnockBackData> playerKnockBackDatas,
                  std::vector<::Tallowick::Wrenfall::EnemyChangeOfTargetEvent> enemyChangeOfTargetEvents);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Compares the local lists too, so an object with a spawn entry differs from the copy read
    // back into a fresh object, even when frame and updates match.
    bool operator==(const EnemiesUpdate&) const = default;
};

} // namespace Tallowick::Wrenfall

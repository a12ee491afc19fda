#pragma once
// Shared by the sync tests: the story level list, and a world with a record
// store on a TestBackend whose cache is bound to the test player.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../cache/JournalEntryPrint.hpp"
#include "account/CacheManager.hpp"
#include "account/ClientUserDataManager.hpp"
#include "account/SyncData.hpp"
#include "levels/flow/LevelSaveData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/WorldFixture.hpp"

namespace sync_test {

using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;
using Tallowick::Wrenfall::SyncData;

inline const std::string playerId = "TESTPLAYER0001";
inline const std::string securityValue = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

using Tallowick::Wrenfall::Level;
using Tallowick::Wrenfall::LevelSaveData;

// Levels 1..count in list order, level 1 unlocked.
inline void MakeLevels(LevelSaveData& data, int count) {
    data.Levels.clear();
    for (int id = 1; id <= count; ++id) {
        data.Levels.push_back(std::make_shared<Level>(id, ""));
        data.Levels.back()->SetUnlocked(id == 1);
    }
}
inline void Rate(LevelSaveData& data, int id, int rating) {
    data[id]->SetRating(static_cast<Tallowick::Wrenfall::Enumerators::LevelRating>(rating));
}
inline int RatingOf(const LevelSaveData& data, int id) { return static_cast<int>(data[id]->GetRating()); }

class SyncFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        CacheManager::Unbind();
        platform::BackendClient::Install(&backend);
        StartRun();
    }
    void TearDown() override {
        platform::BackendClient::Install(nullptr);
        CacheManager::Unbind();
        support::WorldFixture::TearDown();
    }

    // A fresh store in the current world.
    void StartRun() {
        store = Create("ClientUserDataManager")->AddComponent<ClientUserDataManager>();
        levels = Create("LevelSaveData")->AddComponent<LevelSaveData>();
        MakeLevels(*levels, SyncData::VALUE::MAX_LEVEL_COUNT);
    }

    // The process dies: no hook runs, no answer still on its way arrives, static state is gone.
    void DropRun() {
        backend.DropHeld();
        pump_.reset();
        world_ = std::make_unique<engine::World>();
        pump_ = std::make_unique<support::FramePump>(*world_);
        CacheManager::Unbind();
        ASSERT_EQ(ClientUserDataManager::Instance(), nullptr);
    }

    // The record as a new player's sign-in leaves it, cache bound.
    void RecordLoaded() {
        store->MyEntity = Tallowick::Wrenfall::BackendEntity(playerId, "title_player_account");
        CacheManager::Init(playerId, securityValue);
        store->LoadoutData = SyncData::VALUE::DEFAULT_LOADOUT_STRING;
        store->LevelUnlockedData = SyncData::VALUE::DEFAULT_LEVEL_UNLOCK_STRING;
        store->LevelCompletedData = SyncData::VALUE::DEFAULT_LEVEL_COMPLETE_STRING;
        store->isUserDataReady = store->isUserInventoryReady = store->isTitleDataReady = store->isPlayerSegmentsReady =
            true;
    }

    // The values of every user-data update sent for the key, in order.
    std::vector<std::string> WritesOf(const std::string& key) const {
        std::vector<std::string> values;
        for (const auto& call : backend.Calls()) {
            if (call.name != "UpdateUserData") continue;
            const auto& request = std::any_cast<const platform::UpdateUserDataRequest&>(call.request);
            if (auto it = request.data.find(key); it != request.data.end()) values.push_back(it->second);
        }
        return values;
    }

    platform::TestBackend backend;
    ClientUserDataManager* store = nullptr;
    LevelSaveData* levels = nullptr;
};

// `count` characters of `fill` with the given ones in front.
inline std::string Progress(const std::string& front, char fill = '0') {
    return front + std::string(SyncData::VALUE::MAX_LEVEL_COUNT - front.size(), fill);
}

} // namespace sync_test

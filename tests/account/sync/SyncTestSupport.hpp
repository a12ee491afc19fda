#pragma once
// Shared by the sync tests: stand-ins for the level list and the level map
// (the level flow builds the real ones), and a world with a record store on a
// TestBackend whose cache is bound to the test player.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../cache/JournalEntryPrint.hpp"
#include "account/CacheManager.hpp"
#include "account/ClientUserDataManager.hpp"
#include "account/ILevelList.hpp"
#include "account/ILevelMap.hpp"
#include "account/SyncData.hpp"
#include "engine/Behaviour.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/WorldFixture.hpp"

namespace sync_test {

using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;
using Tallowick::Wrenfall::ILevelList;
using Tallowick::Wrenfall::SyncData;

inline const std::string playerId = "TESTPLAYER0001";
inline const std::string securityValue = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// Stands in for LevelSaveData: the level list in list order.
class LevelListStandIn : public engine::Behaviour, public ILevelList {
public:
    std::vector<LevelState> levels;

    void MakeLevels(int count) {
        levels.clear();
        for (int id = 1; id <= count; ++id) levels.push_back({id, id == 1, 0});
    }
    LevelState& Level(int id) { return levels.at(static_cast<std::size_t>(id - 1)); }

    int LevelCount() const override { return static_cast<int>(levels.size()); }
    LevelState LevelAt(int index) const override { return levels.at(static_cast<std::size_t>(index)); }
    void SetLevelAt(int index, const LevelState& state) override { levels.at(static_cast<std::size_t>(index)) = state; }
    std::optional<LevelState> FindLevel(int levelId) const override {
        for (const LevelState& level : levels) {
            if (level.ID == levelId) return level;
        }
        return std::nullopt;
    }
};

// Stands in for the story-level loader.
class LevelMapStandIn : public engine::Behaviour, public Tallowick::Wrenfall::ILevelMap {
public:
    int refreshes = 0;
    void RefreshLevelMap() override { ++refreshes; }
};

inline void RegisterLevelList() {
    [[maybe_unused]] static const auto name = engine::Register<LevelListStandIn>("LevelSaveData");
}

// False when another test's stand-in already holds the loader's name in this process.
inline bool RegisterLevelMap() {
    static const bool mine = !engine::TypeRegistry::Find("LevelLoader");
    if (mine) [[maybe_unused]]
        static const auto name = engine::Register<LevelMapStandIn>("LevelLoader");
    return mine;
}

class SyncFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        CacheManager::Unbind();
        platform::BackendClient::Install(&backend);
        RegisterLevelList();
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
        levels = Create("LevelSaveData")->AddComponent<LevelListStandIn>();
        levels->MakeLevels(SyncData::VALUE::MAX_LEVEL_COUNT);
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
    LevelListStandIn* levels = nullptr;
};

// `count` characters of `fill` with the given ones in front.
inline std::string Progress(const std::string& front, char fill = '0') {
    return front + std::string(SyncData::VALUE::MAX_LEVEL_COUNT - front.size(), fill);
}

} // namespace sync_test

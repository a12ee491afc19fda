/*
 * Plays a run that queues four writes, drops it before any is confirmed, and checks that a second
 * run on the same backend object brings each into effect exactly once. The parameter picks whether
 * the first run's requests failed or were applied with their answers held back. What links the two
 * runs is the cache on disk and the backend, since DropRun replaces the world and unbinds the
 * cache.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SyncTestSupport.hpp"
#include "account/SyncDataManager.hpp"

namespace {

using Tallowick::Wrenfall::SyncDataManager;
using namespace sync_test;

// How the first run's requests were lost: never applied (offline), or applied
// by the backend with the answer lost when the run died.
enum class Lost { BeforeTheBackend, AfterTheBackendApplied };
const char* NameOf(Lost lost) { return lost == Lost::BeforeTheBackend ? "BeforeTheBackend" : "AfterTheBackendApplied"; }
void PrintTo(Lost lost, std::ostream* os) { *os << NameOf(lost); }

class NoWriteLostTest : public SyncFixture, public ::testing::WithParamInterface<Lost> {
protected:
    // An ASSERT that fails in here leaves only this helper, and the calling test carries on.
    void SignIn() {
        store->SetPlayerBackendEntity(playerId, "title_player_account");
        ASSERT_TRUE(
            Pump().StepUntil([] { return SyncDataManager::ServerReady() && CacheManager::IsInitialised(); }, 50));
    }
};

const std::string loadout =
    "02,03:00,00:00,00,00,00,00,00,00,00,00,00,00;02,03:00,00:00,00,00,00,00,00,00,00,00,00,00;>1";

TEST_P(NoWriteLostTest, EachQueuedChangeLandsOnceInTheNextRun) {
    SignIn();
    if (GetParam() == Lost::AfterTheBackendApplied) {
        backend.SetHolding(true);
    } else {
        for (const char* call : {"UpdateUserData", "AddUserVirtualCurrency"}) {
            backend.FailCall(call, {platform::BackendErrorCode::StoreUnavailable, "offline"});
        }
    }
    store->SetLoadoutData(loadout);
    Rate(*levels, 1, 3);
    SyncDataManager::UploadLevelCompleteProgress(1);
    SyncDataManager::UploadeLevelUnlockProgress(2);
    store->ModifyPlayerCoinCountByValue(25);
    Step(3);
    // One entry each for the loadout, the completion, the unlock and the coins, all still
    // unconfirmed.
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 4);

    DropRun();
    // Holding and failures are lifted before StartRun so that the second run's requests get
    // answers.
    backend.SetHolding(false);
    backend.ClearFailures();
    StartRun();
    SignIn();
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 4) << "the earlier run's writes are pending again";
    SyncDataManager::SyncAll();
    ASSERT_TRUE(Pump().StepUntil([] { return SyncDataManager::ClientReady(); }, 50));

    EXPECT_EQ(backend.UserData().at("LOADOUT"), loadout);
    EXPECT_EQ(backend.UserData().at("LEVEL_PROGRESS_COMPLETE"), Progress("3"));
    EXPECT_EQ(backend.UserData().at("LEVEL_PROGRESS_UNLOCK"), Progress("11"));
    // In the AfterTheBackendApplied case the first run already added the 25, so a resend counted
    // twice would show 50.
    EXPECT_EQ(backend.Balance("CN"), 25) << "applied once, however often it was sent";
    EXPECT_EQ(store->ClientCoinCounts, 25);
    EXPECT_EQ(store->LevelCompletedData, Progress("3"));
}

INSTANTIATE_TEST_SUITE_P(Lost, NoWriteLostTest, ::testing::Values(Lost::BeforeTheBackend, Lost::AfterTheBackendApplied),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

} // namespace

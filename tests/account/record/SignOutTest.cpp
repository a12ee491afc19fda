// Sign-out: the remembered keys and the game's persistent objects go, the
// record and the cache binding are reset, so a second player waits for its
// own record; a write left open is sent again at the next gate; the quit hook.

#include <gtest/gtest.h>

#include "account/CacheManager.hpp"
#include "account/SyncData.hpp"
#include "account/SyncDataManager.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "multiplayer/ClientLevelLoader.hpp"

namespace account_test {
namespace {

using platform::BackendError;
using platform::BackendErrorCode;
using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;
using Tallowick::Wrenfall::SyncDataManager;

// Both values are non-blank, so start-up accepts them as stored hashes and writes no new one. That
// keeps UpdateUserData calls in these tests down to the ones a test makes itself. They differ so
// that each player has a hash of its own.
const char* const HashA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const char* const HashB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

using SignOutTest = AccountFixture;

TEST_F(SignOutTest, WithNothingToCloseItOnlyOpensTheSignInScene) {
    Record().LogOut();
    Step(2);
    EXPECT_TRUE(SceneLoaded("BackendAuthScene (FMM)"));
    // With no write open, signing out needs no request to the backend at all.
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_NE(ClientUserDataManager::Instance(), nullptr) << "the record store stays";
}

TEST_F(SignOutTest, ItForgetsTheRememberedKeysAndClosesThePersistentObjects) {
    engine::ProtectedStore& store = engine::ProtectedStore::Shared();
    store.SetString("FBToken", "token");
    store.SetString("GPGKey", "code");
    store.SetString("AnonymouslyLogInToken", "yes");
    // This key is the control: it must survive, which shows that LogOut removes particular keys
    // and does not empty the whole store.
    store.SetString("KeepMe", "kept");
    Create("GamePlayCanvas")->AddComponent<Tallowick::Wrenfall::GamePlayUI>();
    Create("LevelLoaderObject")->AddComponent<Tallowick::Wrenfall::LevelLoader>();
    Create("GameManagerObject")->AddComponent<Tallowick::Wrenfall::GameManager>();
    Create("ClientLevelLoader")->AddComponent<Tallowick::Wrenfall::ClientLevelLoader>();
    Step(1);
    // The canvas has to be in the persistent scene first. Otherwise the scene change made by
    // LogOut could remove it, and the null lookups below would not show that it was closed on
    // purpose.
    ASSERT_EQ(engine::GameObject::Find("GamePlayCanvas")->GetScene(), World().GetPersistentScene());

    Record().LogOut();
    Step(2);
    EXPECT_FALSE(store.HasKey("FBToken"));
    EXPECT_FALSE(store.HasKey("GPGKey"));
    EXPECT_FALSE(store.HasKey("AnonymouslyLogInToken"));
    EXPECT_TRUE(store.HasKey("KeepMe"));
    for (const char* closed : {"GamePlayCanvas", "LevelLoaderObject", "GameManagerObject", "ClientLevelLoader"}) {
        EXPECT_EQ(engine::GameObject::Find(closed), nullptr) << closed;
    }
}

TEST_F(SignOutTest, ASecondPlayerWaitsForItsOwnRecordAndBindsItsOwnCache) {
    // Every value here differs from its default, so anything of the first player that survives
    // sign-out shows up in the checks below.
    SetStoredRecord({{"SECURITY_HASH", HashA}, {"LOADOUT", "loadout A"}, {"LEVEL_PROGRESS_UNLOCK", "11"}});
    platform::GetUserInventoryResult coins;
    coins.virtualCurrency = {{"CN", 50}, {"GM", 5}};
    backend.SetResult("GetUserInventory", coins);
    SignIn("PLAYERA");
    // Set by hand so that the check for an empty name after sign-out has something to clear.
    Record().ClientUserName = "Alice";
    ASSERT_EQ(CacheManager::CacheLocation().filename(), "PLAYERA.pswf");

    Record().LogOut();
    Step(2);
    const ClientUserDataManager& record = Record();
    EXPECT_FALSE(record.isUserDataReady || record.isUserInventoryReady || record.isTitleDataReady ||
                 record.isPlayerSegmentsReady);
    EXPECT_TRUE(record.LoadoutData.empty());
    EXPECT_EQ(record.ClientCoinCounts, 0);
    EXPECT_TRUE(record.ClientUserName.empty());
    EXPECT_TRUE(record.MyEntity.Id.empty());
    EXPECT_FALSE(CacheManager::IsInitialised());

    // With the answers held, ready flags left over from the first player would be the only thing
    // that could open the gate.
    backend.SetHolding(true);
    SetStoredRecord({{"SECURITY_HASH", HashB}});
    // A currency missing from the answer keeps its current balance. The final coin count of 0
    // therefore proves that sign-out cleared the 50 coins; the empty answer alone would have left
    // them.
    backend.SetResult("GetUserInventory", platform::GetUserInventoryResult{});
    Record().SetPlayerBackendEntity("PLAYERB", "title_player_account");
    Record().LoadFinalMainMenu();
    Step(5);
    EXPECT_FALSE(SceneLoaded("HomeScene")) << "the gate waits for the second player's own answers";
    // Holding ends before the release, so that requests made in reaction to the released answers
    // are not held in turn.
    backend.SetHolding(false);
    backend.ReleaseAll();
    ASSERT_TRUE(RunGateToHomeScene());
    EXPECT_EQ(CacheManager::CacheLocation().filename(), "PLAYERB.pswf");
    EXPECT_EQ(Record().LoadoutData, Tallowick::Wrenfall::SyncData::VALUE::DEFAULT_LOADOUT_STRING);
    EXPECT_EQ(Record().ClientCoinCounts, 0);
}

TEST_F(SignOutTest, AnAnswerForTheFirstPlayerArrivingAfterSignOutIsIgnored) {
    backend.SetHolding(true);
    SetStoredRecord({{"LOADOUT", "loadout A"}});
    Record().SetPlayerBackendEntity("PLAYERA", "title_player_account");
    // Sign-out comes while the four start-up requests are still unanswered. Their answers are
    // delivered afterwards and must not fill the record that was just reset, although the first
    // player's loadout is among them.
    Record().LogOut();
    backend.SetHolding(false);
    backend.ReleaseAll();
    Step(2);
    EXPECT_FALSE(Record().isUserDataReady);
    EXPECT_TRUE(Record().LoadoutData.empty());
    EXPECT_TRUE(Log().Contains("ignored"));
}

TEST_F(SignOutTest, AWriteLeftOpenIsSentAgainAtTheNextGateBeforeTheHomeSceneOpens) {
    SetStoredRecord({{"SECURITY_HASH", HashA}, {"LEVEL_PROGRESS_UNLOCK", "1000"}});
    SignIn("PLAYERA");
    // Both writes fail while their entries are made, so they stay open and are carried over the
    // sign-out in the player's cache file.
    backend.FailCall("UpdateUserData", BackendError(BackendErrorCode::StoreUnavailable, "offline"));
    backend.FailCall("AddUserVirtualCurrency", BackendError(BackendErrorCode::StoreUnavailable, "offline"));
    Record().SetLevelUnlocked("1100");
    Record().ModifyPlayerCoinCountByValue(30);
    Step();
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 2);
    // The coin change was made last, so its entry is at the back. Its id is kept to show below
    // that the second attempt goes out under the same id as the first.
    const std::string coinId = SyncDataManager::OpenEntries().back().id;

    Record().LogOut();
    Step(2);
    backend.ClearFailures();
    // The failed attempts are dropped from the call list, so LastRequest can only find requests
    // sent after sign-out.
    backend.ClearCalls();
    platform::ModifyUserVirtualCurrencyResult balance;
    // The answer carries the new balance, not the amount added. Both are 30 here because the
    // player starts with no coins.
    balance.balance = 30;
    backend.SetResult("AddUserVirtualCurrency", balance);
    SignIn("PLAYERA");
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2) << "the file brings the open writes back";
    Record().LoadFinalMainMenu();
    ASSERT_TRUE(RunGateToHomeScene());

    EXPECT_EQ(backend.LastRequest<platform::UpdateUserDataRequest>("UpdateUserData").data.at("LEVEL_PROGRESS_UNLOCK"),
              "1100");
    EXPECT_EQ(backend.LastRequest<platform::AddUserVirtualCurrencyRequest>("AddUserVirtualCurrency").requestId, coinId);
    // The stored record still said 1000 at sign-in, so 1100 shows that the open local write wins
    // over the older stored value.
    EXPECT_EQ(Record().LevelUnlockedData, "1100");
    EXPECT_EQ(Record().ClientCoinCounts, 30);
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    EXPECT_TRUE(LoggedLine(Header("Client side data is ready!")));
}

TEST_F(SignOutTest, QuittingKeepsTheCacheFileOnlyWhileWritesAreOpen) {
    SetStoredRecord({{"SECURITY_HASH", HashA}});
    SignIn("PLAYERA");
    // Holding leaves the loadout write unanswered, so one request is still open at the first quit.
    // SendApplicationQuit only runs the quit hook and the test goes on, which is why it can be
    // sent twice.
    backend.SetHolding(true);
    Record().SetLoadoutData("open");
    World().SendApplicationQuit();
    EXPECT_TRUE(Log().Contains("Local Cache Queued for Uploading..."));
    EXPECT_TRUE(std::filesystem::exists(CacheManager::CacheLocation()));

    backend.ReleaseAll();
    Step();
    // The hook deletes the file only when nothing is pending, so the count must be 0 before the
    // second quit.
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    World().SendApplicationQuit();
    EXPECT_FALSE(std::filesystem::exists(CacheManager::CacheLocation()));
}

} // namespace
} // namespace account_test

// Counted one-key writes and currency changes: journalled before they go,
// adopted and closed on confirmation, kept open on a failure that may pass,
// and the gate's 10-second limit on waiting for them.

#include <gtest/gtest.h>

#include "account/CacheManager.hpp"
#include "account/SyncDataManager.hpp"
#include "account/record/AccountFixture.hpp"

namespace account_test {
namespace {

using engine::LogSeverity;
using platform::BackendError;
using platform::BackendErrorCode;
using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;
using Tallowick::Wrenfall::SyncDataManager;

// Writes are made against a signed-in player with a known stored record. The backend's answers
// arrive in a later frame, so a test can look at the pending state straight after a call and at
// the outcome after Step.
class RecordWritesTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Set before SignIn because that is when the record is fetched. These values are the old
        // ones that the tests expect to survive a failed write.
        SetStoredRecord({{"SECURITY_HASH", "0123456789abcdef0123456789abcdef"},
                         {"LOADOUT", "old loadout"},
                         {"LEVEL_PROGRESS_COMPLETE", "0000"},
                         {"LEVEL_PROGRESS_UNLOCK", "1000"}});
        SignIn();
        // The journal has to be open before the tests start, since they count its entries.
        ASSERT_TRUE(CacheManager::IsInitialised());
        // Forgets the sign-in requests, so that call counts and Calls()[0] refer to the test's own
        // writes.
        backend.ClearCalls();
    }
};

TEST_F(RecordWritesTest, AConfirmedWriteAdoptsThePendingTextAndClosesItsEntry) {
    backend.SetHolding(true);
    Record().SetLevelCompleted("2000");
    // The new text waits in a pending field of its own, which is what lets the old value stay
    // readable until the answer.
    EXPECT_EQ(Record().pendingLevelCompletedData, "2000");
    EXPECT_EQ(Record().LevelCompletedData, "0000") << "the value changes only when the backend confirms";
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 1);
    const auto& request = backend.LastRequest<platform::UpdateUserDataRequest>("UpdateUserData");
    EXPECT_EQ(request.data, (std::map<std::string, std::string>{{"LEVEL_PROGRESS_COMPLETE", "2000"}}));

    backend.ReleaseAll();
    Step();
    EXPECT_EQ(Record().LevelCompletedData, "2000");
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    EXPECT_TRUE(LoggedLine(Header("Set level completed sucessfully: 2000")));
}

TEST_F(RecordWritesTest, LevelProgressSendsTheUnlockStringFirstAsTwoWrites) {
    Record().SetLevelProgress("1100", "1000");
    ASSERT_EQ(backend.CountCalls("UpdateUserData"), 2);
    // LastRequest would give the second write, so the first is taken from the list of calls. The
    // cast names the exact request type and throws if the call carried another.
    EXPECT_EQ(std::any_cast<const platform::UpdateUserDataRequest&>(backend.Calls()[0].request).data.begin()->first,
              "LEVEL_PROGRESS_UNLOCK");
    // Each of the two writes has its own entry, and both are open because no frame has run yet to
    // deliver the answers.
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2);
    Step();
    EXPECT_EQ(Record().LevelUnlockedData, "1100");
    EXPECT_EQ(Record().LevelCompletedData, "1000");
    EXPECT_TRUE(LoggedLine(Header("Set level unlocked sucessfully: 1100")));
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
}

TEST_F(RecordWritesTest, AFailedWriteKeepsTheOldValueAndStaysCounted) {
    // Applies to both writes below, which go through the same backend call.
    backend.FailCall("UpdateUserData", BackendError(BackendErrorCode::StoreUnavailable, "offline"));
    Record().SetLoadoutData("new loadout");
    Record().SetLevelUnlocked("1100");
    Step();
    EXPECT_EQ(Record().LoadoutData, "old loadout");
    EXPECT_EQ(Record().LevelUnlockedData, "1000");
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2);
    // The two failures are logged under different texts, so both lines are checked; the
    // "Downloading" one is reported for a write as well.
    EXPECT_TRUE(LoggedLine(Header("Error Updating Player Loadouts: offline"), LogSeverity::Error));
    EXPECT_TRUE(LoggedLine(Header("Error Downloading User Data: offline"), LogSeverity::Error));
}

TEST_F(RecordWritesTest, ACoinChangeOfZeroSendsAndCountsNothing) {
    Record().ModifyPlayerCoinCountByValue(0);
    Step();
    // Zero is dropped before anything is sent, so there is no request and no journal entry left
    // waiting for an answer.
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
}

TEST_F(RecordWritesTest, AGemChangeOfMinusFiveSubtractsFiveWithItsRequestId) {
    platform::ModifyUserVirtualCurrencyResult balance;
    balance.virtualCurrency = "GM";
    // The balance comes from the backend's answer. The count checked below must be this 15, not a
    // sum worked out on the client.
    balance.balance = 15;
    backend.SetResult("SubtractUserVirtualCurrency", balance);
    backend.SetHolding(true);
    Record().ModifyPlayerGemCountByValue(-5);

    EXPECT_TRUE(LoggedLine(Header("Subtracting 5 Gems from the Player.")));
    const auto& request =
        backend.LastRequest<platform::SubtractUserVirtualCurrencyRequest>("SubtractUserVirtualCurrency");
    EXPECT_EQ(request.virtualCurrency, "GM");
    // The sign picks the call and the amount is sent as a positive number: -5 becomes subtract 5.
    EXPECT_EQ(request.amount, 5);
    ASSERT_EQ(SyncDataManager::OpenEntries().size(), 1u);
    // The request carries the id of its journal entry, which ties the change on the backend to the
    // record kept of it here. The size check above must come first, as front() needs an entry.
    EXPECT_EQ(request.requestId, SyncDataManager::OpenEntries().front().id);
    EXPECT_FALSE(request.requestId.empty());

    backend.ReleaseAll();
    Step();
    EXPECT_EQ(Record().ClientGemCounts, 15);
    EXPECT_TRUE(LoggedLine(Header("Updated Virtual Currency (Gem): 15")));
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
}

TEST_F(RecordWritesTest, ACoinGainIsAddedAndItsBalanceStored) {
    platform::ModifyUserVirtualCurrencyResult balance;
    // Only the balance is filled in and the currency code keeps its default; the coin count takes
    // the 112 all the same.
    balance.balance = 112;
    backend.SetResult("AddUserVirtualCurrency", balance);
    Record().ModifyPlayerCoinCountByValue(12);
    EXPECT_TRUE(LoggedLine(Header("Adding 12 Coins to the Player.")));
    EXPECT_EQ(backend.LastRequest<platform::AddUserVirtualCurrencyRequest>("AddUserVirtualCurrency").amount, 12);
    Step();
    EXPECT_EQ(Record().ClientCoinCounts, 112);
    EXPECT_TRUE(LoggedLine(Header("Updated Virtual Currency (Coin): 112")));
}

TEST_F(RecordWritesTest, ARefusalForGoodClosesTheChangeAndOtherErrorsKeepItOpen) {
    // The first four errors are final, so the entry closes and the change is given up. The last
    // two may pass, so the entry stays open. Either way the coin count must not move.
    const struct {
        BackendErrorCode code;
        int openAfter;
    } cases[] = {{BackendErrorCode::InsufficientFunds, 0},      {BackendErrorCode::CurrencyOverflow, 0},
                 {BackendErrorCode::UnknownVirtualCurrency, 0}, {BackendErrorCode::InvalidParams, 0},
                 {BackendErrorCode::StoreUnavailable, 1},       {BackendErrorCode::NotSignedIn, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(BackendError(c.code, "").CodeName());
        // Clears what the case before left open. StoreUnavailable leaves one entry, so without
        // this the NotSignedIn case would count 2 instead of 1.
        for (const auto& entry : SyncDataManager::OpenEntries()) SyncDataManager::CompleteSyncRequest(entry.id, true);
        backend.FailCall("SubtractUserVirtualCurrency", BackendError(c.code, "refused"), 1);
        // Fewer coins than the 10 to be taken, and set afresh for each case, so any local
        // subtraction would show as a value other than 3.
        Record().ClientCoinCounts = 3;
        Record().ModifyPlayerCoinCountByValue(-10);
        Step();
        EXPECT_TRUE(LoggedLine(Header("Error Modifying Virtual Currency: refused")));
        EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), c.openAfter);
        EXPECT_EQ(Record().ClientCoinCounts, 3);
    }
}

TEST_F(RecordWritesTest, TheGateWaitsAtMostTenSecondsOfRealTimeForPendingWrites) {
    backend.SetHolding(true);
    Record().SetLoadoutData("new loadout");
    Record().LoadFinalMainMenu();
    // 9.9 seconds is just inside the limit, and the further 0.2 brings the total to 10.1, just
    // past it. The backend never answers in this test, so only the time limit can open the gate.
    Pump().StepSeconds(9.9f);
    EXPECT_FALSE(SceneLoaded("HomeScene"));
    Pump().StepSeconds(0.2f);
    Step();
    EXPECT_TRUE(SceneLoaded("HomeScene"));
    // The ready line belongs to the normal way through the gate, so its absence shows that the
    // wait was given up.
    EXPECT_FALSE(LoggedLine(Header("Client side data is ready!")));
    EXPECT_TRUE(Log().Contains("not confirmed within 10 seconds"));
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 1) << "the write stays journalled";
    // The open entry is also on disk, so giving up the wait does not discard the write.
    EXPECT_TRUE(std::filesystem::exists(CacheManager::CacheLocation()));
}

TEST_F(RecordWritesTest, TheGateOpensOnceAConfirmationArrives) {
    backend.SetHolding(true);
    Record().SetLoadoutData("new loadout");
    Record().LoadFinalMainMenu();
    // Well under the ten-second limit. With at most two more seconds in RunGateToHomeScene the
    // total stays near five, so it is the confirmation that opens the gate and not the time
    // running out.
    Pump().StepSeconds(3.0f);
    EXPECT_FALSE(SceneLoaded("HomeScene"));
    backend.ReleaseAll();
    EXPECT_TRUE(RunGateToHomeScene());
    EXPECT_TRUE(LoggedLine(Header("Client side data is ready!")));
    EXPECT_EQ(Record().LoadoutData, "new loadout");
}

TEST_F(RecordWritesTest, TheLeaderboardScriptGetsTheKillsWithItsEventEntry) {
    platform::ExecuteCloudScriptResult answer;
    // The nested braces build a JSON object with one key, which is logged below as {"Score":9}.
    answer.functionResult = {{"Score", 9}};
    backend.SetResult("ExecuteCloudScript", answer);
    Record().AddKillsToLeaderBoard(4);
    const auto& request = backend.LastRequest<platform::ExecuteCloudScriptRequest>("ExecuteCloudScript");
    EXPECT_EQ(request.functionName, "UpdatePlayerStats");
    EXPECT_EQ(request.functionParameter, nlohmann::json({{"Score", 4}}));
    EXPECT_TRUE(request.generatePlayStreamEvent);
    // Checked before any frame has run: the script call is not journalled, unlike the data writes
    // and currency changes.
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    Step();
    EXPECT_TRUE(LoggedLine(Header("Update leader board successfully {\"Score\":9}")));

    backend.FailCall("ExecuteCloudScript", BackendError(BackendErrorCode::ScriptError, "broken"));
    Record().AddKillsToLeaderBoard(1);
    Step();
    // This line is logged without the record store's header, so the bare text is compared.
    EXPECT_TRUE(LoggedLine("Error updating leader board broken", LogSeverity::Error));
}

TEST_F(RecordWritesTest, AFailedSurveyWriteGoesToTheGeneralErrorReport) {
    backend.FailCall("UpdateUserData", BackendError(BackendErrorCode::StoreUnavailable, "offline"));
    Record().SubmitSurvey("A_fine");
    Step();
    // A failed survey write has no message of its own; the general report logs it, again without
    // the header.
    EXPECT_TRUE(LoggedLine("Backend Error: offline", LogSeverity::Error));
    EXPECT_EQ(backend.CountCalls("ExecuteCloudScript"), 0);
}

} // namespace
} // namespace account_test

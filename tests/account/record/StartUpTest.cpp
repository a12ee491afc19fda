// The record store's start-up: the four requests, the fields they fill with
// their defaults and log texts, and the gate that opens the home scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "account/CacheManager.hpp"
#include "account/SyncData.hpp"
#include "account/record/AccountFixture.hpp"
#include "platform/backend/BackendClient.hpp"

namespace account_test {
namespace {

using engine::LogSeverity;
using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;
using Tallowick::Wrenfall::SyncData;

using StartUpTest = AccountFixture;

TEST_F(StartUpTest, TheFirstCopyIsTheInstanceAndLogsTheProjectVersion) {
    EXPECT_EQ(ClientUserDataManager::AppVersion(), "1.0.0");
    // The version text is split at its dots and kept as strings: "1.0.0" becomes "1", "0", "0".
    EXPECT_EQ(Record().clientVersion, (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_TRUE(LoggedLine(Header("Client App Version: 1.0.0")));

    // The first copy's address is kept, because the check must show that the same object is still
    // the instance and not merely that some instance exists.
    ClientUserDataManager* first = &Record();
    engine::GameObject* copy = Create("SecondAccount");
    copy->AddComponent<ClientUserDataManager>();
    // The second copy removes its whole game object, not just the component, so after the step it
    // can no longer be found by name.
    Step();
    EXPECT_EQ(ClientUserDataManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("SecondAccount"), nullptr);
}

TEST_F(StartUpTest, ANewPlayerGetsTheDefaultsAndItsHashIsStoredBeforeTheCacheBinds) {
    backend.SetHolding(true);
    Record().SetPlayerBackendEntity("PLAYER1", "title_player_account");
    // The four requests go out within the call itself, in this order and before any step. None
    // waits for the answer to another.
    EXPECT_EQ(backend.CallNames(),
              (std::vector<std::string>{"GetUserData", "GetUserInventory", "GetTitleData", "GetPlayerSegments"}));
    // Holding stays on during this release. The four answers are delivered, but the hash write
    // made in reaction to them is held again, which lets the test look at the state in between.
    backend.ReleaseAll();
    Step();

    ClientUserDataManager& record = Record();
    // Being initialised covers the four answers only. It is already true here, while the hash
    // write is unanswered and the cache is unbound.
    EXPECT_TRUE(record.IsFullyInitialised());
    EXPECT_EQ(record.LoadoutString, "03_14_03_14_03_14_03_14>1");
    // The default code fills LoadoutString, but the flag stays false, so a filled string alone
    // does not mean that the player had one stored.
    EXPECT_FALSE(record.LoadoutFound);
    EXPECT_EQ(record.costumeString, "01;01;01;01>01");
    EXPECT_EQ(record.LoadoutData, SyncData::VALUE::DEFAULT_LOADOUT_STRING);
    EXPECT_EQ(record.LevelCompletedData, std::string(25, '0'));
    // Both progress strings have 25 characters. The unlock default differs from the completed
    // default only in its first character, 1 instead of 0.
    EXPECT_EQ(record.LevelUnlockedData, "1" + std::string(24, '0'));
    EXPECT_TRUE(LoggedLine(Header("Security Hash not been set, generating new hash")));
    EXPECT_TRUE(LoggedLine(Header("Equipped Items not been set")));
    EXPECT_TRUE(LoggedLine(Header("Equipped Costumes not been set")));
    EXPECT_TRUE(LoggedLine(Header("Completed Levels not been set")));
    EXPECT_TRUE(LoggedLine(Header("Unlocked Levels not been set")));

    // Only the new security value is written; the defaults stay local.
    ASSERT_EQ(backend.CountCalls("UpdateUserData"), 1);
    const auto& write = backend.LastRequest<platform::UpdateUserDataRequest>("UpdateUserData");
    ASSERT_EQ(write.data.size(), 1u);
    const std::string hash = write.data.at("SECURITY_HASH");
    EXPECT_EQ(hash.size(), 32u);
    // The hash must use lowercase hex digits: 0 to 9 pass both tests, a to f pass both, and A to F
    // fail the second.
    EXPECT_TRUE(std::all_of(hash.begin(), hash.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    // The new hash is kept in generatedHash while its write is unanswered. Once the answer arrives
    // it is used to bind the cache and the field is emptied, as checked below.
    EXPECT_EQ(record.generatedHash, hash);
    EXPECT_FALSE(CacheManager::IsInitialised()) << "the cache binds only once the hash is stored";

    // This second release answers the hash write, the step that the binding waits for.
    backend.ReleaseAll();
    Step();
    EXPECT_TRUE(CacheManager::IsInitialised());
    EXPECT_EQ(CacheManager::CacheLocation().filename(), "PLAYER1.pswf");
    EXPECT_TRUE(record.generatedHash.empty());
    // The hash must not turn up in the log, neither when it is generated nor when it is stored.
    ExpectNoneLogged({hash});
}

TEST_F(StartUpTest, AStoredHashBindsTheCacheAtOnceAndABlankOneIsReplaced) {
    SetStoredRecord({{"SECURITY_HASH", "0123456789abcdef0123456789abcdef"}});
    SignIn();
    EXPECT_TRUE(CacheManager::IsInitialised());
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 0);
    ExpectNoneLogged({"0123456789abcdef0123456789abcdef"});

    // The first sign-in left the cache bound. Without this call the last check would pass even if
    // the second sign-in never bound it.
    CacheManager::Unbind();
    // Two spaces count as no value, so a new hash is generated and written just as for a missing
    // entry. Only the log text tells the two cases apart.
    SetStoredRecord({{"SECURITY_HASH", "  "}});
    SignIn("PLAYER2");
    EXPECT_TRUE(LoggedLine(Header("Security hash entry found but no value exists - generating new.")));
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 1);
    Step();
    EXPECT_TRUE(CacheManager::IsInitialised());
}

TEST_F(StartUpTest, AFailedHashWriteIsReportedAndLeavesTheCacheUnbound) {
    backend.FailCall("UpdateUserData", platform::BackendError(platform::BackendErrorCode::StoreUnavailable, "offline"));
    SignIn();
    Step();
    // A failed hash write is logged with the same text as a failed download of the user data.
    EXPECT_TRUE(LoggedLine(Header("Error Downloading User Data: offline"), LogSeverity::Error));
    // The record still counts as ready, so the failure costs the player the local cache but does
    // not keep the gate shut.
    EXPECT_TRUE(Record().isUserDataReady);
    EXPECT_FALSE(CacheManager::IsInitialised());
}

// One stored record and what start-up makes of it. "Equipped Items" fills loadoutString and
// decides loadoutFound, while "LOADOUT" fills loadoutData; the two entries are read independently
// and by different rules for blank values.
struct LoadoutCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters, digits and underscores.
    const char* name;
    std::map<std::string, std::string> stored;
    std::string loadoutString;
    bool loadoutFound;
    std::string costumeString;
    std::string loadoutData;
    // Only the lines listed here are looked for; other lines in the log do not fail the case.
    std::vector<std::string> logged;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class RecordDefaultsTest : public AccountFixture, public ::testing::WithParamInterface<LoadoutCase> {};

TEST_P(RecordDefaultsTest, PlaceholdersCountAsAbsentAndOtherValuesAreTakenUnchanged) {
    const LoadoutCase& c = GetParam();
    SetStoredRecord(c.stored);
    SignIn();
    EXPECT_EQ(Record().LoadoutString, c.loadoutString);
    EXPECT_EQ(Record().LoadoutFound, c.loadoutFound);
    EXPECT_EQ(Record().costumeString, c.costumeString);
    EXPECT_EQ(Record().LoadoutData, c.loadoutData);
    for (const std::string& line : c.logged) EXPECT_TRUE(LoggedLine(Header(line))) << line;
}

// The first case stores the placeholder texts, which are treated like missing entries. The second
// shows that codes are not validated: "not a code" is taken and counts as found. The third sets
// the two rules side by side: an empty "Equipped Items" is kept and counts as found, whereas a
// blank "LOADOUT" is replaced by the default.
INSTANTIATE_TEST_SUITE_P(
    Values, RecordDefaultsTest,
    ::testing::Values(LoadoutCase{"Placeholders",
                                  {{"Equipped Items", "equipped items"}, {"Equipped Costumes", "equipped costumes"}},
                                  "03_14_03_14_03_14_03_14>1",
                                  false,
                                  "01;01;01;01>01",
                                  SyncData::VALUE::DEFAULT_LOADOUT_STRING,
                                  {"Default value found, first time player confirmed"}},
                      LoadoutCase{
                          "InvalidCodesAreTakenAsTheyAre",
                          {{"Equipped Items", "not a code"}, {"Equipped Costumes", "02;03;01;01>02"}, {"LOADOUT", "x"}},
                          "not a code",
                          true,
                          "02;03;01;01>02",
                          "x",
                          {"Loadout string is not a code", "Equipped Costumes string is 02;03;01;01>02",
                           "Loadout string is x"}},
                      LoadoutCase{"AnEmptyCodeIsKeptAndABlankRecordIsReplaced",
                                  {{"Equipped Items", ""}, {"LOADOUT", " "}},
                                  "",
                                  true,
                                  "01;01;01;01>01",
                                  SyncData::VALUE::DEFAULT_LOADOUT_STRING,
                                  {"Loadout data entry found but no value exists. Creating new..."}}),
    [](const ::testing::TestParamInfo<LoadoutCase>& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, StoredProgressStringsAreTakenAndBlankOnesReplaced) {
    // "3210" has 4 characters where the default has 25, and it is still taken as it is: neither
    // length nor digits are checked. The empty unlock entry falls back to its default.
    SetStoredRecord({{"LEVEL_PROGRESS_COMPLETE", "3210"}, {"LEVEL_PROGRESS_UNLOCK", ""}});
    SignIn();
    EXPECT_EQ(Record().LevelCompletedData, "3210");
    EXPECT_EQ(Record().LevelUnlockedData, SyncData::VALUE::DEFAULT_LEVEL_UNLOCK_STRING);
    EXPECT_TRUE(LoggedLine(Header("LevelCompletedString is 3210")));
    EXPECT_TRUE(LoggedLine(Header("Level progress (unlock) data entry found but no value exists. Creating new...")));
}

// One title data answer and what the record takes from it, with each expected log line paired with
// its severity because missing entries are logged as errors.
struct TitleCase {
    const char* name;
    std::map<std::string, std::string> data;
    // Expected revision, where -1 stands for none that could be read.
    int revision;
    std::vector<std::string> serverVersion;
    std::vector<std::pair<std::string, LogSeverity>> logged;
};

class TitleDataTest : public AccountFixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleDataTest, ReadsRevisionContentAndVersionOrFallsBack) {
    const TitleCase& c = GetParam();
    platform::GetTitleDataResult title;
    title.data = c.data;
    backend.SetResult("GetTitleData", title);
    SignIn();
    // Checked in each case, since an answer with missing or unusable entries still counts as an
    // answer and must not keep the gate shut.
    EXPECT_TRUE(Record().isTitleDataReady);
    EXPECT_EQ(Record().PrivacyPolicyRevision, c.revision);
    EXPECT_EQ(Record().serverVersion, c.serverVersion);
    for (const auto& [line, severity] : c.logged) EXPECT_TRUE(LoggedLine(Header(line), severity)) << line;
}

// "2.1" splits into two parts, so the server version need not have three. Without an entry it
// becomes 1, 0, 0, the same parts as the client's own version. A revision of "4.5" is refused as a
// whole and gives -1; it is not cut down to 4.
INSTANTIATE_TEST_SUITE_P(Values, TitleDataTest,
                         ::testing::Values(TitleCase{"Complete",
                                                     {{"PRIVACY_POLICY_REVISION", "4"},
                                                      {"PRIVACY_POLICY_CONTENT", "text"},
                                                      {"APP_VERSION", "2.1"}},
                                                     4,
                                                     {"2", "1"},
                                                     {{"Privacy Policy Revision Found.", LogSeverity::Information},
                                                      {"Privacy Policy Content Found.", LogSeverity::Information},
                                                      {"Server App Version: 2.1", LogSeverity::Information}}},
                                           TitleCase{"Empty",
                                                     {},
                                                     -1,
                                                     {"1", "0", "0"},
                                                     {{"Privacy Policy Revision Not Available.", LogSeverity::Error},
                                                      {"Privacy Policy Content Not Available.", LogSeverity::Error},
                                                      {"App Version Not Available.", LogSeverity::Error}}},
                                           TitleCase{"RevisionNotAWholeNumber",
                                                     {{"PRIVACY_POLICY_REVISION", "4.5"}},
                                                     -1,
                                                     {"1", "0", "0"},
                                                     {{"Privacy Policy Revision Not Available.", LogSeverity::Error}}}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, BalancesAndSegmentsAreStoredAndLogged) {
    platform::GetUserInventoryResult inventory;
    // Only CN is in the answer. The gem balance is preset to 7 below, so the test can tell a kept
    // balance from one reset to 0.
    inventory.virtualCurrency = {{"CN", 120}};
    backend.SetResult("GetUserInventory", inventory);
    platform::GetPlayerSegmentsResult segments;
    segments.segments = {{"s1", "All Players"}, {"s2", "demoSurvey"}};
    backend.SetResult("GetPlayerSegments", segments);
    Record().ClientGemCounts = 7;
    SignIn();

    EXPECT_EQ(Record().ClientCoinCounts, 120);
    EXPECT_EQ(Record().ClientGemCounts, 7) << "a currency missing from the answer keeps its balance";
    EXPECT_TRUE(LoggedLine(Header("Player coin count 120")));
    EXPECT_EQ(Record().MyEntity.Segments, (std::vector<std::string>{"All Players", "demoSurvey"}));
    // These lines are logged without the header, so the raw texts are searched. Each segment gives
    // two lines in a row, its id and then its name: "s1" is logged as "seg ids1", followed by "seg
    // nameAll Players".
    const std::vector<std::string> texts = Log().Texts();
    const auto first = std::find(texts.begin(), texts.end(), "seg ids1");
    // Stops the test when the first line is missing, because the iterator is dereferenced and
    // advanced below.
    ASSERT_NE(first, texts.end());
    EXPECT_EQ(*(first + 1), "seg nameAll Players");
    EXPECT_EQ(*(first + 2), "seg ids2");
    EXPECT_TRUE(LoggedLine(Header("Player Segments Obtained")));
}

TEST_F(StartUpTest, FourFailedRequestsStillOpenTheHomeSceneWithTheInitialValues) {
    FailStartUpRequests();
    SignIn();
    // A failed request also counts as answered. The gate therefore opens after four failures and
    // the player reaches the home scene without server data.
    Record().LoadFinalMainMenu();
    ASSERT_TRUE(RunGateToHomeScene());

    const ClientUserDataManager& record = Record();
    // This is the field's initial text and not the default code. Defaults are filled in only when
    // an answer arrives without the entry, so a failed request leaves LoadoutString at the
    // placeholder and the loadout and level strings empty.
    EXPECT_EQ(record.LoadoutString, "equipped items");
    EXPECT_TRUE(record.LoadoutData.empty());
    EXPECT_TRUE(record.LevelUnlockedData.empty());
    // costumeString already starts with its default code, so it looks the same after a failure as
    // after an answer without the entry.
    EXPECT_EQ(record.costumeString, "01;01;01;01>01");
    EXPECT_EQ(record.ClientCoinCounts, 0);
    EXPECT_EQ(record.PrivacyPolicyRevision, -1);
    EXPECT_FALSE(record.PrivacyPolicyContent.has_value());
    // Empty, unlike the 1, 0, 0 that an answer without a version gives. The fallback belongs to
    // handling the answer and does not run on failure.
    EXPECT_TRUE(record.serverVersion.empty());
    EXPECT_TRUE(LoggedLine(Header("Error Downloading User Data: GetUserData is down"), LogSeverity::Error));
    EXPECT_TRUE(LoggedLine(Header("Error Loading User Inventory: GetUserInventory is down"), LogSeverity::Error));
    EXPECT_TRUE(LoggedLine(Header("Error Fetching Title Data: GetTitleData is down"), LogSeverity::Error));
    EXPECT_TRUE(LoggedLine(Header("Error Obtaining Player Segments: GetPlayerSegments is down"), LogSeverity::Error));
    for (const char* line :
         {"Running Final Main Menu Coroutine!", "Server side data is ready!", "Checking local data integrity...",
          "Client side data is ready!", "Loading Final Main Menu..."}) {
        EXPECT_TRUE(LoggedLine(Header(line))) << line;
    }
}

TEST_F(StartUpTest, WithoutABackendClientEveryRequestFailsAndTheHomeSceneStillOpens) {
    // With no client installed, each request ends in an error answer instead of never being
    // answered. That matters because the gate waits for all four and would otherwise stay shut.
    platform::BackendClient::Install(nullptr);
    SignIn();
    Record().LoadFinalMainMenu();
    ASSERT_TRUE(RunGateToHomeScene());
    EXPECT_TRUE(LoggedLine(Header("Error Downloading User Data: No backend client is installed."), LogSeverity::Error));
    EXPECT_TRUE(
        LoggedLine(Header("Error Obtaining Player Segments: No backend client is installed."), LogSeverity::Error));
}

TEST_F(StartUpTest, TheGateWaitsForAllFourAnswers) {
    backend.SetHolding(true);
    Record().SetPlayerBackendEntity("PLAYER1", "title_player_account");
    Record().LoadFinalMainMenu();
    const std::vector<int> held = backend.HeldCallIds();
    // Exactly the four start-up requests are open, so starting the gate has sent nothing of its
    // own.
    ASSERT_EQ(held.size(), 4u);
    // Releases every call but the last: with four held ids, i runs from 0 to 2. Writing i + 1 <
    // size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < held.size(); ++i) backend.Release(held[i]);
    // Many steps are run so that a gate which gives up waiting after a few frames would be caught
    // as well.
    Step(100);
    EXPECT_FALSE(SceneLoaded("HomeScene"));
    EXPECT_FALSE(LoggedLine(Header("Server side data is ready!")));
    // Holding is switched off first, so that later requests, such as the hash write for this new
    // player, are answered without another release.
    backend.SetHolding(false);
    backend.ReleaseAll();
    EXPECT_TRUE(RunGateToHomeScene());
}

} // namespace
} // namespace account_test

/*
 * Exercises the embedded backend against real SQLite files in a temporary folder, from sign-in
 * through player data, currency, leaderboards, server scripts and title data to recovery from
 * damaged stores. Each test builds a backend from Settings(), starts calls through Await, and then
 * looks at the result or the error that comes back. Backends built in one test share the same
 * database path, so a second one sees what the first wrote, and the restart and leaderboard tests
 * depend on that. Log output is checked by placing a LogCapture ahead of the code whose messages
 * matter.
 */
#include "BackendTestSupport.hpp"

#include "engine/Debug.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

using namespace platform;
using backend_test::Await;

namespace {

// GoogleTest constructs a new fixture for each test, so folder and now start over every time.
// Backends are locals of the test bodies and are therefore gone before these members are
// destroyed, which the clock callback in Settings() relies on.
class EmbeddedBackendTest : public ::testing::Test {
protected:
    // The main-thread queue is static and outlives a single test, so it is emptied here and again
    // in TearDown to keep a leftover callback from running in the next test. The title file has to
    // be written before a backend is constructed, because its path is part of the settings.
    void SetUp() override {
        engine::MainThread::Clear();
        engine::Debug::SetEchoToStderr(false);
        std::ofstream(folder.File("title.json")) << R"({"PRIVACY_POLICY_REVISION": "3", "APP_VERSION": "1.2.0"})";
    }
    void TearDown() override { engine::MainThread::Clear(); }

    // Returns a new value on each call, but with the same two paths, so two backends made from it
    // open the same store. A test may alter its copy before constructing a backend. The currency
    // numbers are starting balances: a new player owns 0 CN and 5 GM.
    EmbeddedBackendSettings Settings() {
        EmbeddedBackendSettings s;
        s.databasePath = folder.File("backend.sqlite");
        s.titleDataPath = folder.File("title.json");
        s.virtualCurrencies = {{"CN", 0}, {"GM", 5}};
        s.statistics = {{"Score", StatisticAggregation::Sum}};
        s.matchmakingQueues = {{"Test_Queue", 2}};
        s.qosServers = {{"NorthEurope", "127.0.0.1"}};
        // Captures the fixture rather than a copy of the time, so a backend built from these
        // settings must not outlive the fixture.
        s.clock = [this] { return now; };
        return s;
    }

    // Uses EXPECT instead of ASSERT because a fatal assertion cannot be used in a function that
    // returns a value. After a failed login the caller gets a default LoginResult, so later checks
    // on its playerId may fail as a consequence; the first failure is the one to read.
    LoginResult SignIn(EmbeddedBackend& backend, const std::string& customId, bool create = true) {
        auto answer = Await<LoginResult>([&](auto ok, auto err) {
            backend.LoginWithCustomId({"", customId, create, {}}, ok, err);
        });
        EXPECT_TRUE(answer.result) << (answer.error ? answer.error->ErrorReport() : "");
        return answer.result.value_or(LoginResult{});
    }

    backend_test::TempFolder folder;
    double now = 1000.0;
};

TEST_F(EmbeddedBackendTest, SignInVariantsCreateFindAndRefuseAccounts) {
    // Declared ahead of the backend so that the messages of construction and of each sign-in below
    // are captured for the ticket checks.
    engine::LogCapture capture;
    EmbeddedBackend backend(Settings());
    LoginResult first = SignIn(backend, "CustomId");
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.entityKey.Id, first.playerId);
    EXPECT_EQ(first.entityKey.Type, "title_player_account");
    EXPECT_GE(first.sessionTicket.size(), 64u);

    // With create set to false the login can only succeed by finding the existing account, so
    // equal player ids prove a lookup. The ticket still differs, since each login issues its own.
    LoginResult again = SignIn(backend, "CustomId", false);
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_NE(again.sessionTicket, first.sessionTicket);

    // An unknown id with create set to false is answered through the error callback and must not
    // quietly add an account.
    auto missing = Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithCustomId({"", "nobody", false, {}}, ok, err); });
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code, BackendErrorCode::AccountNotFound);

    // The same text through another sign-in kind is another account.
    auto device = Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithDeviceId({"", "CustomId", true, {}}, ok, err); });
    auto social = Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithSocialNetwork({"", "token-1", true, {}}, ok, err); });
    auto games = Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithGamesService({"", "code-1", true, {}}, ok, err); });
    // Fatal, because the lines below dereference all three results.
    ASSERT_TRUE(device.result && social.result && games.result);
    EXPECT_NE(device.result->playerId, first.playerId);
    EXPECT_NE(social.result->playerId, device.result->playerId);
    EXPECT_NE(games.result->playerId, social.result->playerId);

    // Covers both tickets of the first account as well as those of the other three sign-in kinds,
    // so no login path may write its session ticket to the log.
    for (const auto& ticket : {first.sessionTicket, again.sessionTicket, device.result->sessionTicket,
                               social.result->sessionTicket, games.result->sessionTicket}) {
        EXPECT_FALSE(capture.Contains(ticket));
    }
    EXPECT_FALSE(capture.Contains("token-1"));
    EXPECT_FALSE(capture.Contains("code-1"));

    // Credentials are stored only as hashes.
    std::ifstream file(folder.File("backend.sqlite"), std::ios::binary);
    // Reads the raw database bytes instead of querying tables, so the token would be found
    // whichever table or column held it. Binary mode keeps the bytes unchanged on platforms that
    // translate line endings.
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str().find("token-1"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, LoginCanReturnCombinedInfoAndChecksTheTitleId) {
    auto settings = Settings();
    settings.titleId = "WRENFALL";
    EmbeddedBackend backend(settings);
    GetPlayerCombinedInfoRequestParams info;
    // Only the parts flagged here are asked for in the login answer, which spares the client
    // separate calls after signing in.
    info.getPlayerProfile = info.showDisplayName = info.getUserVirtualCurrency = info.getTitleData = true;
    auto login = Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithCustomId({"WRENFALL", "a", true, info}, ok, err); });
    ASSERT_TRUE(login.result);
    const auto& payload = login.result->infoResultPayload;
    ASSERT_TRUE(payload.playerProfile && payload.userVirtualCurrency && payload.titleData);
    // The name was requested but the account is new and has none, so the profile is present while
    // its displayName stays empty.
    EXPECT_FALSE(payload.playerProfile->displayName);
    // The starting balance from Settings() is already in place in the very answer that created the
    // account.
    EXPECT_EQ(payload.userVirtualCurrency->at("GM"), 5);
    EXPECT_EQ(payload.titleData->at("APP_VERSION"), "1.2.0");

    // The custom id "a" exists by now, so the title id is the only thing wrong with this request.
    // Other tests pass an empty title id and leave settings.titleId alone.
    auto wrongTitle = Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithCustomId({"OTHER", "a", true, {}}, ok, err); });
    ASSERT_TRUE(wrongTitle.error);
    EXPECT_EQ(wrongTitle.error->code, BackendErrorCode::InvalidTitleId);
}

TEST_F(EmbeddedBackendTest, CallsBeforeSignInAndAfterForgettingCredentialsFail) {
    EmbeddedBackend backend(Settings());
    // A missing sign-in is reported through the error callback like other failures, not by an
    // exception or a silent return.
    auto before = Await<GetUserDataResult>([&](auto ok, auto err) { backend.GetUserData({}, ok, err); });
    ASSERT_TRUE(before.error);
    EXPECT_EQ(before.error->code, BackendErrorCode::NotSignedIn);
    SignIn(backend, "p");
    EXPECT_TRUE(backend.IsSignedIn());
    backend.ForgetAllCredentials();
    EXPECT_FALSE(backend.IsSignedIn());
    // Title data belongs to no single player, yet it still needs a signed-in client.
    auto after = Await<GetTitleDataResult>([&](auto ok, auto err) { backend.GetTitleData({}, ok, err); });
    ASSERT_TRUE(after.error);
    EXPECT_EQ(after.error->code, BackendErrorCode::NotSignedIn);
}

TEST_F(EmbeddedBackendTest, EverythingWrittenSurvivesARestartOfTheStore) {
    // Declared outside the inner block because it must outlive the first backend. Leaving that
    // block destroys the backend, so the second one has to get everything from the database file.
    std::string playerId;
    {
        EmbeddedBackend backend(Settings());
        playerId = SignIn(backend, "keeper").playerId;
        // The answer is discarded, but waiting for it still matters: the removal below must come
        // after this write.
        Await<UpdateUserDataResult>([&](auto ok, auto err) {
            backend.UpdateUserData({{{"LOADOUT", "a;b"}, {"SECURITY_HASH", "0123"}, {"Gone", "x"}}, {}}, ok, err);
        });
        auto removed = Await<UpdateUserDataResult>([&](auto ok, auto err) { backend.UpdateUserData({{}, {"Gone"}}, ok, err); });
        ASSERT_TRUE(removed.result);
        // Each accepted update raises the version by one: the first write made it 1 and the
        // removal of "Gone" makes it 2.
        EXPECT_EQ(removed.result->dataVersion, 2u);
        Await<UpdateUserTitleDisplayNameResult>([&](auto ok, auto err) { backend.UpdateUserTitleDisplayName({"Wren"}, ok, err); });
        Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) { backend.AddUserVirtualCurrency({"CN", 40}, ok, err); });
        Await<UpdatePlayerStatisticsResult>([&](auto ok, auto err) { backend.UpdatePlayerStatistics({{{"Score", 7}}}, ok, err); });
        // Goes straight to the store, since segments are not something the client calls in this
        // test can change.
        backend.Store().AddToSegment(playerId, "demoSurvey");
    }
    EmbeddedBackend restarted(Settings());
    // Signing in with create set to false fails if the account was lost, instead of hiding the
    // loss behind a new player.
    EXPECT_EQ(SignIn(restarted, "keeper", false).playerId, playerId);
    auto data = Await<GetUserDataResult>([&](auto ok, auto err) { restarted.GetUserData({}, ok, err); });
    ASSERT_TRUE(data.result);
    // Compares the whole map, so it also proves that the removed key "Gone" did not come back
    // after the restart.
    EXPECT_EQ(data.result->data, (std::map<std::string, std::string>{{"LOADOUT", "a;b"}, {"SECURITY_HASH", "0123"}}));
    // A key list narrows the answer to the named keys; the empty list in the call before it
    // returned everything.
    auto some = Await<GetUserDataResult>([&](auto ok, auto err) { restarted.GetUserData({"", {"LOADOUT"}}, ok, err); });
    EXPECT_EQ(some.result->data.size(), 1u);
    auto profile = Await<GetPlayerProfileResult>([&](auto ok, auto err) { restarted.GetPlayerProfile({"", true}, ok, err); });
    ASSERT_TRUE(profile.result);
    EXPECT_EQ(profile.result->playerProfile.displayName.value_or(""), "Wren");
    // The name is stored, but a profile request that does not ask for it must leave it out.
    auto hidden = Await<GetPlayerProfileResult>([&](auto ok, auto err) { restarted.GetPlayerProfile({"", false}, ok, err); });
    EXPECT_FALSE(hidden.result->playerProfile.displayName);
    auto inventory = Await<GetUserInventoryResult>([&](auto ok, auto err) { restarted.GetUserInventory({}, ok, err); });
    // CN is 0 + 40. GM is still 5 and not 10, so starting balances are granted when the account is
    // created and not again at a later login.
    EXPECT_EQ(inventory.result->virtualCurrency, (std::map<std::string, std::int32_t>{{"CN", 40}, {"GM", 5}}));
    auto stats = Await<GetPlayerStatisticsResult>([&](auto ok, auto err) { restarted.GetPlayerStatistics({}, ok, err); });
    ASSERT_EQ(stats.result->statistics.size(), 1u);
    EXPECT_EQ(stats.result->statistics[0].value, 7);
    auto segments = Await<GetPlayerSegmentsResult>([&](auto ok, auto err) { restarted.GetPlayerSegments({}, ok, err); });
    ASSERT_EQ(segments.result->segments.size(), 1u);
    EXPECT_EQ(segments.result->segments[0].name, "demoSurvey");
    EXPECT_FALSE(segments.result->segments[0].id.empty());
}

TEST_F(EmbeddedBackendTest, DisplayNamesMustBeThreeToTwentyFiveCharacters) {
    EmbeddedBackend backend(Settings());
    SignIn(backend, "n");
    struct Case { std::string name; bool accepted; };
    // Tests both sides of each limit: 2 and 3 characters, 25 and 26. The last name is three
    // accented letters of two UTF-8 bytes each, so six bytes count as a valid three-character
    // name.
    for (const Case& c : {Case{"ab", false}, Case{"abc", true}, Case{std::string(25, 'x'), true},
                          Case{std::string(26, 'x'), false}, Case{"\xC3\xA9\xC3\xA9\xC3\xA9", true}}) {
        auto answer = Await<UpdateUserTitleDisplayNameResult>([&](auto ok, auto err) {
            backend.UpdateUserTitleDisplayName({c.name}, ok, err);
        });
        EXPECT_EQ(answer.result.has_value(), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(answer.error->code, BackendErrorCode::InvalidDisplayName);
        }
    }
}

TEST_F(EmbeddedBackendTest, CurrencyNeverGoesBelowZero) {
    EmbeddedBackend backend(Settings());
    SignIn(backend, "spender");
    // One call and its expected outcome. With error set, balance is not compared in the loop and
    // only records what the player should still own; the next successful step on that currency
    // shows that the refusal took nothing.
    struct Step { bool add; std::string code; std::int32_t amount; std::optional<BackendErrorCode> error; std::int32_t balance; };
    // The steps build on each other, so their order matters. CN goes 10, 7, refuses 8, then
    // reaches exactly 0, which is allowed. Negative amounts are refused in both directions, so
    // adding -5 cannot act as a subtraction. The last two rows fill the balance to the largest
    // 32-bit value and then try to add one more.
    const Step steps[] = {
        {true, "CN", 10, std::nullopt, 10},
        {false, "CN", 3, std::nullopt, 7},
        {false, "CN", 8, BackendErrorCode::InsufficientFunds, 7},
        {false, "CN", 7, std::nullopt, 0},
        {false, "CN", 1, BackendErrorCode::InsufficientFunds, 0},
        {true, "CN", -5, BackendErrorCode::InvalidParams, 0},
        {false, "CN", -5, BackendErrorCode::InvalidParams, 0},
        {false, "GM", 5, std::nullopt, 0},
        {true, "XX", 1, BackendErrorCode::UnknownVirtualCurrency, 0},
        {true, "CN", 2147483647, std::nullopt, 2147483647},
        {true, "CN", 1, BackendErrorCode::CurrencyOverflow, 2147483647},
    };
    for (const Step& step : steps) {
        auto answer = Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) {
            if (step.add) backend.AddUserVirtualCurrency({step.code, step.amount}, ok, err);
            else backend.SubtractUserVirtualCurrency({step.code, step.amount}, ok, err);
        });
        if (step.error) {
            // Fatal because the next line dereferences the error; the message names the step, as
            // the loop gives no other hint which row failed.
            ASSERT_TRUE(answer.error) << step.code << " " << step.amount;
            EXPECT_EQ(answer.error->code, *step.error);
        } else {
            ASSERT_TRUE(answer.result) << answer.error->ErrorReport();
            EXPECT_EQ(answer.result->balance, step.balance);
            EXPECT_EQ(answer.result->virtualCurrency, step.code);
        }
    }
    auto inventory = Await<GetUserInventoryResult>([&](auto ok, auto err) { backend.GetUserInventory({}, ok, err); });
    // The refused overflow left the balance at its maximum instead of wrapping to a negative
    // number.
    EXPECT_EQ(inventory.result->virtualCurrency.at("CN"), 2147483647);
    EXPECT_EQ(inventory.result->virtualCurrency.at("GM"), 0);
}

TEST_F(EmbeddedBackendTest, LeaderboardsRankByValueThenByWhoGotThereFirst) {
    std::vector<std::unique_ptr<EmbeddedBackend>> clients;
    // The order is part of the test: Ann and Cid both have 5, and Ann reports hers first, so she
    // must rank above Cid.
    const std::pair<const char*, int> scores[] = {{"Ann", 5}, {"Bob", 9}, {"Cid", 5}, {"Dee", 1}, {"Eve", 3}};
    for (auto [name, score] : scores) {
        // One backend holds one signed-in player, so five players need five clients. They meet on
        // one leaderboard because Settings() gives each the same database path.
        clients.push_back(std::make_unique<EmbeddedBackend>(Settings()));
        SignIn(*clients.back(), name);
        Await<UpdateUserTitleDisplayNameResult>([&](auto ok, auto err) { clients.back()->UpdateUserTitleDisplayName({name}, ok, err); });
        Await<UpdatePlayerStatisticsResult>([&](auto ok, auto err) { clients.back()->UpdatePlayerStatistics({{{"Score", score}}}, ok, err); });
    }
    // Index 3 follows the order of the scores array, in which Dee is the fourth entry.
    EmbeddedBackend& dee = *clients[3];
    // "Score" sums: Dee's 1 becomes 7.
    Await<UpdatePlayerStatisticsResult>([&](auto ok, auto err) { dee.UpdatePlayerStatistics({{{"Score", 6}}}, ok, err); });

    // Starts at position 0 and takes at most 4 entries, so Eve with 3 points, fifth of five, is
    // cut off.
    auto top = Await<GetLeaderboardResult>([&](auto ok, auto err) { dee.GetLeaderboard({"Score", 0, 4}, ok, err); });
    ASSERT_TRUE(top.result);
    std::vector<std::string> names;
    // Packs position, name and value into one string, so "1Dee7" means second place, Dee, 7
    // points, and a single comparison covers order and content.
    for (const auto& e : top.result->leaderboard) names.push_back(std::to_string(e.Position) + e.DisplayName + std::to_string(e.StatValue));
    EXPECT_EQ(names, (std::vector<std::string>{"0Bob9", "1Dee7", "2Ann5", "3Cid5"}));

    // Ten entries are requested from position 3, but only Cid and Eve remain. Positions count from
    // the top of the whole board, so the second entry on this page is 4 and not 1.
    auto page = Await<GetLeaderboardResult>([&](auto ok, auto err) { dee.GetLeaderboard({"Score", 3, 10}, ok, err); });
    ASSERT_EQ(page.result->leaderboard.size(), 2u);
    EXPECT_EQ(page.result->leaderboard[1].Position, 4);
    EXPECT_EQ(page.result->leaderboard[1].DisplayName, "Eve");

    // With room for one entry, the answer is the player's own row: Cid at position 3, behind Ann
    // on the tie.
    auto own = Await<GetLeaderboardAroundPlayerResult>([&](auto ok, auto err) { clients[2]->GetLeaderboardAroundPlayer({"Score", 1}, ok, err); });
    ASSERT_EQ(own.result->leaderboard.size(), 1u);
    EXPECT_EQ(own.result->leaderboard[0].Position, 3);
    EXPECT_EQ(own.result->leaderboard[0].DisplayName, "Cid");

    // Eve is last at position 4, so three rows centred on her would run past the end. The window
    // moves up instead and covers positions 2, 3 and 4.
    auto around = Await<GetLeaderboardAroundPlayerResult>([&](auto ok, auto err) { clients[4]->GetLeaderboardAroundPlayer({"Score", 3}, ok, err); });
    ASSERT_EQ(around.result->leaderboard.size(), 3u);
    EXPECT_EQ(around.result->leaderboard.front().Position, 2);

    EmbeddedBackend newcomer(Settings());
    SignIn(newcomer, "new");
    // A player without a score gets a successful, empty answer; callers must not expect an error
    // here.
    auto none = Await<GetLeaderboardAroundPlayerResult>([&](auto ok, auto err) { newcomer.GetLeaderboardAroundPlayer({"Score", 1}, ok, err); });
    ASSERT_TRUE(none.result);
    EXPECT_TRUE(none.result->leaderboard.empty());

    auto bad = Await<GetLeaderboardResult>([&](auto ok, auto err) { dee.GetLeaderboard({"Score", -1, 4}, ok, err); });
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->code, BackendErrorCode::InvalidParams);
}

TEST_F(EmbeddedBackendTest, ServerScriptsRunByNameWithArgumentsAndThePlayer) {
    EmbeddedBackend backend(Settings());
    std::string playerId = SignIn(backend, "scripter").playerId;
    // The script receives the caller's JSON and a context bound to the signed-in player, so it can
    // change segments and statistics without being told whose they are. A missing "tag" makes at()
    // throw, while a missing "Score" falls back to 0.
    backend.Scripts().Register("JoinSegment", [](const nlohmann::json& args, ServerScriptContext& context) {
        context.AddPlayerToSegment(args.at("tag").get<std::string>());
        context.UpdateStatistic("Score", args.value("Score", 0));
        return nlohmann::json{{"messageValue", "joined " + args.at("tag").get<std::string>()}, {"player", context.PlayerId()}};
    });
    // The return type must be spelled out: the body only throws, so the compiler would otherwise
    // deduce void, which does not convert to the JSON result a script has to return.
    backend.Scripts().Register("Broken", [](const nlohmann::json&, ServerScriptContext&) -> nlohmann::json {
        throw std::runtime_error("bad arguments");
    });

    auto ran = Await<ExecuteCloudScriptResult>([&](auto ok, auto err) {
        backend.ExecuteCloudScript({"JoinSegment", {{"tag", "demoSurvey"}, {"Score", 4}}, true}, ok, err);
    });
    ASSERT_TRUE(ran.result);
    EXPECT_EQ(ran.result->functionName, "JoinSegment");
    EXPECT_EQ(ran.result->functionResult.at("messageValue"), "joined demoSurvey");
    EXPECT_EQ(ran.result->functionResult.at("player"), playerId);
    // Looks in the store rather than at the answer, to show that the script's changes were really
    // saved for this player.
    EXPECT_EQ(backend.Store().GetStatistic(playerId, "Score"), 4);
    EXPECT_EQ(backend.Store().GetSegments(playerId).at(0).name, "demoSurvey");

    struct Case { const char* name; BackendErrorCode code; };
    // "Missing" was never registered, while "Broken" is found and throws. The exception must be
    // turned into an error answer and not escape into the caller.
    for (const Case& c : {Case{"Missing", BackendErrorCode::ScriptNotFound}, Case{"Broken", BackendErrorCode::ScriptError}}) {
        auto failed = Await<ExecuteCloudScriptResult>([&](auto ok, auto err) { backend.ExecuteCloudScript({c.name, {}, false}, ok, err); });
        ASSERT_TRUE(failed.error) << c.name;
        EXPECT_EQ(failed.error->code, c.code);
    }
}

TEST_F(EmbeddedBackendTest, TheTitleScriptsFeedTheLeaderboardAndTheSurveySegment) {
    EmbeddedBackend backend(Settings());
    std::string playerId = SignIn(backend, "killer").playerId;
    // Takes args by value because the request moves from them. The loop further down thereby keeps
    // its own copy intact for the failure message.
    auto run = [&](const char* name, nlohmann::json args) {
        return Await<ExecuteCloudScriptResult>(
            [&](auto ok, auto err) { backend.ExecuteCloudScript({name, std::move(args), true}, ok, err); });
    };

    // Kills of each match add up on the "Score" board.
    ASSERT_TRUE(run("UpdatePlayerStats", {{"Score", 3}}).result);
    // The answer carries the new total, 3 + 4 = 7, and not the amount just sent.
    auto second = run("UpdatePlayerStats", {{"Score", 4}});
    ASSERT_TRUE(second.result);
    EXPECT_EQ(second.result->functionResult.at("Score"), 7);
    auto board = Await<GetLeaderboardAroundPlayerResult>(
        [&](auto ok, auto err) { backend.GetLeaderboardAroundPlayer({"Score", 1}, ok, err); });
    ASSERT_TRUE(board.result);
    ASSERT_EQ(board.result->leaderboard.size(), 1u);
    EXPECT_EQ(board.result->leaderboard[0].StatValue, 7);

    auto survey = run("CompleteDemoSurvey", {{"tag", "demoSurvey"}});
    ASSERT_TRUE(survey.result);
    EXPECT_TRUE(survey.result->functionResult.at("messageValue").is_string());
    auto segments = Await<GetPlayerSegmentsResult>(
        [&](auto ok, auto err) { backend.GetPlayerSegments({}, ok, err); });
    ASSERT_TRUE(segments.result);
    ASSERT_EQ(segments.result->segments.size(), 1u);
    EXPECT_EQ(segments.result->segments[0].name, "demoSurvey");

    // Malformed arguments fail the call and change nothing.
    for (const auto& [name, args] : std::vector<std::pair<const char*, nlohmann::json>>{
             {"UpdatePlayerStats", nlohmann::json::object()},
             {"UpdatePlayerStats", {{"Score", "lots"}}},
             {"UpdatePlayerStats", {{"Score", 5000000000LL}}},
             {"CompleteDemoSurvey", {{"tag", ""}}},
             {"CompleteDemoSurvey", nlohmann::json::array()}}) {
        // The cases are a missing score, text in place of a number, a number above the 32-bit
        // maximum of 2147483647, an empty tag, and an array where an object is expected. Each must
        // end as a script error rather than being converted or cut to fit.
        auto failed = run(name, args);
        ASSERT_TRUE(failed.error) << name << " " << args.dump();
        EXPECT_EQ(failed.error->code, BackendErrorCode::ScriptError);
    }
    // Both values are the ones from before the loop, so no failed call got as far as a partial
    // write.
    EXPECT_EQ(backend.Store().GetStatistic(playerId, "Score"), 7);
    EXPECT_EQ(backend.Store().GetSegments(playerId).size(), 1u);
}

TEST_F(EmbeddedBackendTest, TitleDataComesFromItsFileAndAMalformedFileKeepsTheStoredOne) {
    {
        // This first backend reads the valid file and leaves a copy of the title data in the
        // store, which the second half of the test falls back on.
        EmbeddedBackend backend(Settings());
        SignIn(backend, "reader");
        auto title = Await<GetTitleDataResult>([&](auto ok, auto err) { backend.GetTitleData({}, ok, err); });
        EXPECT_EQ(title.result->data, (std::map<std::string, std::string>{{"APP_VERSION", "1.2.0"}, {"PRIVACY_POLICY_REVISION", "3"}}));
    }
    // Opening the stream truncates the file, so the valid content is gone from disk and only the
    // stored copy can supply it.
    std::ofstream(folder.File("title.json")) << "{ not json";
    // Must exist before the backend does, because the title file is read, and the complaint
    // logged, during construction.
    engine::LogCapture capture;
    EmbeddedBackend backend(Settings());
    EXPECT_TRUE(capture.Contains("title data file"));
    SignIn(backend, "reader", false);
    auto title = Await<GetTitleDataResult>([&](auto ok, auto err) { backend.GetTitleData({{"APP_VERSION"}}, ok, err); });
    EXPECT_EQ(title.result->data, (std::map<std::string, std::string>{{"APP_VERSION", "1.2.0"}}));
}

// Runs on the content in the source tree instead of test data, so an edit to the shipped title or
// catalog file that breaks loading shows up here.
TEST_F(EmbeddedBackendTest, ShippedTitleDataAndCatalogLoad) {
    EmbeddedBackendSettings settings;
    settings.databasePath = folder.File("shipped.sqlite");
    settings.titleDataPath = std::string(WRENFALL_SOURCE_CONTENT_DIR) + "/backend/title.json";
    // Fatal, since the at() lookups below would throw on a catalog that did not load.
    ASSERT_TRUE(settings.LoadCatalog(std::string(WRENFALL_SOURCE_CONTENT_DIR) + "/backend/catalog.json"));
    EXPECT_EQ(settings.matchmakingQueues.at("Test_Queue"), 2);
    EXPECT_TRUE(settings.virtualCurrencies.count("CN") && settings.virtualCurrencies.count("GM"));
    // Uses the store directly, which needs no signed-in player to read title data.
    BackendStore store(settings);
    auto title = store.GetTitleData({});
    for (const char* key : {"PRIVACY_POLICY_REVISION", "PRIVACY_POLICY_CONTENT", "APP_VERSION"}) EXPECT_TRUE(title.count(key)) << key;
    // Title data values are strings; this one has to begin with a number so that it can be parsed
    // as a revision.
    EXPECT_NO_THROW(std::stoi(title.at("PRIVACY_POLICY_REVISION")));

    // "Average" is not an accepted aggregation. A refused catalog must leave the settings from the
    // previous load in place, so "Score" is still summed afterwards.
    std::ofstream(folder.File("bad-catalog.json")) << R"({"statistics": {"Score": "Average"}})";
    engine::LogCapture capture;
    EXPECT_FALSE(settings.LoadCatalog(folder.File("bad-catalog.json")));
    EXPECT_EQ(settings.statistics.at("Score"), StatisticAggregation::Sum);
    EXPECT_TRUE(capture.Contains("malformed"));
}

TEST_F(EmbeddedBackendTest, ACorruptStoreIsMovedAsideAndAFreshOneCreated) {
    // A block of equal bytes lacks the header that every SQLite database starts with, so it cannot
    // be opened as one.
    const std::string garbage(4096, '\x5a');
    std::ofstream(folder.File("backend.sqlite"), std::ios::binary) << garbage;
    engine::LogCapture capture;
    EmbeddedBackend backend(Settings());
    const std::string moved = backend.Store().MovedAsidePath();
    // A path is reported only if a file was moved; the checks below need it to open the kept copy.
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(capture.Contains("moved it aside to " + moved));
    std::ifstream kept(moved, std::ios::binary);
    // The parentheses around the first iterator are required: without them the line would be
    // parsed as a function declaration. Comparing the full content shows that the damaged file was
    // moved byte for byte.
    std::string keptBytes((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(keptBytes, garbage);
    EXPECT_TRUE(SignIn(backend, "fresh").newlyCreated);
}

TEST_F(EmbeddedBackendTest, AStoreFromANewerBuildIsKeptAsideNotOverwritten) {
    {
        // Builds the file with plain SQLite calls and closes it before the backend opens the same
        // path.
        sqlite3* db = nullptr;
        sqlite3_open(folder.File("backend.sqlite").c_str(), &db);
        // SQLite leaves user_version to the application, and the store compares it with the schema
        // it knows. The database itself is valid, so only the number 99 leads to it being set
        // aside.
        sqlite3_exec(db, "CREATE TABLE future (x); PRAGMA user_version = 99;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    engine::LogCapture capture;
    EmbeddedBackend backend(Settings());
    EXPECT_FALSE(backend.Store().MovedAsidePath().empty());
    EXPECT_TRUE(capture.Contains("newer than this build"));
    // An account can be created at once, so the replacement store is fully set up and not merely
    // an empty file.
    EXPECT_TRUE(SignIn(backend, "fresh").newlyCreated);
}

TEST_F(EmbeddedBackendTest, AnUnusablePathFallsBackToMemoryWithoutCrashing) {
    auto settings = Settings();
    // A regular file used as a parent folder makes it impossible to create the database there,
    // whatever permissions the test runs with.
    std::ofstream(folder.File("not-a-folder")) << "x";
    settings.databasePath = folder.File("not-a-folder") + "/backend.sqlite";
    engine::LogCapture capture;
    EmbeddedBackend backend(settings);
    EXPECT_TRUE(capture.Contains("in-memory store"));
    // Sign-in works as usual on the fallback, but this store lasts no longer than the process.
    EXPECT_TRUE(SignIn(backend, "memory").newlyCreated);
}

} // namespace

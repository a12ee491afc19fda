/*
 * Exercises the sign-in, advert, analytics, embedded backend, realtime database and path-finding
 * services through their public calls. Many of these calls answer later: the callback waits on
 * engine::MainThread and fires in RunPending, so tests often check for silence before it and for
 * the answer after it. Adverts also need Update to move their own clock through loading and
 * playing. The fixture empties the shared queue around each test and supplies a fresh folder for
 * the services that write files.
 */
#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "platform/ads/AdvertService.hpp"
#include "platform/analytics/AnalyticsService.hpp"
#include "platform/backend/EmbeddedBackend.hpp"
#include "platform/pathfinding/PathFinder.hpp"
#include "platform/realtimedb/RealtimeDatabase.hpp"
#include "platform/signin/DeviceId.hpp"
#include "platform/signin/GamesServiceSignIn.hpp"
#include "platform/signin/SocialNetworkSignIn.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

using namespace platform;

namespace {

class SdkTest : public ::testing::Test {
protected:
    // The queue is static state shared by the whole process. A callback left over from another
    // test would hold references to locals that no longer exist, so it is dropped here and again
    // in TearDown.
    void SetUp() override {
        engine::MainThread::Clear();
        engine::Debug::SetEchoToStderr(false);
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("wrenfall-sdk-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        engine::MainThread::Clear();
        // With an error_code, remove_all reports failure without throwing, so a file that cannot
        // be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

TEST_F(SdkTest, SocialNetworkSignInGivesAStableTokenOrFailsOrCancels) {
    SocialNetworkSignIn social;
    bool initialised = false;
    social.Init([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    engine::MainThread::RunPending();
    EXPECT_TRUE(initialised);

    struct Case { SignInOutcome outcome; bool token; bool cancelled; };
    // Success brings a token and no error text. Failure and cancelling both bring error text and
    // no token, and only cancelling sets the cancelled flag.
    for (const Case& c : {Case{SignInOutcome::Succeed, true, false}, Case{SignInOutcome::Fail, false, false},
                          Case{SignInOutcome::Cancel, false, true}}) {
        social.outcome = c.outcome;
        // Declared inside the loop so that the answer from the previous case cannot pass for this
        // one.
        std::optional<SocialNetworkLoginResult> result;
        social.LogInWithReadPermissions({}, [&](const SocialNetworkLoginResult& r) { result = r; });
        EXPECT_FALSE(result);
        engine::MainThread::RunPending();
        ASSERT_TRUE(result);
        EXPECT_EQ(!result->accessToken.empty(), c.token);
        EXPECT_EQ(result->error.empty(), c.token);
        EXPECT_EQ(result->cancelled, c.cancelled);
        if (c.token) {
            EXPECT_EQ(result->accessToken, SocialNetworkSignIn::TokenFor("local-player"));
        }
        // The raw result must not carry the token under any of the three outcomes.
        EXPECT_EQ(result->rawResult.find(SocialNetworkSignIn::TokenFor("local-player")), std::string::npos);
    }
    EXPECT_NE(SocialNetworkSignIn::TokenFor("a"), SocialNetworkSignIn::TokenFor("b"));
}

TEST_F(SdkTest, GamesServiceSignInHandsOutAnAuthCodeOnlyWhenAuthenticated) {
    GamesServiceSignIn games;
    games.Initialize({{"profile"}, true, false});
    games.Activate();
    std::optional<bool> success;
    games.outcome = SignInOutcome::Fail;
    games.Authenticate([&](bool ok) { success = ok; });
    engine::MainThread::RunPending();
    // Comparing the optional with false also catches a callback that never ran, because an empty
    // optional is not equal to false.
    EXPECT_EQ(success, false);
    EXPECT_TRUE(games.GetServerAuthCode().empty());

    // The same object is used again, so an earlier failure must not block a later success.
    games.outcome = SignInOutcome::Succeed;
    games.Authenticate([&](bool ok) { success = ok; });
    engine::MainThread::RunPending();
    EXPECT_EQ(success, true);
    EXPECT_EQ(games.GetServerAuthCode(), GamesServiceSignIn::ServerAuthCodeFor("local-player"));
    games.SignOut();
    EXPECT_TRUE(games.GetServerAuthCode().empty());
    EXPECT_EQ(games.CallLog().front(), "Initialize");
}

TEST_F(SdkTest, NoTicketTokenOrAuthCodeReachesTheLog) {
    // Capturing starts before the services exist, so whatever they log from construction onwards
    // is searched too.
    engine::LogCapture capture;
    SocialNetworkSignIn social;
    GamesServiceSignIn games;
    games.Initialize({{"profile"}, true, false});
    games.SetDebugLogEnabled(true);
    social.Init(nullptr);
    std::string token, code;
    social.LogInWithReadPermissions({}, [&](const SocialNetworkLoginResult& r) { token = r.accessToken; });
    games.Authenticate(nullptr);
    engine::MainThread::RunPending();
    // The code is there only once authentication has finished, so it is read after RunPending. The
    // null callback above means this getter is the only way to obtain it.
    code = games.GetServerAuthCode();

    EmbeddedBackendSettings settings;
    settings.databasePath = (folder / "backend.sqlite").string();
    EmbeddedBackend backend(settings);
    std::vector<std::string> tickets;
    auto keep = [&](const LoginResult& r) { tickets.push_back(r.sessionTicket); };
    backend.LoginWithSocialNetwork({"", token, true, {}}, keep, nullptr);
    backend.LoginWithGamesService({"", code, true, {}}, keep, nullptr);
    backend.LoginWithSocialNetwork({"", token, false, {}}, keep, nullptr);
    engine::MainThread::RunPending();
    // The loop below indexes tickets 0 to 2, so the test must stop here if a login went
    // unanswered.
    ASSERT_EQ(tickets.size(), 3u);
    // A missing token or code would make the search below prove nothing.
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(code.empty());
    for (const auto& secret : {token, code, tickets[0], tickets[1], tickets[2]}) {
        EXPECT_FALSE(capture.Contains(secret));
    }
}

TEST_F(SdkTest, DeviceIdIsMadeOnceAndRemadeWhenItsFileIsDamaged) {
    // Each Get goes through a new DeviceId object, so an equal id must come from the file in the
    // folder and not from memory.
    std::string first = DeviceId(folder.string()).Get();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DeviceId(folder.string()).Get(), first);
    // The temporary stream truncates the file and closes it at the end of this statement, so the
    // damage is on disk before the next Get.
    std::ofstream(folder / DeviceId::FileName) << "garbage";
    engine::LogCapture capture;
    std::string remade = DeviceId(folder.string()).Get();
    EXPECT_NE(remade, first);
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_TRUE(capture.Contains("unreadable"));
    // The replacement id has to be saved as well, or this fresh object would produce yet another
    // one.
    EXPECT_EQ(DeviceId(folder.string()).Get(), remade);
}

TEST_F(SdkTest, RewardedAdvertCachesShowsAndCompletesOrIsSkipped) {
    AdvertService ads;
    // All listeners append to one list, so comparing it checks the order of events as well as
    // their presence.
    std::vector<std::string> events;
    ads.didInitialize.Add([&](bool ok) { events.push_back(ok ? "init" : "init failed"); });
    ads.willDisplayVideo.Add([&](const std::string& l) { events.push_back("will " + l); });
    ads.didCompleteRewardedVideo.Add([&](const std::string& l, int reward) { events.push_back("complete " + l + " " + std::to_string(reward)); });
    ads.didCloseRewardedVideo.Add([&](const std::string& l) { events.push_back("close " + l); });
    ads.didDismissRewardedVideo.Add([&](const std::string& l) { events.push_back("dismiss " + l); });
    ads.didFailToDisplay.Add([&](const std::string& l) { events.push_back("fail " + l); });

    ads.SetAutoCacheAds(true);
    ads.Initialize();
    engine::MainThread::RunPending();
    ads.CacheRewardedVideo("Main Menu");
    EXPECT_FALSE(ads.HasRewardedVideo("Main Menu"));
    // Loading takes simulated time: nothing is cached right after the request, and 0.6 seconds is
    // enough to finish.
    ads.Update(0.6f);
    EXPECT_TRUE(ads.HasRewardedVideo("Main Menu"));

    ads.ShowRewardedVideo("Main Menu");
    // Showing uses up the cached advert immediately, before any callback has run.
    EXPECT_FALSE(ads.HasRewardedVideo("Main Menu"));
    engine::MainThread::RunPending();
    // The advert is still showing after 2 seconds and has finished after 3, with the reward
    // reported before the close.
    ads.Update(2.0f);
    engine::MainThread::RunPending();
    EXPECT_TRUE(ads.IsShowing());
    ads.Update(1.0f);
    engine::MainThread::RunPending();
    EXPECT_EQ(events, (std::vector<std::string>{"init", "will Main Menu", "complete Main Menu 1", "close Main Menu"}));

    // Automatic caching brought a new one; this one is skipped.
    ads.Update(0.6f);
    ASSERT_TRUE(ads.HasRewardedVideo("Main Menu"));
    events.clear();
    ads.outcome = AdvertOutcome::Skip;
    ads.ShowRewardedVideo("Main Menu");
    ads.Update(3.0f);
    engine::MainThread::RunPending();
    // A skipped advert reports a dismissal in place of completion and close, so no reward is
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"will Main Menu", "dismiss Main Menu"}));
}

TEST_F(SdkTest, AdvertsFailWithoutCacheOrByTheSettingAndListenersComeOffById) {
    AdvertService ads;
    std::vector<std::string> events;
    // Add returns an id, which Remove needs later to detach exactly this listener.
    int closed = ads.didCloseInterstitial.Add([&](const std::string& l) { events.push_back("close " + l); });
    ads.didFailToDisplay.Add([&](const std::string& l) { events.push_back("fail " + l); });
    ads.Initialize();
    // The first failure comes from showing with nothing cached. The second, further down, has an
    // advert cached but is forced by the outcome setting.
    ads.ShowInterstitial("Game Over");
    engine::MainThread::RunPending();
    ads.CacheInterstitial("Game Over");
    ads.Update(1.0f);
    ads.outcome = AdvertOutcome::Fail;
    ads.ShowInterstitial("Game Over");
    engine::MainThread::RunPending();
    EXPECT_EQ(events, (std::vector<std::string>{"fail Game Over", "fail Game Over"}));
    EXPECT_FALSE(ads.HasInterstitial("Game Over"));

    ads.outcome = AdvertOutcome::Complete;
    ads.CacheInterstitial("Game Over");
    ads.Update(1.0f);
    ads.didCloseInterstitial.Remove(closed);
    ads.ShowInterstitial("Game Over");
    ads.Update(5.0f);
    engine::MainThread::RunPending();
    // The two entries are the earlier failures. The advert now plays to its end, but its close
    // listener is gone and nothing is added.
    EXPECT_EQ(events.size(), 2u);

    ads.AddDataUseConsent(DataUseConsent::GdprBehavioral);
    EXPECT_EQ(ads.Consents(), std::vector<DataUseConsent>{DataUseConsent::GdprBehavioral});

    AdvertService failing;
    failing.initialiseSucceeds = false;
    std::optional<bool> ok;
    failing.didInitialize.Add([&](bool v) { ok = v; });
    failing.Initialize();
    engine::MainThread::RunPending();
    EXPECT_EQ(ok, false);
    // After a failed initialisation a cache request yields no advert, however long Update runs.
    failing.CacheRewardedVideo("Main Menu");
    failing.Update(5.0f);
    EXPECT_FALSE(failing.HasRewardedVideo("Main Menu"));
}

TEST_F(SdkTest, AnalyticsAppendsOneJsonLinePerEventAndRefusesBadData) {
    // The fixture makes only the outer folder, so the service has to create the analytics
    // subfolder itself.
    std::string path = (folder / "analytics" / "events.jsonl").string();
    AnalyticsService analytics(path);
    EXPECT_EQ(analytics.CustomEvent("LevelDied", {{"Level", 3}, {"Position", 2}}), AnalyticsResult::Ok);
    EXPECT_EQ(analytics.CustomEvent("CoinsPerLevel", {{"Level", 3}, {"Coins", 12.5f}}), AnalyticsResult::Ok);
    EXPECT_EQ(analytics.CustomEvent("", {}), AnalyticsResult::InvalidData);
    // JSON has no way to write NaN, so the event is refused instead of leaving a line that cannot
    // be parsed.
    EXPECT_EQ(analytics.CustomEvent("DamageFromEnemy", {{"Damage", std::nanf("")}}), AnalyticsResult::InvalidData);
    analytics.enabled = false;
    EXPECT_EQ(analytics.CustomEvent("LevelComplete", {}), AnalyticsResult::AnalyticsDisabled);
    EXPECT_EQ(AnalyticsService::ResultName(AnalyticsResult::InvalidData), "InvalidData");

    // The service is still alive here, so its lines must already have reached the file when
    // CustomEvent returned.
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "LevelDied");
    EXPECT_EQ(lines[0]["parameters"]["Position"], 2);
    EXPECT_FLOAT_EQ(lines[1]["parameters"]["Coins"].get<float>(), 12.5f);
    // Refused and disabled events are logged as calls too: two written, two invalid and one
    // disabled make five, against two lines in the file.
    EXPECT_EQ(analytics.CallLog().size(), 5u);

    // This path uses the existing events.jsonl file as if it were a directory, so it cannot be
    // opened for writing.
    AnalyticsService unwritable((folder / "analytics" / "events.jsonl" / "x").string());
    engine::LogCapture capture;
    EXPECT_EQ(unwritable.CustomEvent("LevelComplete", {}), AnalyticsResult::WriteFailed);
    EXPECT_TRUE(capture.Contains("cannot write"));
}

TEST_F(SdkTest, RealtimeDatabaseReportsAddedChildrenAndFailsBadWrites) {
    RealtimeDatabase db;
    std::vector<std::string> added;
    std::vector<std::string> results;
    auto done = [&](const DatabaseTaskResult& r) { results.push_back(r.error ? r.error->message : "ok"); };
    std::string early = db.Push("messages");
    db.SetRawJsonValue("messages/" + early, R"({"sender":"Ann","text":"hi"})", done);
    // The listener is added after the write was requested but before the queue runs, and must
    // still report that child exactly once.
    int listener = db.AddChildAddedListener("messages", [&](const ChildAddedEvent& e) {
        added.push_back(e.key + " " + nlohmann::json::parse(e.rawJsonValue).at("text").get<std::string>());
    });
    EXPECT_TRUE(added.empty());
    engine::MainThread::RunPending();
    EXPECT_EQ(added, std::vector<std::string>{early + " hi"});

    std::string later = db.Push("messages");
    // Keys from Push sort in the order they were made, so plain string comparison gives message
    // order.
    EXPECT_LT(early, later);
    db.SetRawJsonValue("messages/" + later, R"({"sender":"Bob","text":"yo"})", done);
    // Changing a value below an existing child is no new child, so the listener stays quiet.
    db.SetRawJsonValue("messages/" + later + "/text", R"("edited")", done);
    db.SetRawJsonValue("messages/" + later, "{broken", done);
    db.SetRawJsonValue("messages/bad.key", "1", done);
    engine::MainThread::RunPending();
    EXPECT_EQ(added, (std::vector<std::string>{early + " hi", later + " yo"}));
    ASSERT_EQ(results.size(), 5u);
    // Results arrive in request order: indexes 0 to 2 are the good writes, 3 the broken JSON and 4
    // the key with a dot. Calling rfind with position 0 tests for a prefix.
    EXPECT_EQ(results[3].rfind("Invalid JSON", 0), 0u);
    EXPECT_EQ(results[4].rfind("Invalid path", 0), 0u);
    // The broken write to the parent left the edited text in place. Values come back as raw JSON,
    // so a string keeps its quotes.
    EXPECT_EQ(db.GetRawJsonValue("messages/" + later + "/text"), "\"edited\"");

    std::vector<std::optional<std::string>> values;
    db.AddValueListener("messages/" + early, [&](const std::optional<std::string>& v) { values.push_back(v); });
    db.SetRawJsonValue("messages/" + early, "", done);
    // Removed before the queue runs, so the third message goes unreported and the count of added
    // children stays at two.
    db.RemoveChildAddedListener("messages", listener);
    std::string third = db.Push("messages");
    db.SetRawJsonValue("messages/" + third, R"({"sender":"C","text":"c"})", done);
    engine::MainThread::RunPending();
    EXPECT_EQ(added.size(), 2u);
    // Adding the listener and the write after it lead to one call between them, and that call
    // carries no value.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FALSE(values[0]);
    EXPECT_FALSE(db.GetRawJsonValue("messages/" + early));
}

TEST_F(SdkTest, PathFinderGoesAroundObstaclesAndReportsErrors) {
    PathFinder finder;
    // The box runs from x 4 to 6 and y -3 to 3, squarely across the straight line from start to
    // goal.
    finder.SetObstacleSource([] { return std::vector<ObstacleBox>{{4, -3, 6, 3}}; });
    EXPECT_TRUE(finder.IsDone());
    std::optional<Path> path;
    finder.StartPath({0, 0, 0}, {10, 0, 0}, [&](const Path& p) { path = p; });
    EXPECT_FALSE(finder.IsDone());
    EXPECT_FALSE(path);
    engine::MainThread::RunPending();
    EXPECT_TRUE(finder.IsDone());
    ASSERT_TRUE(path);
    ASSERT_FALSE(path->error) << path->errorMessage;
    // A straight path would have two points, so going round the wall needs at least one more.
    ASSERT_GE(path->vectorPath.size(), 3u);
    EXPECT_FLOAT_EQ(path->vectorPath.front().x, 0);
    EXPECT_FLOAT_EQ(path->vectorPath.back().x, 10);
    for (const PathPoint& p : path->vectorPath) {
        // Waypoints must keep half a unit clear of the box: 4 - 0.5 gives 3.5, 6 + 0.5 gives 6.5,
        // and 3 + 0.5 gives 3.5.
        EXPECT_FALSE(p.x > 3.5f && p.x < 6.5f && std::abs(p.y) < 3.5f) << p.x << "," << p.y;
    }
    for (size_t i = 0; i + 1 < path->vectorPath.size(); ++i) {
        // Every leg between waypoints stays clear of the wall.
        const PathPoint& a = path->vectorPath[i];
        const PathPoint& b = path->vectorPath[i + 1];
        for (float t = 0; t <= 1; t += 0.05f) {
            float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            EXPECT_FALSE(x > 4 && x < 6 && y > -3 && y < 3) << "leg " << i;
        }
    }

    // The start lies inside the box, so no path can begin there.
    Path inside = finder.FindPath({5, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(inside.error);
    // This wall reaches 20 units to either side of the route, and the finder is expected to report
    // an error, not a detour round its ends.
    finder.SetObstacleSource([] { return std::vector<ObstacleBox>{{-20, -1, 20, 1}}; });
    Path walled = finder.FindPath({0, -5, 0}, {0, 5, 0});
    EXPECT_TRUE(walled.error);

    // A newer request replaces one still pending.
    int answered = 0;
    finder.SetObstacleSource(nullptr);
    finder.StartPath({0, 0, 0}, {1, 1, 0}, [&](const Path&) { answered += 1; });
    finder.StartPath({0, 0, 0}, {2, 2, 0}, [&](const Path&) { answered += 10; });
    engine::MainThread::RunPending();
    // The different increments show who answered: 10 means only the second request, while 1 or 11
    // would mean the first one ran.
    EXPECT_EQ(answered, 10);
    EXPECT_EQ(finder.CallLog().size(), 3u);
}

} // namespace

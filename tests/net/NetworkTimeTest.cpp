// The match clock on an injected UTC clock: the stamp schedule, the choice
// of sample and its truncations, the start countdown and match timer texts,
// the frame the clock is set, and the silence that returns to the menu,
// also for a server that answers too few stamps to synchronise.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "NetFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkTime.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/Tags.hpp"
#include "support/StandInGameServer.hpp"
#include "support/TempFolder.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace net_test;

namespace {

// The match HUD's parts the clock writes: its texts, the ready and time-up panels and the error panel.
struct ClockHud {
    NetworkingUIManager* manager = nullptr;
    engine::Text* ping = nullptr;
    engine::Text* startCountdown = nullptr;
    engine::Text* timer = nullptr;
    engine::GameObject* readyPanel = nullptr;
    engine::GameObject* timeIsUp = nullptr;
    MultiplayerErrorPanel* error = nullptr;
};

// Builds the HUD under the given parent, so that keeping the parent across a scene load keeps all
// the parts.
ClockHud MakeHud(engine::GameObject& parent) {
    ClockHud hud;
    auto child = [&](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform->SetParent(parent.transform);
        return object;
    };
    auto label = [&](const char* name) { return child(name)->AddComponent<engine::Text>(); };
    hud.ping = label("Ping");
    hud.startCountdown = label("Start");
    hud.timer = label("Timer");
    hud.readyPanel = child("Ready");
    hud.timeIsUp = child("TimeIsUp");
    engine::GameObject* errorObject = child("Error");
    hud.error = errorObject->AddComponent<MultiplayerErrorPanel>();
    hud.error->mainbodyUpperText = label("Upper");
    hud.error->mainbodyLowerText = label("Lower");
    engine::GameObject* managerObject = child("HUD");
    // Inactive while its fields are filled, so that the component starts up with its texts and
    // panels in place once it is activated.
    managerObject->SetActive(false);
    hud.manager = managerObject->AddComponent<NetworkingUIManager>();
    hud.manager->pingDisplaytext = hud.ping;
    hud.manager->gameStartCountDownText = hud.startCountdown;
    hud.manager->gameEndCountdownText = hud.timer;
    hud.manager->MatchesPlayerReadyStatePanel_1V1 = hud.readyPanel;
    hud.manager->timeIsUpPanel = hud.timeIsUp;
    hud.manager->multiplayerErrorPanel = hud.error;
    managerObject->SetActive(true);
    return hud;
}

// The starting UTC time in milliseconds, a whole number, so that fractions appear just where a
// test adds them.
constexpr double Now = 1.7e12;

class NetworkTimeTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // A menu scene of our own, so returning to it is seen without the real menu.
        std::filesystem::create_directories(content.Path() / "scenes");
        // An empty scene is enough, as the tests only ask whether a scene of this name is loaded.
        std::ofstream(content.Path() / "scenes" / "FinalMainMenu.json") << R"({"roots": []})";
        engine::DataFolder::SetContentPath(content.Path());
        // Reads the member on each call, so a test moves UTC by assigning to now. Frames do not
        // move it; they advance the synchronised server clock instead.
        NetworkTime::SetUtcClock([this] { return now; });
        // The doubles outlive the match scene, which returning to the menu closes.
        engine::GameObject* match = Create("Match");
        World().DontDestroyOnLoad(match);
        hud = MakeHud(*match);
        coordinator = match->AddComponent<ClientGameManager>();
        // Unlike the match object, the clock is not kept across scene loads, so it can be gone
        // after the return to the menu.
        clock = Create("NetworkTime")->AddComponent<NetworkTime>();
        Step();
    }

    // Five replies whose latencies are given, the server `ahead` ms in front.
    void Sync(const std::vector<int>& latencies, double ahead = 2000.0) {
        // A client stamp of twice the latency ago gives that latency as half the round trip. The
        // offset becomes ahead plus latency: 2000 and 25 make 2025.
        for (int latency : latencies) clock->CalculateTimeDelta(now - 2.0 * latency, now + ahead);
    }
    bool ReturnedToMenu() const { return engine::SceneManager::GetSceneByName("FinalMainMenu") != nullptr; }

    support::TempFolder content;
    double now = Now;
    ClockHud hud;
    ClientGameManager* coordinator = nullptr;
    engine::Ref<NetworkTime> clock;
};

} // namespace

TEST_F(NetworkTimeTest, StampsGoInABurstOfFiveThenEveryTenAndAHalfSeconds) {
    // Without a connection each stamp is a logged send that did not happen, at its time.
    clock->StartTimeSyncProcess();
    const float start = engine::Time::time;
    std::vector<float> sent;
    while (engine::Time::time - start < 23.0f) {
        Step(1, 0.05f);
        // Catches up with the log one entry at a time, so two stamps in one frame would both be
        // recorded, with the same time.
        while (static_cast<int>(sent.size()) < CountLog("No GlobalClientManager to send the clock stamp through"))
            sent.push_back(engine::Time::time - start);
    }
    // The first stamp goes after 0.5 s and the next ones 0.2 s apart up to 1.5 s. From there the
    // gap is 10.5 s: 1.5 + 10.5 = 12.0 and 12.0 + 10.5 = 22.5. The loop stops at 23 s, well before
    // another could follow.
    const std::vector<float> expected = {0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.5f, 12.0f, 22.5f};
    ASSERT_EQ(sent.size(), expected.size());
    // The tolerance is a little over half of a 0.05 s frame, as a stamp can only go out on a
    // frame.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(sent[i], expected[i], 0.026f) << i;
}

TEST_F(NetworkTimeTest, TheLowestLatencyOfFiveSamplesFixesTheOffset) {
    // The lowest value, 25, appears at index 1 and index 2. The earlier one wins, and the offset
    // is 2000 + 25.
    Sync({40, 25, 25, 60, 30});
    EXPECT_TRUE(clock->didClockSyncedWithServer);
    EXPECT_EQ(CountLog("lowest latency index is 1"), 1);
    EXPECT_EQ(clock->serverClock, Now + 2025.0);
    // Later replies refresh the latency and ping only.
    now += 1000.0;
    // A round trip of 10 ms gives latency 5. The server time is far off on purpose: had it been
    // used, the clock would have jumped.
    clock->CalculateTimeDelta(now - 10.0, now + 9000.0);
    EXPECT_EQ(clock->latency, 5);
    EXPECT_EQ(hud.ping->text, "5");
    EXPECT_EQ(clock->serverClock, Now + 2025.0);
}

TEST_F(NetworkTimeTest, RoundTripsAndOffsetsAreWholeMilliseconds) {
    struct Case {
        double nowFraction;
        double clientAgo;
        double serverAhead;
        int roundTrip;
        int latency;
        int offset;
    };
    // Each step is cut to whole milliseconds. A trip of 999.5 becomes 999, its half 499, and 0.75
    // ahead counts as 0, so the offset is 499; without the cuts it would come to 500.5. In the
    // fourth case the current time loses its 0.9 first, which leaves 999.1 and so 999.
    const std::vector<Case> cases = {
        {0.0, 1000.0, 0.0, 1000, 500, 500}, {0.0, 999.0, 0.0, 999, 499, 499},    {0.0, 999.5, 0.75, 999, 499, 499},
        {0.9, 1000.0, 0.0, 999, 499, 499},  {0.0, 100.0, 2000.0, 100, 50, 2050},
    };
    for (const Case& c : cases) {
        // Puts the clock back to waiting for its first sample, so each case lands in slot 0.
        // Without this the samples would pile up and the fifth would synchronise the clock.
        clock->didClockSyncedWithServer = false;
        clock->latenciesAndTimeDeltasArrayCounter = 0;
        now = Now + c.nowFraction;
        clock->CalculateTimeDelta(now - c.clientAgo, now + c.serverAhead);
        EXPECT_EQ(clock->roundTrip, c.roundTrip) << c.clientAgo;
        EXPECT_EQ(clock->latency, c.latency) << c.clientAgo;
        EXPECT_EQ(clock->timeDeltasArray[0], c.offset) << c.clientAgo;
    }
}

TEST_F(NetworkTimeTest, TheClockIsNotAdvancedOnTheFrameItWasSet) {
    Sync({50, 50, 50, 50, 50});
    const double set = clock->serverClock;
    // The clock was set between frames, so this frame's quarter second must not be added to it.
    // The next frame adds its 250 ms as usual.
    Step(1, 0.25f);
    EXPECT_EQ(clock->serverClock, set);
    Step(1, 0.25f);
    EXPECT_EQ(clock->serverClock, set + 250.0);
}

TEST_F(NetworkTimeTest, CountdownAndTimerTexts) {
    struct Case {
        long long leftMs;
        const char* countdown;
    };
    // The text is the whole seconds left plus one: 2500 gives 2 + 1, and 1000 gives 1 + 1. Plain
    // rounding up would show 1 there. The last millisecond still shows 1, not 0.
    for (const Case& c : std::vector<Case>{{2500, "3"}, {1000, "2"}, {999, "1"}, {1, "1"}})
        EXPECT_EQ(NetworkTime::CountdownText(c.leftMs), c.countdown) << c.leftMs;
    struct Timer {
        double remainingMs;
        const char* text;
    };
    // Seconds are cut, not rounded, and padded to two digits: 59999 ms shows 0 : 59.
    for (const Timer& t : std::vector<Timer>{
             {7 * 60000 + 5000, "7 : 05"}, {4 * 60000 + 7000, "4 : 07"}, {59999, "0 : 59"}, {5 * 60000, "5 : 00"}})
        EXPECT_EQ(NetworkTime::TimerText(t.remainingMs), t.text) << t.remainingMs;
}

TEST_F(NetworkTimeTest, AMatchCountsDownToTheServersStartAndEndsWhenTimeIsUp) {
    clock->maxMatchTimeInMs = 2000;
    // The start time comes before the clock is synchronised: the countdown waits for the fifth sample.
    const double offset = 2050.0;
    // The offset of 2050 is the 2000 ms lead plus the 50 ms latency that Sync will produce, so the
    // start lies 1500 ms after the moment the clock is set.
    clock->StartGameStartCountDown(Now + offset + 1500.0);
    EXPECT_EQ(hud.timer->text, "");
    Sync({50, 50, 50, 50, 50}, 2000.0);
    EXPECT_EQ(hud.timer->text, "0 : 00");
    Step(1, 0.25f); // the frame the clock was set
    // The first frame that counts: 1500 - 250 = 1250 ms are left, which reads as 2.
    Step(1, 0.25f);
    EXPECT_EQ(hud.startCountdown->text, "2");
    // Five frames take off the remaining 1250 ms, so the start is reached exactly.
    Step(5, 0.25f);
    EXPECT_FALSE(hud.readyPanel->IsActiveSelf()) << "hidden once the countdown runs";
    EXPECT_EQ(hud.startCountdown->text, "Go!");
    EXPECT_TRUE(coordinator->isGameStarted);
    // Half a second into a match of 2000 ms leaves 1500, shown as 0 : 01. The eight frames after
    // that run past the end.
    Step(2, 0.25f);
    EXPECT_EQ(hud.timer->text, "0 : 01");
    Step(8, 0.25f);
    EXPECT_TRUE(clock->hasGameEnded);
    EXPECT_EQ(hud.timer->text, "Game over");
    EXPECT_TRUE(hud.timeIsUp->IsActiveSelf());
    EXPECT_TRUE(coordinator->isGameEnded);
    EXPECT_EQ(CountLog("GAME OVER!"), 1);
    // An ended clock does nothing more.
    const double at = clock->serverClock;
    Step(4, 0.25f);
    EXPECT_EQ(clock->serverClock, at);
}

TEST_F(NetworkTimeTest, AStartTimeAfterSynchronisationStartsTheCountdownAtOnce) {
    Sync({50, 50, 50, 50, 50});
    EXPECT_EQ(hud.timer->text, "");
    // With the clock already synchronised there is nothing to wait for, so the timer text is set
    // inside this call, with no frame in between.
    clock->StartGameStartCountDown(clock->serverClock + 10000.0);
    EXPECT_EQ(hud.timer->text, "5 : 00");
}

TEST_F(NetworkTimeTest, SeventySecondsOfSilenceReturnToTheMenuOnce) {
    Sync({50, 50, 50, 50, 50});
    // 280 frames of 0.25 s are exactly 70 s since the last reply. The limit has to be passed, not
    // just reached, so the 0.1 s frame after them is the one that trips it.
    Step(280, 0.25f);
    EXPECT_EQ(CountLog("you don't have internet connection"), 0) << "70.0 s is not past the limit";
    Step(1, 0.1f);
    EXPECT_EQ(CountLog("you don't have internet connection"), 1);
    EXPECT_TRUE(coordinator->isGameEnded);
    EXPECT_EQ(hud.error->mainbodyUpperText->text, "Disconnect From Internet");
    EXPECT_EQ(hud.error->mainbodyLowerText->text, "Do not have Internet Connection\nBack to Menu Scene");
    // Gives the scene change frames to take place before the menu is looked for.
    Step(2);
    EXPECT_TRUE(ReturnedToMenu());
}

TEST_F(NetworkTimeTest, AServerThatAnswersThreeStampsThenFallsSilentStillEndsTheMatch) {
    Account();
    StandInGameServerOptions options;
    options.onePort = true;
    // Two short of the five samples a synchronisation needs, so this clock stays unsynchronised
    // and the silence has to be noticed regardless.
    options.timeReplies = 3;
    options.timeOffsetMs = 2000.0;
    StandInGameServer server(options);
    auto* manager = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
    manager->UseSocialLogin = true;
    manager->UseBackendMatchMaking = true;
    Step();
    manager->IpAdress = "127.0.0.1";
    manager->Port = server.TcpPort();
    manager->ConnectToLocalServerAfterLoggedIn();
    ASSERT_TRUE(Settle([&] { return manager->Client().IsConnected(); }));
    // What the match coordinator will do with the replies.
    manager->Client().SubscribeMessageReceived([this](const platform::ReceivedMessage& received) {
        const auto message = Message::TryDecode(received.bytes);
        // The clock is checked first because it goes with the match scene, while a message may
        // still arrive afterwards.
        if (clock && message && message->tag == Tags::ServerSyncTimeResponse) {
            const auto reply = message->Deserialize<ServerTimeSyncData>();
            clock->CalculateTimeDelta(reply.ClientTimeValue, reply.ServerTimeValue);
        }
    });
    clock->StartTimeSyncProcess();
    // Long enough for the opening stamps, of which the server answers three. The Settle below then
    // waits for those replies in real time without adding to the silence.
    Advance(1.5f, 0.1f);
    ASSERT_TRUE(Settle([&] { return clock->latenciesAndTimeDeltasArrayCounter == 3; }));
    Advance(20.0f, 0.25f);
    EXPECT_FALSE(clock->didClockSyncedWithServer);
    EXPECT_EQ(clock->latenciesAndTimeDeltasArrayCounter, 3);
    // The third reply came between its stamp at about 0.9 s and the end of the 1.5 s. With 20 + 48
    // s since, the silence is 68 to about 68.6 s, still inside the limit; the next 2.5 s take it
    // past 70.
    Advance(48.0f, 0.25f);
    EXPECT_EQ(CountLog("you don't have internet connection"), 0);
    Advance(2.5f, 0.25f);
    EXPECT_EQ(CountLog("you don't have internet connection"), 1);
    Step(2);
    EXPECT_TRUE(ReturnedToMenu());
}

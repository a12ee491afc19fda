// Quick play from the lobby against the stand-in lobby server: the queue
// panel, polls every 3 s with the ticket, the ready match, the time-out, and
// a cancel that stops the polling and ignores the queue's late answers.

#include <gtest/gtest.h>

#include "LobbyFixture.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/Tags.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;

class LobbyQuickPlayTest : public LobbyFixture {
protected:
    int Polls(TestSupport::StandInLobbyServer& server) const {
        // Counted where the polls arrive, so a poll just sent shows up after some settling, not at
        // once.
        return server.Count(Tags::PollingQuickPlayQueneRequest);
    }
    // The ticket's first poll goes at once.
    void StartQuickPlay(TestSupport::StandInLobbyServer& server) {
        // Compared with the count before the press, because the cancel test starts quick play a
        // second time when one poll has already been counted.
        const int before = Polls(server);
        screen->QuickPlayButton->Press();
        // The panels are checked before a frame runs: the press itself swaps the button for the
        // queue panel, without waiting for the server.
        EXPECT_FALSE(Shown(screen->QuickPlayButton->gameObject));
        EXPECT_TRUE(Shown(screen->QuickPlayQueningPanel.Get()));
        ASSERT_TRUE(Settle([&] { return Polls(server) == before + 1; }));
    }
    bool MatchSceneLoaded() const { return engine::SceneManager::GetSceneByName("MultiGame") != nullptr; }
};

TEST_F(LobbyQuickPlayTest, PollsEveryThreeSecondsUntilTheMatchIsReadyAndThenLoadsIt) {
    TestSupport::StandInLobbyOptions options = ArenaServer();
    // Two polls go unanswered by a match and the third brings it: polls at 0 s, 3 s and 6 s, hence
    // the final count of 3.
    options.pollsBeforeReady = 2;
    TestSupport::StandInLobbyServer server(options);
    OpenLobby(server);
    StartQuickPlay(server);
    // The poll carries the player name that LoadLobby wrote into the record.
    EXPECT_EQ(server.Match()
                  .Server()
                  .WaitForReceived(Tags::PollingQuickPlayQueneRequest, answerLimit)
                  ->Deserialize<ClientNameData>()
                  .Name,
              "Wren");
    // Stops one 0.25 s step short of the interval, so that the next step alone brings the second
    // poll. This pins the interval from both sides.
    Advance(2.75f);
    EXPECT_EQ(Polls(server), 1);
    Advance(0.25f);
    ASSERT_TRUE(Settle([&] { return Polls(server) == 2; }));
    EXPECT_FALSE(MatchSceneLoaded());
    Advance(3.0f);
    ASSERT_TRUE(Settle([&] { return MatchSceneLoaded(); }));
    EXPECT_EQ(Polls(server), 3);
    EXPECT_EQ(CountLog("quick play match found, show loading panel now"), 1);
    // The match replaced the lobby scene; the screen's object stays.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("MultiMainMenu"), nullptr);
    // The pointer taken when the lobby was loaded is still the current instance, so the screen has
    // outlived its scene.
    EXPECT_EQ(ClientLobbyUIManager::Instance(), screen);
}

TEST_F(LobbyQuickPlayTest, ATimedOutQueueShowsTheErrorInsteadOfTheLoadingPanel) {
    TestSupport::StandInLobbyOptions options = ArenaServer();
    // The first poll goes out with the press, so the one after 3 s is enough to bring the
    // time-out.
    options.pollsBeforeReady = 1;
    options.quickPlayTimesOut = true;
    TestSupport::StandInLobbyServer server(options);
    OpenLobby(server);
    StartQuickPlay(server);
    Advance(3.0f);
    ASSERT_TRUE(Settle([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), "No matches found within in 10 seconds, please try again");
    EXPECT_FALSE(Shown(screen->loadingPanel.Get()));
    EXPECT_FALSE(MatchSceneLoaded());
}

TEST_F(LobbyQuickPlayTest, CancellingStopsThePollingAndIgnoresLateAnswersUntilTheNextRequest) {
    TestSupport::StandInLobbyOptions options = ArenaServer();
    // Far more polls than the test lets happen, so the queue gives no answer of its own and the
    // late ones are those sent by hand below.
    options.pollsBeforeReady = 100;
    TestSupport::StandInLobbyServer server(options);
    OpenLobby(server);
    StartQuickPlay(server);
    screen->CancelMatchmaking();
    EXPECT_TRUE(Shown(screen->QuickPlayButton->gameObject));
    EXPECT_FALSE(Shown(screen->QuickPlayQueningPanel.Get()));
    // Two poll intervals. Had the polling gone on, the count would be 3 and not 1.
    Advance(6.0f);
    Linger();
    EXPECT_EQ(Polls(server), 1);

    // Both kinds of late answer are sent, a time-out and a ready match; each has to be dropped
    // with one log line, which makes the 2 awaited below.
    server.Match().Send(Tags::OnQuickPlayTimeOut);
    server.Match().Server().Send(Message::Create(Tags::MatchReadyServerResponse, QuickPlayIDData("late-match")));
    ASSERT_TRUE(Settle([&] { return CountLog("quick play was cancelled") == 2; }));
    // A scene load or an error could still follow a frame or more after the log line, so some time
    // passes before their absence is checked.
    Linger();
    EXPECT_FALSE(MatchSceneLoaded());
    EXPECT_TRUE(ErrorShown().empty());
    EXPECT_FALSE(Shown(screen->loadingPanel.Get()));

    // Asking again counts the queue's answers again.
    StartQuickPlay(server);
    Advance(3.0f);
    // One poll from the cancelled request, one sent at once by the new request and one after its 3
    // s.
    ASSERT_TRUE(Settle([&] { return Polls(server) == 3; }));
    server.Match().Send(Tags::OnQuickPlayTimeOut);
    ASSERT_TRUE(Settle([&] { return !ErrorShown().empty(); }));
    // Still the two from before: the same time-out message that was dropped after the cancel is
    // now accepted and shown as an error.
    EXPECT_EQ(CountLog("quick play was cancelled"), 2);
}

} // namespace
} // namespace lobby_test

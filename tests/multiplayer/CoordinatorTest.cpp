// The coordinator's own decisions: the start-time check, the endings and
// draw rules with one credit per match, the health commands, outside input
// it drops, and the coordinator's messages held across the match scene load.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "MatchFixture.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientTeam.hpp"
#include "multiplayer/PlayerDataSlot.hpp"
#include "net/messages/CTFGameEndGameStateUpdate.hpp"
#include "net/messages/CoOpGameEndGameStateUpdate.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/OnePlayerLeftUpdateLeaderboardData.hpp"
#include "net/messages/PlayerHealthUpdateCommand.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/TeamData.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace match_test;

namespace {

constexpr uint16_t Own = 7;
constexpr uint16_t Rival = 8;

// Leaves the map message out of the login, so a map load cannot start beside the messages a test
// delivers itself.
StandInMatchOptions Quiet() {
    StandInMatchOptions options;
    options.mapLoadedAtLogin = false;
    return options;
}

class CoordinatorTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        platform::BackendClient::Install(&backend);
    }
    void TearDown() override {
        // The backend is installed as a plain pointer to a member of this fixture, so it has to be
        // taken out before the fixture goes away. This happens before the world is torn down.
        platform::BackendClient::Install(nullptr);
        MatchFixture::TearDown();
    }
    // A coordinator with no connection, for what needs none.
    void Standalone() {
        // Sets the pointer that Deliver and the checks work with, as Connect does for the
        // connected tests. The step lets the component start.
        coordinator = Create("ClientGameManager")->AddComponent<ClientGameManager>();
        Step();
    }
    // A running total for the whole test, so a test that plays several matches has to compare it
    // with an earlier value.
    int Credits() const { return backend.CountCalls("ExecuteCloudScript"); }
    // Waits before counting, so that a request still on its way is included and a zero means that
    // none was sent.
    int Leaves(StandInMatchServer& server) {
        Linger();
        return server.Count(Tags::InStartedRoomLeaveRequest);
    }

    // Survives the TearDown and SetUp that some tests call between rows, and its call count with
    // it.
    platform::TestBackend backend;
};

// ---------------------------------------------------------------- start time

TEST_F(CoordinatorTest, AStartLessThan2901MsAheadIsAFailedSync) {
    struct Row {
        double lead;
        bool failed;
    };
    // 2901 is the smallest lead that passes. The 2900.9 row shows that a fraction is not rounded
    // up; at 1.7e12 a double still resolves about 0.0002, so the two leads stay apart.
    for (const Row row : {Row{2900.0, true}, Row{2901.0, false}, Row{2900.9, true}, Row{10000.0, false}}) {
        Standalone();
        clock->serverClock = 1.7e12;
        // The counts below are for this row alone, so lines from the row before must go.
        log_->Clear();
        Deliver(Message::Create(Tags::ServerStartGameTimeCommand, StartGameTimeData(60000, 1.7e12 + row.lead)));
        EXPECT_EQ(CountLog("failed to sync clock"), row.failed ? 1 : 0) << row.lead;
        EXPECT_EQ(CountLog("Sync clock Success"), row.failed ? 0 : 1) << row.lead;
        EXPECT_EQ(Banner(), row.failed ? "Failed Initial Sync." : "") << row.lead;
        // The countdown runs with the server's time either way.
        EXPECT_EQ(clock->gameStartTime, 1.7e12 + row.lead);
        // A length of 60000 makes the match a timed one, also in the rows where the sync check
        // failed.
        EXPECT_TRUE(clock->isTimedMatch);
        EXPECT_EQ(clock->maxMatchTimeInMs, 60000);
        // Gives the banner of a failed row time to disappear, because the row after it expects an
        // empty banner.
        Pump().StepSeconds(2.1f);
        // Standalone makes a new coordinator for each row, so the old one has to be gone first.
        engine::Object::Destroy(coordinator->gameObject);
        Step();
    }
}

// ---------------------------------------------------------------- endings

struct Ending {
    std::string name;
    // The avatars present when the end arrives. The draw rule compares the winners with them, so
    // the same message can be a win or a draw.
    std::vector<uint16_t> avatars;
    Message message;
    // The panels expected, each as its kind and then its text, such as "tie:Draw".
    std::vector<std::string> shown;
    // The credits expected from this message alone, before the further ends that the test delivers
    // after it.
    int credits;
};

// The record names Own as the player to credit whoever wins, which is why the row with a winning
// rival still expects one credit.
Message DeathMatch(std::vector<uint16_t> winners, std::string name = "Rival") {
    return Message::Create(Tags::DeathMatchGameStateResponse,
                           DeathMatchGameEndGameStateUpdate(std::move(name), std::move(winners), Own, 3, 12));
}

TEST_F(CoordinatorTest, EveryEndingShowsItsPanelCreditsOnceAndLeaves) {
    // The winner's name is outside text, so it is shown with its markup switched off: the tags in
    // the name must appear as typed and not turn the text bold.
    const std::string lose = "lose:you lose! " + engine::Text::NoParse("<b>Rival</b>") + " wins the game";
    // A draw means no winner at all, or more than one avatar with all of them among the winners.
    // Two winners of two is a draw, two of three is a win for Own, and one of one is a win, since
    // a lone avatar must not count as everybody.
    const std::vector<Ending> endings = {
        {"own win", {Own, Rival}, DeathMatch({Own}), {"win:"}, 1},
        {"rival wins", {Own, Rival}, DeathMatch({Rival}, "<b>Rival</b>"), {lose}, 1},
        {"no winner is a draw", {Own, Rival}, DeathMatch({}), {"tie:Draw"}, 1},
        {"every avatar left won", {Own, Rival}, DeathMatch({Own, Rival}), {"tie:Draw"}, 1},
        // The opponent was despawned: one real winner is no draw.
        {"a win over a despawned rival", {Own}, DeathMatch({Own}), {"win:"}, 1},
        {"two winners among three", {Own, Rival, 9}, DeathMatch({Own, Rival}), {"win:"}, 1},
        {"co-op won",
         {Own},
         Message::Create(Tags::CoOpEndGameStateReponse, CoOpGameEndGameStateUpdate(true)),
         {"win:"},
         0},
        {"co-op lost",
         {Own},
         Message::Create(Tags::CoOpEndGameStateReponse, CoOpGameEndGameStateUpdate(false)),
         {"lose:"},
         0},
        {"opponent left",
         {Own},
         Message::Create(Tags::DeathMatchModeOpponentLeftEventFromServer,
                         OnePlayerLeftUpdateLeaderboardData(Own, 2, 5)),
         {"opponent left"},
         1},
        {"another player's credit",
         {Own, Rival},
         Message::Create(Tags::DeathMatchModeOpponentLeftEventFromServer,
                         OnePlayerLeftUpdateLeaderboardData(Rival, 2, 5)),
         {"opponent left"},
         0},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        StandInMatchServer server(Quiet());
        Connect(server);
        for (uint16_t id : ending.avatars) Avatar(id, "Player " + std::to_string(id));
        // The backend keeps its count across the rows, so each row measures from here.
        const int creditsBefore = Credits();
        Deliver(ending.message);
        EXPECT_TRUE(coordinator->isGameEnded);
        EXPECT_EQ(ResultsShown(), ending.shown);
        EXPECT_EQ(Credits() - creditsBefore, ending.credits);
        EXPECT_EQ(Leaves(server), 1) << "every ending leaves the room";
        // A second end after leaving shows, credits and sends nothing.
        Deliver(DeathMatch({Own}));
        // The same end is repeated after a different one, so neither a new kind of message nor a
        // repeated one may show another panel or send another leave request.
        Deliver(ending.message);
        EXPECT_EQ(ResultsShown(), ending.shown);
        // This is 1 for the rows that expected 0 too. Their own message brought no credit for Own,
        // so the death match end delivered afterwards brings it; in the other rows the credit was
        // already given and is not repeated.
        EXPECT_EQ(Credits() - creditsBefore, 1) << "the own credit, once, whichever end brings it";
        EXPECT_EQ(Leaves(server), 1);
        // Called by hand to give the next row a fresh world. The order keeps the calls paired,
        // since the framework's own TearDown follows the last SetUp. This row's server is still
        // alive here and goes only at the end of the loop body.
        TearDown();
        SetUp();
    }
}

TEST_F(CoordinatorTest, CaptureTheFlyCreditsTheFlyScoreAndFillsTheScoreboardFirst) {
    StandInMatchServer server(Quiet());
    Connect(server);
    Avatar(Own, "Wren");
    Avatar(Rival, "Rook");
    // Kills and leaving come from the live ranking and not from the end message, so they have to
    // be there before it arrives.
    ranking->SetPlayerDataFromPlayerID(Own, TrackedStatTypes::KilledOtherPlayer, uint16_t{4});
    // The value passed is 0, yet the board reads 1 for this player at the end.
    ranking->SetPlayerDataFromPlayerID(Rival, TrackedStatTypes::PlayerLeft, uint16_t{0});
    // Of the numbers at the end, 12 and 30, this mode credits the last one. The two log checks
    // below tell them apart.
    Deliver(Message::Create(Tags::CTFGameStateResponse, CTFGameEndGameStateUpdate("Wren", {Own}, Own, 4, 12, 30)));
    EXPECT_EQ(CountLog("Adding 30 Coins to the Player."), 1);
    EXPECT_EQ(CountLog("Adding 12 Coins"), 0);
    EXPECT_EQ(ResultsShown(), std::vector<std::string>{"win:"});
    const RankingBasedPanel& board = *hud->scoreBoardPanel;
    // Both avatars get a row, although the message names only the winner.
    ASSERT_EQ(board._playersInGame.size(), 2u);
    EXPECT_EQ(board.Row(Own)->Name, "Wren");
    EXPECT_EQ(board.Row(Own)->Kills, 4);
    EXPECT_EQ(board.GetValueFromPlayerID(Own, TrackedStatTypes::PlayerRank), 1);
    EXPECT_EQ(board.Row(Rival)->Name, "Rook");
    EXPECT_EQ(board.GetValueFromPlayerID(Rival, TrackedStatTypes::PlayerLeft), 1) << "greyed on the live ranking";
}

TEST_F(CoordinatorTest, TheTimerEndingWaitsForTheServersResult) {
    StandInMatchServer server(Quiet());
    Connect(server);
    Avatar(Own);
    // Sets only the flag: no panel and no leave request follow. A true isGameEnded therefore does
    // not mean that a result has been shown.
    coordinator->SetGameIsEendedToTrue();
    EXPECT_TRUE(coordinator->isGameEnded);
    EXPECT_TRUE(ResultsShown().empty());
    EXPECT_EQ(Leaves(server), 0);
}

TEST_F(CoordinatorTest, TheTestQuitButtonLeavesAndGoesToTheMenu) {
    StandInMatchServer server(Quiet());
    Connect(server);
    // The handler is called by its name as a string, so renaming it breaks this call at run time
    // and not in the build.
    ASSERT_TRUE(coordinator->CallOperation("OnTestQuitButtonPressed", {}));
    EXPECT_EQ(Leaves(server), 1);
    EXPECT_EQ(CountLog("active scene count is"), 1) << "back to the menu";
    EXPECT_FALSE(coordinator->isBackToMainMenu) << "not the leave routine: a later end still shows";
}

// ---------------------------------------------------------------- health commands

enum class Respawn { None, Stored, Placed };

// One health command and its expected effect. An empty `health` means that the value is not
// checked. Stored means that the command's spawn point is kept in respawnPos for later, and Placed
// that a point kept earlier is used up.
struct HealthRow {
    std::string name;
    uint16_t id;
    PlayerHealthUpdateCommand command;
    std::optional<float> health;
    Respawn respawn;
};

// A death stores the spawn point and a later record of exactly 100 uses it, so the two commands
// work as a pair. The healing flag, the last argument, is what separates a heal to 100 from a
// respawn.
TEST_F(CoordinatorTest, HealthCommandsByTheirCase) {
    const WireVector2 spawn{12.0f, 2.0f};
    const std::vector<HealthRow> rows = {
        {"hit", Rival, PlayerHealthUpdateCommand(Rival, 60.0f, false, 0.0, spawn, 1, false), 60.0f, Respawn::None},
        {"death", Rival, PlayerHealthUpdateCommand(Rival, 0.0f, true, 3000.0, spawn, 1, false), 0.0f, Respawn::Stored},
        {"own death", Own, PlayerHealthUpdateCommand(Own, 0.0f, true, 3000.0, spawn, 1, false), 0.0f, Respawn::Stored},
        {"heal", Rival, PlayerHealthUpdateCommand(Rival, 100.0f, false, 0.0, spawn, 1, true), 100.0f, Respawn::None},
        // Exactly 100 and not healing: a remote respawn, but only materials for the own avatar.
        {"remote respawn", Rival, PlayerHealthUpdateCommand(Rival, 100.0f, false, 0.0, spawn, 1, false), std::nullopt,
         Respawn::Placed},
        {"own 100", Own, PlayerHealthUpdateCommand(Own, 100.0f, false, 0.0, spawn, 1, false), 50.0f, Respawn::None},
    };
    for (const HealthRow& row : rows) {
        SCOPED_TRACE(row.name);
        StandInMatchServer server(Quiet());
        Connect(server);
        ClientPlayerController* own = Avatar(Own, "Wren");
        ClientPlayerController* rival = Avatar(Rival, "Rook");
        Step();
        // The two start values differ from the results of the hit, death and heal rows, so a
        // command that did nothing, or reached the wrong avatar, is noticed. The "own 100" row
        // expects this 50 to stay.
        own->GetSetHealth(50.0f);
        rival->GetSetHealth(80.0f);
        // Where the death command put it: a plain respawn record carries no spawn point of its own.
        if (row.respawn == Respawn::Placed) rival->respawnPos = engine::Vector2(12.0f, 2.0f);
        ClientPlayerController* avatar = row.id == Own ? own : rival;
        const float before = avatar->GetSetHealth();
        GameUpdateData update;
        // The second command is for id 99, which has no avatar. It has to be passed over without
        // disturbing the one before it.
        update.ServerHealthUpdates = {row.command, PlayerHealthUpdateCommand(99, 0.0f, true, 0.0, spawn, 0, false)};
        Deliver(Message::Create(Tags::GameUpdate, update));
        // A second one queued: the buffer releases the first at the next step.
        Deliver(Message::Create(Tags::GameUpdate, GameUpdateData()));
        // Arrival only puts the update into the buffer, so a change of health here would mean that
        // it was applied outside the physics step.
        EXPECT_EQ(avatar->GetSetHealth(), before) << "applied in the physics step, not on arrival";
        StepFixed();
        if (row.health) EXPECT_EQ(avatar->GetSetHealth(), *row.health);
        // True only for the death rows. After a remote respawn the point has been cleared again,
        // so it must not match there either.
        EXPECT_EQ(avatar->respawnPos == engine::Vector2(12.0f, 2.0f), row.respawn == Respawn::Stored);
        // The remote respawn takes the stored point (and clears it); later snapshots move it on.
        EXPECT_EQ(CountLog("Respawn Pos is 12, 2"), row.respawn == Respawn::Placed ? 1 : 0);
        TearDown();
        SetUp();
    }
}

// ---------------------------------------------------------------- teams, statistics, world objects

TEST_F(CoordinatorTest, TeamsStatisticsAndWorldObjectsAsTheServerSaysThem) {
    StandInMatchServer server(Quiet());
    Connect(server);
    ClientPlayerController* own = Avatar(Own, "Wren");
    Avatar(Rival, "Rook");
    // The team also lists 99, a player without an avatar, which must not keep Own from getting the
    // team.
    const TeamData red(2, {Own, 99}, WireVector4{1.0f, 0.0f, 0.0f, 1.0f});
    Deliver(Message::Create(Tags::TeamDataUpdate, red));
    Deliver(Message::Create(Tags::TeamDataUpdate, red));
    // There is no check for a team id that is already known, so code reading this list has to
    // expect the same team more than once.
    ASSERT_EQ(coordinator->teams.size(), 2u) << "repeated team messages append";
    EXPECT_EQ(own->GetComponent<ClientTeam>()->Team.TeamID, 2);
    // Rival is not in the message's list, so its team stays at 0.
    EXPECT_EQ(coordinator->PlayerById(Rival)->GetComponent<ClientTeam>()->Team.TeamID, 0);

    // For statistic 1 each event counts as one coin and the number in it is not added: 5 and then
    // 6 give 2. For statistic 2 the number itself goes into the ranking as the player's kills.
    Deliver(Message::Create(Tags::TrackedStatsUpdateData, TrackedStatsUpdateEvent(Own, 5, 1)));
    Deliver(Message::Create(Tags::TrackedStatsUpdateData, TrackedStatsUpdateEvent(Own, 6, 1)));
    Deliver(Message::Create(Tags::TrackedStatsUpdateData, TrackedStatsUpdateEvent(Rival, 2, 2)));
    EXPECT_EQ(coordinator->coinsCollectedByPlayer[Own], 2);
    // Uses contains because operator[] would itself create the entry that is being ruled out.
    EXPECT_FALSE(coordinator->coinsCollectedByPlayer.contains(Rival));
    EXPECT_EQ(ranking->GetValueFromPlayerID(Rival, TrackedStatTypes::KilledOtherPlayer), 2);

    // No map root yet: emblems and balloons are refused; a pickup other than a coin makes nothing.
    Deliver(Message::Create(Tags::SpawnEmblemData, SpawnEmblemUpdate(1, 0, {})));
    Deliver(Message::Create(Tags::SpawnBalloonData, SpawnBalloonUpdate(1, 0, {})));
    // Type 12 is no coin, so only the general pickup line is logged and the map root does not come
    // into it.
    Deliver(Message::Create(Tags::SpawnPickupData, SpawnPickupUpdate(1, 12, {})));
    EXPECT_EQ(CountLog("Cannot spawn emblem without room instance"), 1);
    EXPECT_EQ(CountLog("Cannot spawn balloon without room instance"), 1);
    EXPECT_EQ(CountLog("Currently spawning pickup"), 1);
    EXPECT_EQ(CountLog("Coin spawn"), 0);
    // Tags 50 and 51 go back to the menu.
    Deliver(Message::Create(Tags::KickPlayerOutOfRoomDueToTimeOuTResponse));
    Deliver(Message::Create(Tags::NotEnoughPlayerToStartTheGameResponse));
    EXPECT_EQ(CountLog("active scene count is"), 2) << "back to the menu, each time";
}

// ---------------------------------------------------------------- outside input

TEST_F(CoordinatorTest, MalformedRecordsAreDroppedWithALogLine) {
    Standalone();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GameUpdateData update;
    update.ServerHealthUpdates = {PlayerHealthUpdateCommand(Own, nan, false, 0.0, {}, 0, false)};
    // One bad number drops the whole update, not just the entry that holds it.
    Deliver(Message::Create(Tags::GameUpdate, update));
    // Takes out the bad health entry, so that the next drop can be due only to the infinite
    // balloon position.
    update.ServerHealthUpdates.clear();
    update.BalloonUpdateDatas = {
        BalloonUpdateData(1, 99, true, WireVector2{std::numeric_limits<float>::infinity(), 0.0f}, 0.0f)};
    Deliver(Message::Create(Tags::GameUpdate, update));
    // Three bytes that are no packed update. They are dropped under tag 26, the tag of the packed
    // form, and so counted apart from the plain ones.
    Deliver(Message::Create(Tags::ExperimentalGameUpdate, CompressedData({1, 2, 3})));
    // The check comes before buffering, so a physics step never meets these values.
    EXPECT_EQ(coordinator->gameUpdateBuffer.Size(), 0);
    EXPECT_EQ(CountLog("dropped a message of tag 25"), 2);
    EXPECT_EQ(CountLog("dropped a packed message of tag 26"), 1);

    clock->serverClock = 1.7e12;
    // NaN fails any comparison, while 1e300 and -1e19 are finite but beyond a signed 64-bit
    // integer, which ends near 9.22e18. A test for finite numbers alone would let those two
    // through.
    for (double start : {std::nan(""), 1e300, -1e19}) {
        Deliver(Message::Create(Tags::ServerStartGameTimeCommand, StartGameTimeData(0, start)));
    }
    EXPECT_EQ(CountLog("dropped a message of tag 75"), 3);
    // A dropped start time leaves the clock unset, so a valid one can still arrive later.
    EXPECT_FALSE(clock->isGameStartTimeBeenSet);

    // The menu is a scene but no match map, the second name adds a path in front of a map's name,
    // and the third is empty. Each is refused before a load is requested.
    for (const char* map : {"FinalMainMenu", "../PTB_1", ""}) {
        Deliver(Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData(map)));
    }
    EXPECT_EQ(CountLog("not a match map of this build"), 3);
    EXPECT_EQ(Banner(), "");
    EXPECT_TRUE(engine::SceneManager::LoadingSceneNames().empty()) << "no map asked for";
    // A truncated record and an unknown tag change nothing either.
    Message truncated = Message::Create(Tags::TrackedStatsUpdateData, TrackedStatsUpdateEvent(Own, 1, 1));
    // Cuts the record short, so reading it fails part of the way through. The event would have
    // counted a coin for Own, and the empty table below shows that nothing was taken from it.
    truncated.payload.resize(2);
    Deliver(truncated);
    // Count is used here as a tag that stands for no message.
    Deliver(Message::Create(Tags::Count));
    EXPECT_TRUE(coordinator->coinsCollectedByPlayer.empty());
}

TEST_F(CoordinatorTest, EntriesOfAnotherIdInAPlayersArrayAreIgnored) {
    StandInMatchServer server(Quiet());
    Connect(server);
    ClientPlayerController* rival = Avatar(Rival, "Rook");
    Avatar(9, "Third");
    Step();
    GameUpdateData update;
    // Becomes the last received server tick once the update is applied, which is how the test
    // knows below that it was.
    update.Frame = 40;
    PlayerUpdateData mine(Rival, 0.0f, {1.0f, 0.0f}, false, 3, 1, 99, {}, false, std::vector<bool>(10, false), {},
                          false, {});
    // A copy with only the id and the position changed. Id 9 has an avatar of its own, so the
    // entry is wrong only because it sits in Rival's array.
    PlayerUpdateData stray = mine;
    stray.Id = 9;
    stray.Position = {50.0f, 50.0f};
    update.PlayerUpdateDataArrays = {PlayerUpdateDataArray({mine, stray})};
    Deliver(Message::Create(Tags::GameUpdate, update));
    // An empty update behind the first lets the buffer release it in the next physics step.
    Deliver(Message::Create(Tags::GameUpdate, GameUpdateData()));
    StepFixed();
    EXPECT_EQ(coordinator->LastRecievedServerTick, 40u);
    Step(30);
    // The valid entry is at x = 1 and the stray one at x = 50, so a rival that followed the stray
    // entry during these steps would pass 10.
    EXPECT_LT(rival->transform->GetPosition().x, 10.0f) << "the stray entry must not move the player";
}

// ---------------------------------------------------------------- held across the scene load

TEST_F(CoordinatorTest, A17InTheFrameOf79ReachesTheMatchScenesCoordinator) {
    // The client is put together by hand and not with Connect, because the coordinator under test
    // has to be the one the match scene brings with it.
    StandInMatchServer server(Quiet());
    manager = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
    manager->localServerPort = server.TcpPort();
    callbacks = Create("NetworkCallbacks")->AddComponent<NetworkCallbacks>();
    Step();
    // The messages may be sent only after the login, which is complete when the client has the id
    // from the server.
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == server.OwnId(); }));
    // One write, so both arrive in one frame.
    std::vector<uint8_t> both =
        Message::Create(Tags::MatchReadyServerResponse, QuickPlayIDData("match-9")).EncodeTcpFrame();
    // The 17 follows the 79 directly, so it arrives before the match scene that the 79 asks for
    // has loaded. The manager has to hold it until that scene's coordinator can take it.
    const std::vector<uint8_t> map =
        Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData("PTB_1")).EncodeTcpFrame();
    both.insert(both.end(), map.begin(), map.end());
    // Sent as raw bytes because two separate sends could arrive in different frames and miss the
    // case.
    server.Server().SendRawTcp(both);
    // The scene's coordinator refused nothing and had the map loaded.
    ASSERT_TRUE(Settle([&] { return engine::SceneManager::GetSceneByName("PTB_1") != nullptr; }))
        << "the match scene's coordinator never heard the 17";
    EXPECT_TRUE(ClientGameManager::Instance());
    // Holding must end once the coordinator has taken over, or later messages would be kept back
    // as well.
    EXPECT_FALSE(manager->IsHoldingMatchMessages());
}

} // namespace

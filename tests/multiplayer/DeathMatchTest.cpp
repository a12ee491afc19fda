// A whole death match against the stand-in server over loopback: the opening
// to "Go!" with 74 once after the last avatar, the local avatar moving with
// its inputs echoed, a rival following its scripted moves, hits, a death and
// a respawn, and the end with one credit and the leave request.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/NetworkedGamePlayUI.hpp"
#include "multiplayer/PlayerDataSlot.hpp"
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"
#include "net/messages/PlayerHealthUpdateCommand.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace match_test;

namespace {

constexpr uint16_t Own = 7;
constexpr uint16_t Rival = 8;

class DeathMatchTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        platform::BackendClient::Install(&backend);
    }
    void TearDown() override {
        platform::BackendClient::Install(nullptr);
        MatchFixture::TearDown();
    }
    static StandInMatchOptions Options() {
        StandInMatchOptions options;
        options.ownSpawn = {-4.0f, 1.0f};
        options.others = {StandInMatchPlayer{Rival, "Rook", {4.0f, 1.0f}, 1}};
        options.readyNames = {"Wren", "Rook"};
        options.moveSpeed = 8.0f;
        return options;
    }
    // Game time in fixed steps, letting the network catch up after each.
    void Play(int steps, const std::function<void()>& eachStep = {}) {
        for (int i = 0; i < steps; ++i) {
            if (eachStep) eachStep();
            StepFixed();
            Linger(2ms);
        }
    }
    // The opening, up to "Go!".
    void Open(StandInMatchServer& server) {
        Connect(server);
        // The avatars load over later frames; the report waits for the physics step after the last.
        ASSERT_TRUE(Settle([&] { return coordinator->players.size() == 2; }));
        EXPECT_EQ(preloader->spawnedPlayerCount, 2);
        Linger();
        EXPECT_EQ(server.Count(Tags::ClientLoadedRequiredAssets), 0) << "74 before the last avatar existed";
        StepFixed();
        ASSERT_TRUE(Settle([&] { return server.Count(Tags::ClientLoadedRequiredAssets) == 1; }));
        for (int i = 0; i < 500 && !coordinator->isGameStarted; ++i) Play(1);
        ASSERT_TRUE(coordinator->isGameStarted);
    }

    platform::TestBackend backend;
};

TEST_F(DeathMatchTest, TheOpeningReachesGoWith74OnceAfterTheLastAvatar) {
    StandInMatchServer server(Options());
    Open(server);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("PTB_1")) << "the map the server named";
    const auto mapLoaded = server.Server().WaitForReceived(Tags::ClientMapLoaded, answerLimit);
    ASSERT_TRUE(mapLoaded);
    RoomRequestData request;
    ASSERT_TRUE(mapLoaded->TryDeserialize(request));
    EXPECT_EQ(request.LoadoutStirng, "03_04_01_02_01_02_01_02>1");
    EXPECT_EQ(request.RoomName, "LocalTestingRoom");
    ASSERT_EQ(coordinator->players.size(), 2u);
    EXPECT_GT(coordinator->ClientTick, 100u) << "counts on from the server's join tick";
    EXPECT_EQ(CountLog("current mode is death match"), 1);
    EXPECT_TRUE(hud->deathMatchModeStatsPanel->IsActiveSelf());
    EXPECT_FALSE(hud->coOpModeStatsPanel->IsActiveSelf());
    EXPECT_EQ(CountLog("Sync clock Success"), 1);
    Play(20);
    EXPECT_EQ(server.Count(Tags::ClientLoadedRequiredAssets), 1) << "74 goes once a match";
}

TEST_F(DeathMatchTest, AWholeDeathMatch) {
    StandInMatchOptions options = Options();
    options.packedUpdates = true;
    StandInMatchServer server(options);
    Open(server);
    ClientPlayerController* own = coordinator->LocalPlayer();
    ClientPlayerController* rival = coordinator->PlayerById(Rival);
    ASSERT_TRUE(own && rival);
    ASSERT_TRUE(own->IsLocal());

    // One input per step while running right; the server's echo agrees, so the avatar keeps its own path.
    server.ScriptMoves(Rival, std::vector<float>(40, -1.0f));
    const int inputsBefore = server.Count(Tags::GamePlayerInput) + server.Count(Tags::ExperimentalGamePlayerInput);
    Play(40, [&] { own->NetworkMove(1.0f, 0.0f); });
    ASSERT_TRUE(Settle([&] { return server.UpdatesSent() >= 40; }));
    Play(5);
    const auto inputs = [&] {
        return server.Count(Tags::GamePlayerInput) + server.Count(Tags::ExperimentalGamePlayerInput) - inputsBefore;
    };
    // The last inputs may still be on their way to the server; wait for them without stepping.
    const auto deadline = std::chrono::steady_clock::now() + answerLimit;
    while (inputs() < 45 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(inputs(), 45) << "one input message per physics step";
    EXPECT_NEAR(own->transform->GetPosition().x, server.ModelPosition(Own).x, 0.25f);
    EXPECT_GT(own->transform->GetPosition().x, -4.0f + 5.0f);
    // The rival blends towards where the server has it.
    Play(30);
    EXPECT_NEAR(rival->transform->GetPosition().x, server.ModelPosition(Rival).x, 0.5f);
    EXPECT_LT(rival->transform->GetPosition().x, 4.0f - 5.0f);

    // A hit, the rival's death and its respawn on the server's word.
    server.QueueHealth(PlayerHealthUpdateCommand(Rival, 40.0f, false, 0.0, {}, 0, false));
    Play(5);
    EXPECT_EQ(rival->GetSetHealth(), 40.0f);
    server.QueueHealth(PlayerHealthUpdateCommand(Rival, 0.0f, true, 3000.0, {2.0f, 1.0f}, 1, false));
    Play(5);
    EXPECT_TRUE(rival->IsDead());
    server.Send(Tags::TrackedStatsUpdateData, TrackedStatsUpdateEvent(Own, 1, 2));
    server.QueueHealth(PlayerHealthUpdateCommand(Rival, 100.0f, false, 0.0, {2.0f, 1.0f}, 1, false));
    Play(10);
    EXPECT_FALSE(rival->IsDead());
    EXPECT_EQ(ranking->GetValueFromPlayerID(Own, TrackedStatTypes::KilledOtherPlayer), 1);

    // The end: one credit, the win panel and the leave request.
    server.Send(Tags::DeathMatchGameStateResponse, DeathMatchGameEndGameStateUpdate("Wren", {Own}, Own, 1, 0));
    ASSERT_TRUE(Settle([&] { return coordinator->isGameEnded; }));
    EXPECT_EQ(ResultsShown(), std::vector<std::string>{"win:"});
    EXPECT_TRUE(server.WaitForCount(Tags::InStartedRoomLeaveRequest, 1, answerLimit));
    EXPECT_EQ(backend.CountCalls("ExecuteCloudScript"), 1);
    const int sentAtEnd = server.Count(Tags::GamePlayerInput) + server.Count(Tags::ExperimentalGamePlayerInput);
    Play(10, [&] { own->NetworkMove(1.0f, 0.0f); });
    EXPECT_EQ(server.Count(Tags::GamePlayerInput) + server.Count(Tags::ExperimentalGamePlayerInput), sentAtEnd)
        << "no input once the match has ended";
}

TEST_F(DeathMatchTest, TheHudBindsTheLocalAvatarAndItsTouchButtonsPlayIt) {
    StandInMatchServer server(Options());
    Open(server);
    ClientPlayerController* own = coordinator->LocalPlayer();
    NetworkedGamePlayUI* screen = NetworkedGamePlayUI::Instance();
    ASSERT_TRUE(own && screen);
    EXPECT_EQ(screen->playerObj.Get(), own->gameObject);
    EXPECT_TRUE(screen->inputCanvas->IsActiveSelf()) << "the touch controls come up with the avatar";
    ASSERT_TRUE(ranking->Row(Own) && ranking->Row(Rival)) << "the preloader adds a ranking row for each avatar";
    EXPECT_EQ(ranking->Row(Own)->Name, "Wren");
    EXPECT_EQ(ranking->Row(Rival)->Name, "Rook");

    // A touch on the HUD's jump button goes out as a jump in the avatar's input.
    auto jumps = [&] {
        int count = 0;
        for (const Message& message : server.Server().Received()) {
            PlayerInputData input;
            if (message.tag != Tags::GamePlayerInput || !message.TryDeserialize(input)) continue;
            for (bool jump : input.Jumps) count += jump ? 1 : 0;
        }
        return count;
    };
    Play(5);
    const int before = jumps();
    engine::GameObject* button = screen->inputCanvas->transform->Find("Jump")->gameObject;
    const auto* rect = dynamic_cast<engine::RectTransform*>(button->transform);
    ASSERT_TRUE(engine::EventSystem::current);
    engine::EventSystem::current->SendPointerDown(button, rect->GetScreenRect().GetCenter());
    Play(20);
    EXPECT_TRUE(Settle([&] { return jumps() > before; }));
}

} // namespace

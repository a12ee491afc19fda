// A capture-the-fly match against the stand-in server over loopback: the
// lobby's quick play loads the match scene with "CTFlag_1" in mode 2 through
// the real loader and preloader, then the local avatar and a scripted rival
// play it: shots both ways, the fly carried and scored, and the ending that
// credits the player once and shows the result.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "LobbyFixture.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientCaptureTheFlyMode.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientNetworkedFly.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "multiplayer/GameMode.hpp"
#include "multiplayer/NetworkedBulletDestory.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;
using TestSupport::StandInFlyModel;

constexpr uint16_t Rival = 8;

class CaptureTheFlyMatchTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The game registers item definitions at start-up; the avatar's guns are items.
        ItemDefinitionLoader::Register();
        platform::BackendClient::Install(&backend);
    }

    static TestSupport::StandInLobbyOptions Options() {
        TestSupport::StandInLobbyOptions options = ArenaServer();
        options.pollsBeforeReady = 0;
        options.match.map = "CTFlag_1";
        options.match.mapMode = 2;
        options.match.ownSpawn = {-4.0f, 1.0f};
        options.match.others = {TestSupport::StandInMatchPlayer{Rival, "Rook", {4.0f, 1.0f}, 1}};
        options.match.readyNames = {"Wren", "Rook"};
        options.match.startLeadMs = 1000.0;
        options.match.impactAfterUpdates = 3;
        return options;
    }

    // Physics steps with the network caught up after each; false past the limit.
    bool Play(const std::function<bool()>& done, std::chrono::milliseconds limit = answerLimit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            StepFixed();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
        }
    }

    // Quick play from the lobby into the started match.
    void PlayTheOpening(TestSupport::StandInLobbyServer& server) {
        OpenLobby(server);
        screen->QuickPlayButton->Press();
        ASSERT_TRUE(Settle([] { return engine::SceneManager::GetSceneByName("CTFlag_1") != nullptr; }));
        coordinator = ClientGameManager::Instance();
        ASSERT_NE(coordinator, nullptr);
        ASSERT_TRUE(Settle([&] { return coordinator->players.size() == 2; }));
        ASSERT_TRUE(Play([&] { return coordinator->isGameStarted; }));
        own = coordinator->LocalPlayer();
        rival = coordinator->players.at(Rival).Get();
        ASSERT_TRUE(own && rival);
        hud = NetworkingUIManager::Instance();
        ASSERT_NE(hud, nullptr);
    }

    // The own gun fires through its trigger: the shot goes out in the input, and the
    // server's impact, some updates later, frees the slot.
    void ShootAndSeeTheImpact(TestSupport::StandInLobbyServer& server) {
        ClientWeaponMetrics* gun = ClientWeaponMetrics::Of(*own->gameObject);
        ASSERT_NE(gun, nullptr);
        const int inputsBefore = server.Match().Count(Tags::GamePlayerInput);
        gun->SetToShoot(true);
        ASSERT_TRUE(Play([&] { return own->lastSentInput.DidShoot; }, 5000ms));
        gun->SetToShoot(false);
        const uint16_t slot = own->lastSentInput.BulletSpawnData.bulletID;
        ASSERT_LT(slot, ClientWeaponMetrics::bulletsInPool);
        NetworkedBulletDestory* bullet = gun->BulletPool()[slot].Get();
        EXPECT_FALSE(bullet->inPool) << "taken until the server's impact";
        EXPECT_GT(server.Match().Count(Tags::GamePlayerInput), inputsBefore);
        ASSERT_TRUE(Play([&] { return server.Match().Sent(Tags::BulletImpactEvent) >= 1 && bullet->inPool; }));

        // The rival's shot rides in its entry and is replayed on its held gun here.
        ClientWeaponMetrics* remote = ClientWeaponMetrics::Of(*rival->gameObject);
        ASSERT_NE(remote, nullptr);
        server.Match().ScriptShot(Rival, BulletSpawnData(4, {4.0f, 1.5f}, 180.0f, {-20.0f, 0.0f}, 30));
        ASSERT_TRUE(Play([&] { return remote->BulletPool()[4]->gameObject->IsActiveSelf(); }));
        ASSERT_TRUE(Play([&] { return !remote->BulletPool()[4]->gameObject->IsActiveSelf(); })) << "its impact";
    }

    std::string OverlayText(const char* name) const {
        engine::Transform* label =
            hud->captureTheFlyPanel->transform->Find(std::string("CaptureTheFly-Container/") + name);
        return label ? label->gameObject->GetComponent<engine::Text>()->GetParsedText()
                     : "missing " + std::string(name);
    }

    platform::TestBackend backend;
    ClientGameManager* coordinator = nullptr;
    ClientPlayerController* own = nullptr;
    ClientPlayerController* rival = nullptr;
    NetworkingUIManager* hud = nullptr;
};

TEST_F(CaptureTheFlyMatchTest, ShotsBothWaysThenTheFlyCarriedAndScoredAndTheEndingCreditedOnce) {
    TestSupport::StandInLobbyServer server(Options());
    PlayTheOpening(server);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Shown(hud->captureTheFlyPanel.Get())) << "mode 2 shows the capture-the-fly panel";

    // The server starts the mode once per player; the fly waits away from everyone.
    server.Match().StartCaptureTheFly(server.OwnId(), StandInFlyModel::TeamA, {0.0f, 6.0f});
    server.Match().StartCaptureTheFly(Rival, StandInFlyModel::TeamB, {0.0f, 6.0f});
    ASSERT_TRUE(Play([&] { return GameMode::Instance() && own->Team == 0 && rival->Team == 1; }));
    auto* mode = dynamic_cast<ClientCaptureTheFlyMode*>(GameMode::Instance());
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(Play([&] { return mode->IsEnabled() && OverlayText("TeamAScore") == "Team A Score: 0"; }));

    ShootAndSeeTheImpact(server);
    ASSERT_FALSE(HasFatalFailure());

    // The server gives the own player the fly: it rides on the avatar and the overlay says so.
    server.Match().GiveFly(server.OwnId());
    ASSERT_TRUE(Play([&] { return mode->Fly && mode->Fly->isAttached; }));
    EXPECT_EQ(mode->Fly->OwnerId, server.OwnId());
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), own->transform);
    const engine::Vector3 offset = mode->FlyObject->transform->GetLocalPosition();
    EXPECT_FLOAT_EQ(offset.x, -1.42f);
    EXPECT_FLOAT_EQ(offset.y, -0.25f);
    EXPECT_EQ(OverlayText("FlyOwner"), "Current Fly Owner: Wren");

    // A capture: the fly goes home free, the score shows.
    ASSERT_TRUE(server.Match().ScoreFly());
    ASSERT_TRUE(Play([&] { return OverlayText("TeamAScore") == "Team A Score: 1" && !mode->Fly->isAttached; }));
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), nullptr);
    EXPECT_EQ(OverlayText("FlyOwner"), "Current Fly Owner: Available");
    EXPECT_EQ(OverlayText("TeamBScore"), "Team B Score: 0");
    EXPECT_EQ(OverlayText("ElapsedTime").rfind("Elapsed Time: ", 0), 0u);

    // The ending: team A won, the player is credited once and sees the win.
    const int creditsBefore = backend.CountCalls("ExecuteCloudScript");
    server.Match().EndCaptureTheFly(2);
    ASSERT_TRUE(Settle([&] { return coordinator->isGameEnded; }));
    EXPECT_TRUE(Shown(hud->winPanel.Get()));
    EXPECT_EQ(CountLog("----------------------------Ending game CTF style"), 1);
    ASSERT_TRUE(server.Match().WaitForCount(Tags::InStartedRoomLeaveRequest, 1, answerLimit));
    const int credits = backend.CountCalls("ExecuteCloudScript") - creditsBefore;
    EXPECT_GE(credits, 1) << "the kills and the fly score";
    server.Match().EndCaptureTheFly(2);
    Linger();
    EXPECT_EQ(backend.CountCalls("ExecuteCloudScript") - creditsBefore, credits) << "a second ending credits nothing";
}

} // namespace
} // namespace lobby_test

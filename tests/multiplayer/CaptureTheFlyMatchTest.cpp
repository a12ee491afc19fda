// A whole capture-the-fly match against the stand-in server over loopback:
// the lobby's quick play loads the match scene with "CTFlag_1" in mode 2
// through the real loader and preloader, then the local avatar and a
// scripted rival play it: shots both ways, a coin and a shield taken, a
// placed balloon ridden, the fly carried and scored, and the ending that
// credits the player once and shows the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "LobbyFixture.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientBalloonController.hpp"
#include "multiplayer/ClientCaptureTheFlyMode.hpp"
#include "multiplayer/ClientCoinController.hpp"
#include "multiplayer/ClientEmblem.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientNetworkedFly.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientShieldEmblem.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "multiplayer/GameMode.hpp"
#include "multiplayer/MPEmblemUI.hpp"
#include "multiplayer/NetworkedBulletDestory.hpp"
#include "multiplayer/NetworkedSpawnObjectsManager.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;
using TestSupport::StandInFlyModel;

constexpr uint16_t Rival = 8;
constexpr uint16_t NoBalloon = 99;

class CaptureTheFlyMatchTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The game registers item definitions at start-up; the avatar's guns are items.
        ItemDefinitionLoader::Register();
        platform::BackendClient::Install(&backend);
    }
    void TearDown() override {
        if (manager && listening) manager->Client().UnsubscribeMessageReceived(listening);
        LobbyFixture::TearDown();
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
        options.match.placedBalloons = {1, 2, 3};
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

    // Quick play from the lobby into the started match, the updates it hears recorded.
    void PlayTheOpening(TestSupport::StandInLobbyServer& server) {
        OpenLobby(server);
        listening = manager->Client().SubscribeMessageReceived([this](const platform::ReceivedMessage& m) {
            auto message = Message::TryDecode(m.bytes);
            if (message && message->tag == Tags::GameUpdate) lastUpdate = message->Deserialize<GameUpdateData>();
        });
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
        EXPECT_EQ(CountLog("TimerShootImage"), 0) << "the gun sounds find the fire button's shoot timer";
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

    // The server's model agrees where the own avatar is put, so no correction pulls it back.
    void PlaceOwn(TestSupport::StandInLobbyServer& server, engine::Vector3 at) {
        const WireVector2 model = server.Match().ModelPosition(server.OwnId());
        server.Match().SetPositionError({at.x - model.x, at.y - model.y});
        own->transform->SetPosition(at);
    }

    // A coin spawned beside the avatar, touched once its appearing second is over (a touch
    // before that is not a pickup), and a shield spawned on it: the touches ask, the
    // server's answers take the coin and start the shield with its banner.
    void TakeACoinAndAShield(TestSupport::StandInLobbyServer& server) {
        const engine::Vector3 start = own->transform->GetPosition();
        const engine::Vector3 at(start.x + 2.0f, start.y, 0.0f);
        server.Match().SpawnCoin(5, {at.x, at.y});
        ASSERT_TRUE(Play([&] { return coordinator->spawnedCoins.size() == 1; }));
        engine::Ref<ClientCoinController> coin = coordinator->spawnedCoins.front();
        ASSERT_TRUE(Play([&] { return coin && !coin->Collected(); }));
        EXPECT_EQ(server.Match().Count(Tags::CollectCoinData), 0) << "out of reach";
        PlaceOwn(server, at);
        ASSERT_TRUE(Play([&] { return server.Match().Count(Tags::CollectCoinData) == 1; }));
        ASSERT_TRUE(Play([&] { return !coin; })) << "destroyed on the server's 40";
        EXPECT_EQ(server.Match().CoinsOf(server.OwnId()), 1);
        EXPECT_EQ(server.Match().Count(Tags::CollectCoinData), 1);

        server.Match().SpawnEmblem(11, static_cast<uint16_t>(MPEmblemType::SHIELD), {at.x, at.y});
        ASSERT_TRUE(Play([&] {
            return std::count(own->activeMPEmblems.begin(), own->activeMPEmblems.end(), MPEmblemType::SHIELD) == 1;
        }));
        EXPECT_EQ(server.Match().Count(Tags::CollectEmblemData), 1);
        EXPECT_TRUE(Shown(hud->emblemUI->gameObject));
        EXPECT_EQ(hud->emblemUI->titleText->text, "SHIELD");
        ASSERT_EQ(coordinator->spawnedEmblems.size(), 1u);
        const auto* shield = dynamic_cast<ClientShieldEmblem*>(coordinator->spawnedEmblems.front().Get());
        ASSERT_NE(shield, nullptr);
        ASSERT_TRUE(shield->HexaShield);
        EXPECT_EQ(shield->HexaShield->transform->GetParent(), own->transform);
        EXPECT_EQ(CountLog("Effect started for 'ClientShieldEmblem'"), 1);
    }

    // The avatar put at the red balloon's hand hold grabs it: its input names the balloon
    // and the server's update names it as the rider; its jump lets go.
    void RideABalloon(TestSupport::StandInLobbyServer& server) {
        NetworkedSpawnObjectsManager* registry = NetworkedSpawnObjectsManager::Instance();
        ASSERT_NE(registry, nullptr);
        ASSERT_EQ(registry->allSpawnedBallons.size(), 3u);
        ClientBalloonController* red = nullptr;
        for (const auto& balloon : registry->allSpawnedBallons)
            if (balloon->networkId == 1) red = balloon.Get();
        ASSERT_NE(red, nullptr);
        ASSERT_EQ(red->balloonColor, NewBalloonController::BalloonColor::RED);
        // The server agrees the avatar is there, or it would pull the rider off the balloon.
        PlaceOwn(server, red->hangPoint->GetPosition());
        ASSERT_TRUE(Play([&] { return own->ControlledBalloon() == red; }, 5000ms));
        ASSERT_TRUE(Play([&] { return own->lastSentInput.OwnedBallonId == 1; }));
        ASSERT_TRUE(Play([&] { return RiderOf(1) == server.OwnId(); }));
        EXPECT_EQ(RiderOf(2), NoBalloon);

        own->NetworkedJump(false);
        ASSERT_TRUE(Play([&] { return own->lastSentInput.OwnedBallonId == NoBalloon; }, 5000ms));
        EXPECT_EQ(own->ControlledBalloon(), nullptr);
        ASSERT_TRUE(Play([&] { return RiderOf(1) == NoBalloon; }));
        server.Match().SetPositionError({});
    }
    std::optional<uint16_t> RiderOf(uint16_t balloon) const {
        if (!lastUpdate) return std::nullopt;
        for (const BalloonUpdateData& record : lastUpdate->BalloonUpdateDatas)
            if (record.Id == balloon) return record.OwnerID;
        return std::nullopt;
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
    int listening = 0;
    std::optional<GameUpdateData> lastUpdate;
};

TEST_F(CaptureTheFlyMatchTest, AMatchOfShotsPickupsABalloonAndTheFlyEndsCreditedOnce) {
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
    TakeACoinAndAShield(server);
    ASSERT_FALSE(HasFatalFailure());
    RideABalloon(server);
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

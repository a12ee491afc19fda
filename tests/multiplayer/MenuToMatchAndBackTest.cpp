// The whole way round against the stand-in lobby server over loopback: the
// main menu, the lobby opened over it by the Online button, sign-in, a room
// made and started by its owner (or quick play), the match loaded with its
// map and avatars, an ending from the server, and the results' count back to
// a main menu that is the only scene left and opens the lobby again, into a
// second room match. Neither the menu nor the lobby shows over a match.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelSelectManager.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/MPPreloader.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;
using Strings = std::vector<std::string>;

constexpr uint16_t Rival = 8;

class MenuToMatchAndBackTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        platform::BackendClient::Install(&backend);
    }

    static TestSupport::StandInLobbyOptions Options() {
        TestSupport::StandInLobbyOptions options = ArenaServer();
        options.match.ownSpawn = {-4.0f, 1.0f};
        options.match.others = {TestSupport::StandInMatchPlayer{Rival, "Rook", {4.0f, 1.0f}, 1}};
        options.match.readyNames = {"Wren", "Rook"};
        options.match.startLeadMs = 1000.0;
        return options;
    }
    static engine::Button* ButtonIn(const char* scene, const char* path) {
        const engine::Scene* found = engine::SceneManager::GetSceneByName(scene);
        if (!found) return nullptr;
        for (engine::GameObject* root : found->GetRootGameObjects()) {
            if (engine::Transform* child = root->transform->Find(path))
                return child->gameObject->GetComponent<engine::Button>();
        }
        return nullptr;
    }
    static Strings Loaded() {
        Strings names;
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
            names.push_back(engine::SceneManager::GetSceneAt(i)->name);
        return names;
    }

    // Which of the menu's camera, screen and level map are shown.
    static Strings MenuShown() {
        Strings shown;
        const LevelLoader* levels = LevelLoader::Instance();
        if (!levels) return {"no menu"};
        if (Shown(levels->GetMenuCamera()->gameObject)) shown.push_back("camera");
        if (Shown(levels->menuUI.Get())) shown.push_back("menu");
        if (Shown(levels->levelMap->gameObject)) shown.push_back("map");
        return shown;
    }

    // The menu, then the lobby over it as the Online button opens it, signed in with the room list shown.
    void OpenLobbyFromTheMenu(TestSupport::StandInLobbyServer& server) {
        ASSERT_TRUE(engine::SceneManager::LoadScene("FinalMainMenu"));
        Step();
        // Kept: the menu's objects live on in the persistent scene, outside "FinalMainMenu".
        online = ButtonIn("FinalMainMenu", "Menu UI/Online");
        ASSERT_NE(online, nullptr);
        PressOnline();
        ASSERT_TRUE(Settle([&] { return manager->PlayerId == server.OwnId(); }));
        ASSERT_TRUE(Settle([&] { return RoomRows().size() == server.Listed().size(); }));
        EXPECT_EQ(Loaded(), (Strings{"FinalMainMenu", "MultiMainMenu"}));
    }
    void PressOnline() {
        const int deferred = CountLog(askedOnceListening);
        online->Press();
        // Also over a live connection: a list asked before the lobby listens would be answered to no one.
        EXPECT_EQ(CountLog(askedOnceListening), deferred + 1);
        // The lobby is built at once; its connection owner connects on the next frame.
        manager = GlobalClientManager::Instance();
        screen = ClientLobbyUIManager::Instance();
        record = ClientUserDataManager::Instance();
        ASSERT_TRUE(manager && screen && record);
        manager->localServerPort = port;
        record->ClientUserName = "Wren";
        Step();
    }

    // A new room, created with the lobby's button and started by its owner.
    void StartARoom(const std::string& name) {
        screen->roomNameInputField->SetText(name);
        ButtonIn("MultiMainMenu", "Room List/Create Room")->Press();
        ASSERT_TRUE(Settle([&] { return Shown(screen->inRoomPanel.Get()) && PlayerRows() == Strings{"Wren"}; }));
        ASSERT_TRUE(Shown(screen->startGameButton->gameObject));
        screen->startGameButton->Press();
    }

    // From the match scene's load to "Go!": the map, the avatars through the preloader, 74 and the start.
    void PlayTheOpening(TestSupport::StandInLobbyServer& server) {
        ASSERT_TRUE(Settle([] { return ClientGameManager::Instance() != nullptr; }));
        coordinator = ClientGameManager::Instance();
        ASSERT_TRUE(Settle([&] { return engine::SceneManager::GetSceneByName("PTB_1") != nullptr; }));
        ASSERT_TRUE(Settle([&] { return coordinator->players.size() == 2; }));
        EXPECT_EQ(MPPreloader::Instance()->spawnedPlayerCount, 2);
        const ClientPlayerController* own = coordinator->LocalPlayer();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->transform->GetParent(), MPPreloader::Instance()->transform) << "spawned by the preloader";
        StepFixed();
        ASSERT_TRUE(server.Match().WaitForCount(Tags::ClientLoadedRequiredAssets, 1, answerLimit));
        ASSERT_TRUE(Settle(
            [&] {
                StepFixed();
                return coordinator->isGameStarted;
            },
            answerLimit));
    }

    // The server's ending, then the results' count from 59 down to the menu.
    void EndAndCountBack(TestSupport::StandInLobbyServer& server) {
        server.Match().Send(Tags::DeathMatchGameStateResponse,
                            DeathMatchGameEndGameStateUpdate("Wren", {server.OwnId()}, server.OwnId(), 1, 0));
        ASSERT_TRUE(Settle([&] { return coordinator->isGameEnded; }));
        NetworkingUIManager* hud = NetworkingUIManager::Instance();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->winPanel->IsActiveInHierarchy());
        EXPECT_TRUE(server.Match().WaitForCount(Tags::InStartedRoomLeaveRequest, 1, answerLimit));
        Advance(59.0f);
        ASSERT_NE(engine::SceneManager::GetSceneByName("MultiGame"), nullptr) << "the count is still running";
        Advance(2.0f);
        Step(3);
    }

    // Only the menu is left, its camera on, and its Online button opens the lobby with the room list again.
    void ExpectTheMenuBackAndUsable(TestSupport::StandInLobbyServer& server) {
        EXPECT_EQ(Loaded(), Strings{"FinalMainMenu"});
        EXPECT_EQ(ClientGameManager::Instance(), nullptr);
        EXPECT_EQ(MenuShown(), (Strings{"camera", "menu", "map"}));
        const int listsAsked = server.Count(Tags::JoinLobbyToReceiveRoomInfosRequest);
        PressOnline();
        EXPECT_EQ(Loaded(), (Strings{"FinalMainMenu", "MultiMainMenu"}));
        EXPECT_TRUE(Shown(screen->lobbyUIPanel.Get()));
        EXPECT_TRUE(Shown(screen->lobbyCanvas.Get()));
        ASSERT_TRUE(Settle([&] { return server.Count(Tags::JoinLobbyToReceiveRoomInfosRequest) > listsAsked; }));
        EXPECT_TRUE(Settle([&] { return RoomRows().size() == server.Listed().size(); }));
    }

    static constexpr const char* askedOnceListening = "the room list is asked for once the lobby is connected";
    platform::TestBackend backend;
    uint16_t port = 0;
    engine::Button* online = nullptr;
    ClientGameManager* coordinator = nullptr;
};

TEST_F(MenuToMatchAndBackTest, ARoomMatchFromTheLobbyEndsBackOnTheMenu) {
    TestSupport::StandInLobbyServer server(Options());
    port = server.TcpPort();
    OpenLobbyFromTheMenu(server);

    StartARoom("Mine");
    PlayTheOpening(server);
    EXPECT_EQ(Loaded(), (Strings{"FinalMainMenu", "MultiMainMenu", "MultiGame", "PTB_1"}));
    EXPECT_EQ(ClientLevelLoader::Instance()->gameObject->name, "ClientLevelLoader");
    // Nothing of the menu or the lobby draws over the match.
    EXPECT_EQ(MenuShown(), (Strings{}));
    engine::Transform* matchmaking = screen->lobbyCanvas->transform->Find("MultiMainMenuCanvas");
    ASSERT_NE(matchmaking, nullptr);
    EXPECT_TRUE(Settle([&] { return !Shown(matchmaking->gameObject); })) << "the lobby's login and matchmaking buttons";
    EndAndCountBack(server);
    ExpectTheMenuBackAndUsable(server);

    // The match left the room on the server: a second room starts and loads as the first did.
    EXPECT_EQ(server.ClientRoom(), "");
    StartARoom("Again");
    PlayTheOpening(server);
    EXPECT_EQ(Loaded(), (Strings{"FinalMainMenu", "MultiMainMenu", "MultiGame", "PTB_1"}));
    EXPECT_EQ(MenuShown(), (Strings{}));
}

TEST_F(MenuToMatchAndBackTest, AQuickPlayMatchAlsoEndsBackOnTheMenu) {
    TestSupport::StandInLobbyOptions options = Options();
    options.pollsBeforeReady = 0;
    TestSupport::StandInLobbyServer server(options);
    port = server.TcpPort();
    OpenLobbyFromTheMenu(server);

    screen->QuickPlayButton->Press();
    PlayTheOpening(server);
    // The quick-play match replaces the menu and the lobby.
    EXPECT_EQ(Loaded(), (Strings{"MultiGame", "PTB_1"}));
    EXPECT_EQ(MenuShown(), (Strings{}));
    EndAndCountBack(server);
    EXPECT_EQ(CountLog("Loading the main menu, which the match had closed"), 1);
    ExpectTheMenuBackAndUsable(server);
}

} // namespace
} // namespace lobby_test

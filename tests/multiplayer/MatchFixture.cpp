/*
 * Builds the world that match tests run in and gives them ways to drive and read it. SetUp makes
 * the account, clock, HUD and loaders. Connect then adds the connection owner and the coordinator,
 * wired to the ranking and feed that SetUp found, so it has to run before Deliver or Avatar, which
 * go through the coordinator. Settle ticks the world while real time passes for the loopback
 * server, and Linger is built on it. ResultsShown and Banner turn what is on screen into plain
 * strings to compare.
 */
#include "MatchFixture.hpp"

#include <thread>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/MatchMapList.hpp"
#include "net/NetworkIdentity.hpp"

namespace match_test {

using namespace Tallowick::Wrenfall;

void MatchFixture::SetUp() {
    support::WorldFixture::SetUp();
    GlobalClientManager::roomName = "LocalTestingRoom";
    engine::GameObject* accountObject = Create("Account");
    engine::GameObject* bannerObject = Create("ConnectionStatusText");
    bannerObject->transform->SetParent(accountObject->transform);
    bannerText = bannerObject->AddComponent<engine::Text>();
    auto* banner = bannerObject->AddComponent<ClientConnectionStatus>();
    banner->ConnectionStatusText = bannerText;
    account = accountObject->AddComponent<ClientUserDataManager>();
    account->clientConnectionStatus = banner;
    account->ClientUserName = "Wren";
    account->LoadoutString = "03_04_01_02_01_02_01_02>1";

    engine::GameObject* match = Create("Match");
    clock = match->AddComponent<NetworkTime>();
    engine::GameObject* screen =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/MatchHud"));
    hud = screen->GetComponent<NetworkingUIManager>();
    ranking = screen->transform->Find("ModePanels/DeathMatchModeStatsPanel/InGameRanking")
                  ->gameObject->GetComponent<RankingBasedPanel>();
    feed = screen->GetComponentInChildren<EventFeedHandler>();
    // Kept so that ResultsShown can tell a panel still showing its authored text from one that was
    // given a new text.
    authoredResultTexts = {{"win", hud->winText->text}, {"lose", hud->loseText->text}, {"tie", hud->tieText->text}};
    loader = Create("ClientLevelLoader")->AddComponent<ClientLevelLoader>();
    preloader = Create("MPPreloader")->AddComponent<MPPreloader>();
    preloader->playerAvatarAsset = "multiplayer/ClientPlayer";
}

void MatchFixture::TearDown() {
    // The clock hook is static and outlives the world, so a clock set by one test would carry over
    // into the next.
    NetworkTime::SetUtcClock(nullptr);
    support::WorldFixture::TearDown();
}

void MatchFixture::Connect(TestSupport::StandInMatchServer& server) {
    manager = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
    manager->localServerPort = server.TcpPort();
    callbacks = Create("NetworkCallbacks")->AddComponent<NetworkCallbacks>();
    auto maps = std::make_shared<MatchMapList>();
    maps->maps = {"PTB_1"};
    engine::GameObject* object = Create("ClientGameManager");
    // Inactive while its fields are filled, so that whatever the coordinator does on activation
    // already finds the maps, ranking and feed.
    object->SetActive(false);
    coordinator = object->AddComponent<ClientGameManager>();
    coordinator->matchMaps = maps;
    coordinator->inGameRanking = ranking;
    coordinator->eventFeedHandler = feed;
    object->SetActive(true);
    // The first step starts the connection owner, which connects and logs in.
    Step();
    ASSERT_TRUE(Settle([&] { return manager->PlayerId == server.OwnId(); }));
}

void MatchFixture::Deliver(const Message& message) {
    // Encoded first, so the coordinator has to decode wire bytes, but called directly, with no
    // server or wait in between.
    coordinator->OnMessage(platform::ReceivedMessage{message.Encode(), platform::RealtimeChannel::Tcp});
}

ClientPlayerController* MatchFixture::Avatar(uint16_t id, const std::string& name) {
    static const auto avatarTemplate =
        engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/ClientPlayer");
    auto* avatar = engine::Instantiate(avatarTemplate)->GetComponent<ClientPlayerController>();
    // Id 7 stands at x = 7 * 3 - 20 = 1 and id 8 at x = 4.
    avatar->Initialize(id, name, engine::Vector3(static_cast<float>(id) * 3.0f - 20.0f, 1.0f, 0.0f), 0);
    coordinator->players[id] = avatar;
    // As the preloader registers an avatar.
    ranking->AddPlayerSlotFromID(id);
    ranking->SetPlayerDataFromPlayerID(id, TrackedStatTypes::PlayerName, name);
    return avatar;
}

bool MatchFixture::Settle(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Ticks before checking, with no game time, so timers stand still however long the server
        // takes to answer.
        World().Tick(0.0f);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

void MatchFixture::Linger(std::chrono::milliseconds time) {
    // The condition never holds, so this runs the full time, and the false that Settle returns is
    // expected.
    Settle([] { return false; }, time);
}

std::vector<std::string> MatchFixture::ResultsShown() const {
    std::vector<std::string> shown;
    const std::vector<std::pair<std::string, engine::Text*>> results = {
        {"win", hud->winText.Get()}, {"lose", hud->loseText.Get()}, {"tie", hud->tieText.Get()}};
    for (const auto& [name, text] : results) {
        if (!text->gameObject->IsActiveInHierarchy()) continue;
        // A tie panel given "Draw" reads "tie:Draw"; one left as authored reads "tie:". The names
        // must match the keys filled in SetUp, or at() throws.
        shown.push_back(name + ":" + (text->text == authoredResultTexts.at(name) ? std::string() : text->text));
    }
    if (hud->opponenetLeftGamePanel->IsActiveSelf()) shown.push_back("opponent left");
    return shown;
}

std::string MatchFixture::Banner() const {
    // A hidden banner and a shown one without text both read as empty.
    return bannerText && bannerText->gameObject->IsActiveSelf() ? bannerText->text : std::string();
}

} // namespace match_test

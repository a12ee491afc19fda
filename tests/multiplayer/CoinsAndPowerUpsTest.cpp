// Coins and power-ups on the server's word: spawns under the map root, the
// destroy event for the first active coin of an id, pickups reported only by
// the avatar controlled here, the shield on its owner, a second emblem of a
// kind, the banner for the local avatar, and events for ids no emblem has.

#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.hpp"
#include "core/emblems/EnergyShieldBlink.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientBrawler.hpp"
#include "multiplayer/ClientCoinController.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientPlayerInventory.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/ClientShieldEmblem.hpp"
#include "multiplayer/MPEmblemUI.hpp"
#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/DestoryCoinEvent.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/Tags.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using namespace match_test;

constexpr uint16_t Rival = 8;
// The pickup type for which the coordinator makes a coin. A spawn of another type, such as 12
// below, is logged and makes nothing.
constexpr uint16_t CoinType = 38;

std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
    return engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/" + name);
}

class CoinsAndPowerUps : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        TestSupport::StandInMatchOptions options;
        // Keeps the map out of the login, so a test can run without a map root until it calls
        // OpenMap.
        options.mapLoadedAtLogin = false;
        server = std::make_unique<TestSupport::StandInMatchServer>(options);
        // Connect has to come first: the coordinator used on the next line exists only after it,
        // and the own avatar needs the id from the server.
        Connect(*server);
        coordinator->ClientCoinPrefab = Template("Coin");
        own = Avatar(server->OwnId(), "Wren");
        rival = Avatar(Rival, "Rook");
    }
    void OpenMap() {
        room = Create("Map")->AddComponent<ClientRoom>();
        // The type number in a spawn message is the index into these lists, so their order
        // matters: the shield's entry comes before the health emblem's.
        room->EmblemPrefabs = {Template("ShieldEmblem"), Template("HealthEmblem")};
        room->BallonPrefabs = {Template("RedBalloon")};
    }
    // Needs OpenMap first. Without a map root the spawn is refused, the list stays empty, and
    // back() on an empty vector is undefined.
    ClientCoinController* SpawnCoin(uint16_t id, WireVector2 at) {
        Deliver(Message::Create(Tags::SpawnPickupData, SpawnPickupUpdate(id, CoinType, at)));
        return coordinator->spawnedCoins.back().Get();
    }
    // Returns the newest entry of the list, so the spawn must succeed: the map has to be open and
    // `type` must have a template in the room.
    ClientEmblem* SpawnEmblem(uint16_t id, MPEmblemType type) {
        Deliver(
            Message::Create(Tags::SpawnEmblemData, SpawnEmblemUpdate(id, static_cast<uint16_t>(type), {10.0f, 12.0f})));
        return coordinator->spawnedEmblems.back().Get();
    }
    // This is the server's decision that the player has the emblem. It is separate from the touch,
    // which only sends a request, so a test can deliver it without any touch.
    void Collected(uint16_t emblem, uint16_t player) {
        Deliver(Message::Create(Tags::EmblemCollectedEvent, EmblemEventData(emblem, player, 0)));
    }
    // Lets a test call a pickup's trigger handler directly with an avatar's collider, independent
    // of where the avatar stands and of the physics pass.
    static engine::Collider2D& Body(ClientPlayerController* avatar) {
        return *avatar->GetComponent<engine::BoxCollider2D>();
    }
    // The banner's first child is what gets shown and hidden, so that child's own active flag is
    // read and not that of the component's object.
    bool BannerShown() const { return hud->emblemUI->transform->GetChild(0)->gameObject->IsActiveSelf(); }
    // Looks at direct children only and compares the start of the name, so a suffix on an
    // instance's name does not matter.
    int ShieldsOn(ClientPlayerController* avatar) const {
        int shields = 0;
        for (int i = 0; i < avatar->transform->ChildCount(); ++i)
            if (avatar->transform->GetChild(i)->gameObject->name.starts_with("MatchHexShield")) ++shields;
        return shields;
    }

    // The avatars and the room are plain pointers to objects of the test world and are not owned
    // here. `room` stays null until OpenMap, so a test must not use it before.
    std::unique_ptr<TestSupport::StandInMatchServer> server;
    ClientPlayerController* own = nullptr;
    ClientPlayerController* rival = nullptr;
    ClientRoom* room = nullptr;
};

TEST_F(CoinsAndPowerUps, WithoutAMapRootOrATemplateNothingSpawns) {
    // With no map root each of the three kinds is refused with its own log line.
    Deliver(Message::Create(Tags::SpawnEmblemData, SpawnEmblemUpdate(1, 0, {})));
    Deliver(Message::Create(Tags::SpawnBalloonData, SpawnBalloonUpdate(1, 0, {})));
    Deliver(Message::Create(Tags::SpawnPickupData, SpawnPickupUpdate(1, CoinType, {})));
    EXPECT_EQ(CountLog("Cannot spawn emblem without room instance"), 1);
    EXPECT_EQ(CountLog("Cannot spawn balloon without room instance"), 1);
    EXPECT_EQ(CountLog("Cannot spawn coin without room instance"), 1);

    OpenMap();
    // Adds a third entry, index 2, that holds no template. Type 2 then finds a null entry and type
    // 9 lies past the end of the list, and neither may spawn anything.
    room->EmblemPrefabs.push_back(nullptr);
    Deliver(Message::Create(Tags::SpawnEmblemData, SpawnEmblemUpdate(1, 2, {})));
    Deliver(Message::Create(Tags::SpawnEmblemData, SpawnEmblemUpdate(1, 9, {})));
    Deliver(Message::Create(Tags::SpawnPickupData, SpawnPickupUpdate(1, 12, {})));
    // One line comes from the coin refused before the map opened and one from type 12. "Coin
    // spawn" is logged before the map root is checked, so the refused coin accounts for that
    // single line.
    EXPECT_EQ(CountLog("Currently spawning pickup"), 2) << "every pickup spawn says so";
    EXPECT_EQ(CountLog("Coin spawn"), 1) << "only the coin type is handled";
    EXPECT_TRUE(coordinator->spawnedCoins.empty());
    EXPECT_TRUE(coordinator->spawnedEmblems.empty());
    EXPECT_TRUE(coordinator->spawnedBalloons.empty());
}

TEST_F(CoinsAndPowerUps, ADestroyEventTakesTheFirstActiveCoinOfThatIdOnce) {
    OpenMap();
    // Both coins carry id 4 on purpose. The hidden one comes first in the list, so a search that
    // did not skip inactive objects would take it.
    ClientCoinController* hidden = SpawnCoin(4, {2.0f, 1.0f});
    ClientCoinController* coin = SpawnCoin(4, {5.0f, 1.0f});
    EXPECT_EQ(CountLog("Initialized coins on client"), 2);
    EXPECT_EQ(coin->CoinID(), 4);
    EXPECT_EQ(coin->transform->GetParent(), room->transform);
    EXPECT_EQ(coin->transform->GetPosition(), engine::Vector3(5.0f, 1.0f, 0.0f));
    // An inactive object and a disabled component are different things: the first takes a coin out
    // of the search, the second does not.
    hidden->gameObject->SetActive(false);
    coin->SetEnabled(false);

    // No step runs between the two events, so the coin destroyed by the first may not have left
    // the world yet. The second must still pass it over.
    for (int i = 0; i < 2; ++i) Deliver(Message::Create(Tags::CoinDestoryEvent, DestoryCoinEvent(4)));
    EXPECT_EQ(CountLog("destory coin!"), 1) << "the second finds no active coin, also in the same frame";
    Step();
    // The destroyed coin's entry reads as empty after the step but keeps its place, so indices
    // into the list stay valid.
    EXPECT_FALSE(coordinator->spawnedCoins[1].Get()) << "an active coin goes whether its component is enabled";
    EXPECT_TRUE(coordinator->spawnedCoins[0].Get());
    // One entry is now empty and the other inactive, so the search has to get past both without
    // finding a coin.
    Deliver(Message::Create(Tags::CoinDestoryEvent, DestoryCoinEvent(4)));
    EXPECT_EQ(CountLog("destory coin!"), 1);
    EXPECT_EQ(coordinator->spawnedCoins.size(), 2u) << "the list keeps its entries";
}

TEST_F(CoinsAndPowerUps, OnlyTheAvatarControlledHereCollectsAndReportsACoin) {
    OpenMap();
    ClientCoinController* coin = SpawnCoin(4, {2.0f, 1.0f});
    Step(60); // past the coin's appearing
    auto* ownInventory = own->GetComponent<ClientPlayerInventory>();
    auto* rivalInventory = rival->GetComponent<ClientPlayerInventory>();

    // Both ways to collect are tried with the rival, the trigger and the direct call, since either
    // could otherwise send a report or pay a reward.
    coin->OnTriggerEnter2D(Body(rival));
    coin->SetCoinCollected(*rival->gameObject);
    // A count of zero proves something only after a wrongly sent report has had time to arrive.
    Linger();
    EXPECT_EQ(server->Count(Tags::CollectCoinData), 0);
    EXPECT_FALSE(coin->Collected());
    EXPECT_FLOAT_EQ(rivalInventory->coinsCollected, 0.0f) << "no reward for a remote avatar's touch";

    coin->OnTriggerEnter2D(Body(own));
    EXPECT_EQ(CountLog("CollectCoin"), 1);
    const auto report = server->Server().WaitForReceived(Tags::CollectCoinData, answerLimit);
    ASSERT_TRUE(report);
    CollectCoinUpdate sent;
    ASSERT_TRUE(report->TryDeserialize(sent));
    // The report carries the coin's id, the local player's id and the place where the coin was
    // spawned.
    EXPECT_EQ(sent, CollectCoinUpdate(4, 1, server->OwnId(), WireVector2{2.0f, 1.0f}));
    EXPECT_FLOAT_EQ(ownInventory->coinsCollected, 1.0f);
    EXPECT_TRUE(coin->Collected());
    // The coin is still in the scene after its report, so it can be touched again. Its collected
    // state has to stop a second report.
    coin->OnTriggerEnter2D(Body(own));
    Step(30);
    ASSERT_TRUE(server->WaitForCount(Tags::CollectCoinData, 1, answerLimit));
    EXPECT_EQ(server->Count(Tags::CollectCoinData), 1) << "one report per coin";
    EXPECT_TRUE(coordinator->spawnedCoins[0].Get()) << "the coin stays until the server removes it";
}

// The touch through the physics pass, with the authored avatar and pickups: a coin is no
// pickup in its appearing second, so one that appears under an avatar standing still stays;
// an emblem has no such second.
TEST_F(CoinsAndPowerUps, TheAvatarsBodyTakesACoinPastItsFirstSecondAndAnEmblemAtOnce) {
    OpenMap();
    Step();
    const engine::Vector3 ownAt = own->transform->GetPosition();
    const engine::Vector3 rivalAt = rival->transform->GetPosition();
    // The first coin appears on the own avatar. The other two appear 1.5 to the side of an avatar,
    // so they are touched only when the avatars are moved.
    const ClientCoinController* under = SpawnCoin(1, {ownAt.x, ownAt.y});
    const ClientCoinController* beside = SpawnCoin(2, {ownAt.x + 1.5f, ownAt.y});
    const ClientCoinController* rivals = SpawnCoin(3, {rivalAt.x + 1.5f, rivalAt.y});
    Step(60);
    ASSERT_FALSE(beside->Collected()) << "past its first second";
    EXPECT_FALSE(under->Collected()) << "its touch came in the first second";

    // Each avatar moves onto the coin beside it, now past its first second. The physics pass of
    // the next steps has to find the touches, as no handler is called by hand here.
    own->transform->SetPosition({ownAt.x + 1.5f, ownAt.y, 0.0f});
    rival->transform->SetPosition({rivalAt.x + 1.5f, rivalAt.y, 0.0f});
    Step(2);
    const auto report = server->Server().WaitForReceived(Tags::CollectCoinData, answerLimit);
    ASSERT_TRUE(report);
    CollectCoinUpdate sent;
    ASSERT_TRUE(report->TryDeserialize(sent));
    // Coin 2 is the one the avatar was moved onto. Coin 1, touched too early, would have shown up
    // here as the first report.
    EXPECT_EQ(sent.CoinId, 2);
    EXPECT_FALSE(rivals->Collected()) << "the rival's own client reports its touch";

    // The emblem is spawned exactly where the own avatar now stands, so the touch comes at once,
    // with no waiting time before it counts.
    Deliver(Message::Create(Tags::SpawnEmblemData, SpawnEmblemUpdate(11, static_cast<uint16_t>(MPEmblemType::SHIELD),
                                                                     {ownAt.x + 1.5f, ownAt.y})));
    Step(2);
    ASSERT_TRUE(server->Server().WaitForReceived(Tags::CollectEmblemData, answerLimit));
    Linger();
    // Still the one report for coin 2: neither the coin under the avatar nor the rival's coin was
    // sent later.
    EXPECT_EQ(server->Count(Tags::CollectCoinData), 1);
    EXPECT_EQ(server->Count(Tags::CollectEmblemData), 1);
}

TEST_F(CoinsAndPowerUps, ATouchReportsTheEmblemAndChangesNothingUntilTheServerSays) {
    OpenMap();
    ClientEmblem* shield = SpawnEmblem(11, MPEmblemType::SHIELD);
    EXPECT_EQ(shield->networkID, 11);
    EXPECT_EQ(shield->transform->GetParent(), room->transform);
    Step();
    // The rival's touch comes first, so if it were reported, its record would be the first one
    // received and the player id below would be wrong.
    shield->OnTriggerEnter2D(Body(rival));
    shield->OnTriggerEnter2D(Body(own));
    const auto report = server->Server().WaitForReceived(Tags::CollectEmblemData, answerLimit);
    ASSERT_TRUE(report);
    EmblemEventData sent;
    ASSERT_TRUE(report->TryDeserialize(sent));
    EXPECT_EQ(sent.EmblemID, 11);
    EXPECT_EQ(sent.PlayerID, server->OwnId());
    ASSERT_TRUE(server->WaitForCount(Tags::CollectEmblemData, 1, answerLimit));
    EXPECT_EQ(server->Count(Tags::CollectEmblemData), 1) << "the remote touch sent nothing";
    // The touch only asks. The emblem goes inactive and the effect begins when the server's
    // collected event arrives, which this test never delivers.
    EXPECT_TRUE(shield->gameObject->IsActiveSelf());
    EXPECT_TRUE(own->activeMPEmblems.empty());

    // The match brawler reports the same way.
    auto* brawler = Create("Brawler")->AddComponent<ClientBrawler>();
    // The brawler is made by hand and not by a spawn message, so it has no id until one is set.
    // The report identifies it by this number.
    brawler->networkID = 20;
    Step();
    brawler->OnTriggerEnter2D(Body(rival));
    brawler->OnTriggerEnter2D(Body(own));
    // The last argument skips the shield's report, which has the same tag, and waits for the one
    // after it.
    const auto brawled = server->Server().WaitForReceived(Tags::CollectEmblemData, answerLimit, 1);
    ASSERT_TRUE(brawled);
    ASSERT_TRUE(brawled->TryDeserialize(sent));
    EXPECT_EQ(sent.EmblemID, 20);
    ASSERT_TRUE(server->WaitForCount(Tags::CollectEmblemData, 2, answerLimit));
    EXPECT_EQ(server->Count(Tags::CollectEmblemData), 2);
}

TEST_F(CoinsAndPowerUps, ASecondShieldIsDestroyedAndTheFirstEndsOnExpiry) {
    OpenMap();
    ClientEmblem* first = SpawnEmblem(1, MPEmblemType::SHIELD);
    ClientEmblem* second = SpawnEmblem(2, MPEmblemType::SHIELD);
    // On collection the emblem's object is only switched off, not destroyed: it still owns the
    // running effect and is needed when the expiry arrives.
    Collected(1, server->OwnId());
    EXPECT_EQ(own->activeMPEmblems, std::vector<MPEmblemType>{MPEmblemType::SHIELD});
    EXPECT_FALSE(first->gameObject->IsActiveSelf());
    EXPECT_EQ(first->ownerController.Get(), own);
    EXPECT_EQ(CountLog("Effect started for 'ClientShieldEmblem'"), 1);
    // The cast holds because a SHIELD spawn uses the shield template, whose component is a
    // ClientShieldEmblem.
    auto* shown = static_cast<ClientShieldEmblem*>(first)->HexaShield.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform->GetParent(), own->transform);
    Step();
    // The shield shown on the avatar is for display only: after a step it has neither the blinking
    // nor a collider that could take part in touches.
    EXPECT_EQ(shown->GetComponent<EnergyShieldBlink>(), nullptr);
    EXPECT_EQ(shown->GetComponent<engine::Collider2D>(), nullptr);

    // The avatar already has a SHIELD in its active list, so this emblem is destroyed without
    // starting an effect. The start line logged for the first one stays the only one.
    Collected(2, server->OwnId());
    Step();
    EXPECT_FALSE(coordinator->spawnedEmblems[1].Get()) << "the second shield disappears";
    EXPECT_EQ(own->activeMPEmblems.size(), 1u);
    EXPECT_EQ(ShieldsOn(own), 1);
    EXPECT_EQ(CountLog("Effect started for"), 1);

    // Expiry goes by the emblem's id, so the first emblem ends its own effect. It takes the type
    // off the active list, which frees the avatar for another shield, and the shown shield and the
    // emblem itself are gone a step later.
    Deliver(Message::Create(Tags::EmblemExpiredEvent, EmblemEventData(1, server->OwnId(), 0)));
    EXPECT_EQ(CountLog("Effect finished for 'ClientShieldEmblem'"), 1);
    EXPECT_TRUE(own->activeMPEmblems.empty());
    Step();
    EXPECT_EQ(ShieldsOn(own), 0);
    EXPECT_FALSE(coordinator->spawnedEmblems[0].Get());
    (void)second;
}

TEST_F(CoinsAndPowerUps, TheBannerShowsOnlyForTheLocalAvatarsPickupAndHidesAfterTwoSeconds) {
    OpenMap();
    SpawnEmblem(3, MPEmblemType::HEALTH);
    SpawnEmblem(4, MPEmblemType::HEALTH);
    // The rival's pickup starts its effect like any other; only the banner is kept back.
    Collected(3, Rival);
    EXPECT_EQ(rival->activeMPEmblems, std::vector<MPEmblemType>{MPEmblemType::HEALTH});
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(CountLog("Effect started for 'ClientHealthEmblem'"), 1);

    Collected(4, server->OwnId());
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(hud->emblemUI->titleText->text, "HEALTH");
    EXPECT_EQ(hud->emblemUI->descriptionText->text, "Your health is restored.");
    // Together with the ten steps after it, this brackets the end of the two seconds: the banner
    // is still up after 95 steps and gone after 105.
    Step(95);
    EXPECT_TRUE(BannerShown());
    Step(10);
    EXPECT_FALSE(BannerShown());
}

TEST_F(CoinsAndPowerUps, EventsForAnIdNoEmblemHasOnlyLog) {
    OpenMap();
    SpawnEmblem(1, MPEmblemType::SHIELD);
    // Emblem 1 is in the list, so the failed search is due to the id and not to an empty list.
    Collected(9, server->OwnId());
    Deliver(Message::Create(Tags::EmblemExpiredEvent, EmblemEventData(9, server->OwnId(), 0)));
    EXPECT_EQ(CountLog("Could not find Emblem 9, collection failed"), 1);
    EXPECT_EQ(CountLog("Could not find Emblem 9, expiration failed"), 1);
    // Here the emblem exists but player 77 has no avatar. The emblem must stay active, as nobody
    // could carry its effect.
    Collected(1, 77);
    EXPECT_TRUE(own->activeMPEmblems.empty()) << "a player without an avatar changes nothing";
    EXPECT_TRUE(coordinator->spawnedEmblems[0]->gameObject->IsActiveSelf());
}

} // namespace

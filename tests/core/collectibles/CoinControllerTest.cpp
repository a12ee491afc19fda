/*
 * Follows a coin from its appearance to the player's totals. A touch in its first second does
 * nothing; a later one credits the collected count, the currency balance and the statistics at
 * once, while the in-level count waits until the coin has flown to its icon on the screen. The
 * fixture supplies the manager, camera, ground and player that this path needs. Most tests call
 * the touch handler directly, and one lets the physics pass report it.
 */
#include <gtest/gtest.h>

#include "../player/PlayerWorld.hpp"
#include "account/CurrencyManager.hpp"
#include "core/collectibles/CoinController.hpp"
#include "core/common/Enumerators.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "levels/flow/GameManager.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using engine::Vector3;

class CoinControllerTest : public playertest::PlayerWorld {
protected:
    // The base world comes first, then the manager and camera, and the player last, so that the
    // objects it may look up already exist when it is made.
    void SetUp() override {
        PlayerWorld::SetUp();
        engine::GameObject* game = Create("GameManager");
        game->tag = "GameManager";
        game->AddComponent<GameManager>();
        currency = game->AddComponent<CurrencyManager>();
        stats = game->AddComponent<StatsTracker>();
        engine::GameObject* cameraObject = Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        Ground(-20.0f, 20.0f);
        player = Player({0.0f, 0.0f});
        inventory = player->gameObject->AddComponent<PlayerInventory>();
    }
    // Returns without stepping, so each test decides when the coin's first second begins.
    CoinController* Coin(Vector3 at = {0.0f, 1.0f, 0.0f}) {
        engine::GameObject* go = Create("Coin");
        go->tag = "Coin";
        go->transform->SetPosition(at);
        return go->AddComponent<CoinController>();
    }
    // The position is in screen pixels, 90% of the way across and up, and not in world units. The
    // flight test converts it before measuring a distance.
    void Icon() {
        engine::GameObject* icon = Create("Coin_Icon");
        icon->transform->SetPosition({engine::Screen::width * 0.9f, engine::Screen::height * 0.9f, 0.0f});
    }
    // Hands the player's collider straight to the coin's handler. No physics step is needed, and
    // the same touch can be repeated at will.
    void Touch(CoinController* coin) { coin->OnTriggerEnter2D(*player->GetComponent<engine::BoxCollider2D>()); }

    CurrencyManager* currency = nullptr;
    StatsTracker* stats = nullptr;
    engine::Camera* camera = nullptr;
    PlayerController* player = nullptr;
    PlayerInventory* inventory = nullptr;
};

// The first touch comes at about 0.5 s and must change nothing, not even the collector. By about
// 1.05 s the coin can be taken, and two touches in a row still add just one to each total:
// statistics go from 500 to 501.
TEST_F(CoinControllerTest, NothingInTheFirstSecondThenOneTouchCollectsItOnce) {
    Icon();
    CoinController* coin = Coin();
    Step();
    Pump().StepSeconds(0.5f);
    Touch(coin);
    EXPECT_EQ(inventory->coinsCollected, 0.0f);
    EXPECT_EQ(stats->CoinTotal(), 500.0f);
    EXPECT_FALSE(coin->collector);

    Pump().StepSeconds(0.55f);
    EXPECT_FALSE(coin->Collected());
    Touch(coin);
    Touch(coin);
    EXPECT_EQ(inventory->coinsCollected, 1.0f);
    EXPECT_EQ(currency->GetCoins(), 1.0f);
    EXPECT_EQ(stats->CoinTotal(), 501.0f);
    EXPECT_TRUE(player->CoinCollected()) << "the pick-up sound's flag";
    EXPECT_EQ(coin->collector.Get(), player->gameObject);
    EXPECT_TRUE(coin->Collected());
}

// Runs the flight twice, without and with the emblem. The bonus doubles only the in-level count;
// the balance rises by one in both rounds.
TEST_F(CoinControllerTest, ItFliesWithTheCameraToTheIconAndCountsTwoWithTheDoubleBonus) {
    for (const bool doubleBonus : {false, true}) {
        SCOPED_TRACE(doubleBonus);
        Icon();
        inventory->inLevelCoins = 0;
        player->activeEmblems.clear();
        if (doubleBonus) player->activeEmblems.push_back(Enumerators::EmblemTypes::DOUBLE_BONUS);
        // The balance carries over between rounds, so each round compares with its own starting
        // value.
        const float balance = currency->GetCoins();
        CoinController* coin = Coin();
        Pump().StepSeconds(1.05f);
        Touch(coin);
        // The in-level count is added on arrival, so the test waits for that flag, for at most 200
        // frames.
        ASSERT_TRUE(Pump().StepUntil([coin] { return coin->_addedCoins; }, 200));

        EXPECT_EQ(coin->transform->GetParent(), camera->transform);
        // The converted point has a depth of its own, so z is set to 0 before the distance is
        // taken.
        const Vector3 target =
            camera->ScreenToWorldPoint(engine::GameObject::Find("Coin_Icon")->transform->GetPosition());
        EXPECT_LT(Vector3::Distance({target.x, target.y, 0.0f}, coin->transform->GetPosition()), 0.5f);
        EXPECT_EQ(inventory->inLevelCoins, doubleBonus ? 2 : 1);
        EXPECT_EQ(currency->GetCoins(), balance + 1.0f) << "the balance takes one either way";
        StepFixed();
        EXPECT_EQ(inventory->inLevelCoins, doubleBonus ? 2 : 1) << "counted once";
        // The old icon has to be gone before the next round, or looking it up by name could return
        // it instead of the new one.
        engine::Object::Destroy(engine::GameObject::Find("Coin_Icon"));
        Step();
    }
    // Two coins were taken, and the doubled one still counts as a single coin here.
    EXPECT_EQ(inventory->coinsCollected, 2.0f);
}

// The authored coin touched by the player's body through the physics pass: a coin that
// appeared on the player is not taken while the player stays, one walked into is.
TEST_F(CoinControllerTest, ThePlayersBodyTakesTheAuthoredCoinOnlyPastItsFirstSecond) {
    const auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/collectibles/Coin");
    ASSERT_TRUE(authored);
    const Vector3 at = player->transform->GetPosition();
    // Both coins come from the same template and are equally old. This one overlaps the player
    // from the start, while the other lies 2 units to the right, out of contact.
    auto* under = engine::Instantiate(authored, at, engine::Quaternion::identity)->GetComponent<CoinController>();
    auto* ahead = engine::Instantiate(authored, at + Vector3(2.0f, 0.0f, 0.0f), engine::Quaternion::identity)
                      ->GetComponent<CoinController>();
    ASSERT_TRUE(under && ahead);
    Pump().StepSeconds(1.05f);
    EXPECT_FALSE(under->collector) << "its touch came in the first second";
    EXPECT_EQ(inventory->coinsCollected, 0.0f);

    // Moving the player onto the second coin makes a new contact after the first second, which the
    // fixed steps then report. The first coin is left behind without having been taken.
    player->transform->SetPosition(at + Vector3(2.0f, 0.0f, 0.0f));
    StepFixed();
    StepFixed();
    EXPECT_EQ(ahead->collector.Get(), player->gameObject);
    EXPECT_EQ(inventory->coinsCollected, 1.0f);
    EXPECT_FALSE(under->collector);
}

// The touch still counts as collected although both the statistics and the icon are missing. The
// coin doesn't move, and since it never arrives, the in-level count stays 0.
TEST_F(CoinControllerTest, WithoutAnIconItVanishesWhereItIsAndWithoutStatisticsItSkipsTheCount) {
    engine::Object::Destroy(stats);
    // Destroy takes effect at the end of a frame, so this step makes sure the statistics are gone
    // before the coin is made.
    Step();
    CoinController* coin = Coin({2.0f, 1.0f, 0.0f});
    Pump().StepSeconds(1.05f);
    Touch(coin);
    EXPECT_EQ(inventory->coinsCollected, 1.0f);
    StepFixed();
    StepFixed();
    // Two fixed steps must give at least two messages, as the icon is looked for again in each of
    // them.
    EXPECT_GE(Log().Count("there is no Coin_Icon in the scene"), 2);
    EXPECT_GE(Log().Count("No Coin Icon, Vanishing in place"), 2);
    EXPECT_EQ(coin->transform->GetPosition(), Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(inventory->inLevelCoins, 0);
    EXPECT_FALSE(coin->_addedCoins);
}

// The coins lie 3 units to either side of the player, so only their age differs: one is past its
// first second, the other has lived a single frame. Only the older one may be pulled.
TEST_F(CoinControllerTest, TheCoinPullLeavesCoinsThatCannotBeCollected) {
    CoinController* ready = Coin({3.0f, 1.0f, 0.0f});
    Pump().StepSeconds(1.05f);
    CoinController* fresh = Coin({-3.0f, 1.0f, 0.0f});
    Step();
    player->_coinsInLevel = {ready->gameObject, fresh->gameObject};
    player->DoCoinMagnetism(5.0f);
    Step(5);
    EXPECT_LT(ready->transform->GetPosition().x, 3.0f);
    EXPECT_EQ(fresh->transform->GetPosition().x, -3.0f) << "still appearing";
}

} // namespace

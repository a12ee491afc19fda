/*
 * Tests the coin balance, its change event and the idle income that a timer pays out. The fixture
 * builds a level loader and a tagged manager object, subscribes to the event, then runs one fixed
 * step so that start-up is over before each test body. The tests advance time in steps of 0.25
 * seconds, which floats add up exactly, and read the timer field to tell a stopped timer from one
 * that has merely not paid yet.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "account/CurrencyManager.hpp"
#include "core/progress/LevelSystem.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::CurrencyManager;
using SceneType = Tallowick::Wrenfall::Enumerators::SceneType;

// The story loader with the scene type set by hand.
class SceneSource : public Tallowick::Wrenfall::LevelLoader {
public:
    using LevelLoader::SetCurrentSceneType;
};

class CurrencyManagerTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        loader = Create("LevelLoader")->AddComponent<SceneSource>();
        engine::GameObject* gm = Create("GameManager");
        gm->tag = "GameManager";
        gm->AddComponent<Tallowick::Wrenfall::LevelSystem>()->_level = 3;
        stats = gm->AddComponent<Tallowick::Wrenfall::StatsTracker>();
        currency = gm->AddComponent<CurrencyManager>();
        // Subscribing before the first step matters: the event raised at start-up would otherwise
        // be missed, and the first test expects exactly that one entry.
        currency->CoinsAdded.AddListener([this](float total, float added) { raised.emplace_back(total, added); });
        StepFixed();
        // Drops whatever the start-up step added, so that the tests count from exactly zero.
        currency->_timeSinceCoinReset = 0.0f;
    }
    SceneSource* loader = nullptr;
    Tallowick::Wrenfall::StatsTracker* stats = nullptr;
    CurrencyManager* currency = nullptr;
    std::vector<std::pair<float, float>> raised;
};

TEST_F(CurrencyManagerTest, StartRaisesTheEventOnceWithTheBalance) {
    EXPECT_TRUE(Log().Contains("Invoking CoinsAdded"));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], std::make_pair(0.0f, 0.0f));
}

TEST_F(CurrencyManagerTest, WritingANegativeBalanceStoresZeroAndPassesTheWrittenValue) {
    currency->SetCoins(-5.0f);
    EXPECT_EQ(currency->GetCoins(), 0.0f);
    // The total is held at zero, but the second argument is the value as written, -5, and not the
    // change in the balance.
    EXPECT_EQ(raised.back(), std::make_pair(0.0f, -5.0f));
    currency->SetCoins(12.5f);
    EXPECT_EQ(raised.back(), std::make_pair(12.5f, 12.5f));
}

TEST_F(CurrencyManagerTest, IdleIncomePaysLevelTimesScaleOverSixtyEveryMinute) {
    // 239 steps of 0.25 are 59.75 seconds, just short of a payment; the next step reaches 60. With
    // level 3 the payment of 0.5 matches 3 * 10 / 60, a scale of 10.
    Step(239, 0.25f);
    EXPECT_EQ(currency->GetCoins(), 0.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(currency->GetCoins(), 0.5f);
    EXPECT_FLOAT_EQ(stats->CoinTotal(), 500.5f) << "the tracker's total starts at 500";
}

TEST_F(CurrencyManagerTest, NoIncomeOrTimerInAStoryLevelWhenSwitchedOffOrWithoutALoader) {
    loader->SetCurrentSceneType(SceneType::LEVEL);
    Step(100, 0.25f);
    EXPECT_EQ(currency->_timeSinceCoinReset, 0.0f);
    currency->EnableInLevels = true;
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(currency->_timeSinceCoinReset, 0.25f);
    currency->Enabled = false;
    Step(100, 0.25f);
    // Switching the manager off freezes the timer at its value instead of clearing it.
    EXPECT_FLOAT_EQ(currency->_timeSinceCoinReset, 0.25f);
    currency->Enabled = true;
    engine::Object::DestroyImmediate(loader->gameObject);
    Step(10, 0.25f);
    EXPECT_FLOAT_EQ(currency->_timeSinceCoinReset, 0.25f) << "no level loader, no income";
    EXPECT_EQ(currency->GetCoins(), 0.0f);
}

TEST_F(CurrencyManagerTest, NoIncomeOrTimerDuringAMultiplayerMatch) {
    engine::GameObject* match = Create("ClientGameManager");
    match->AddComponent<Tallowick::Wrenfall::ClientGameManager>();
    Step(300, 0.25f);
    EXPECT_EQ(currency->_timeSinceCoinReset, 0.0f);
    EXPECT_EQ(currency->GetCoins(), 0.0f);
    engine::Object::DestroyImmediate(match);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(currency->_timeSinceCoinReset, 0.25f) << "the match is over: the timer runs again";
}

} // namespace

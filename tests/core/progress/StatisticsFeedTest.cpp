/*
 * Checks that play reaches the StatsTracker on the game manager: damage and kills from enemies,
 * jumps and distance from the character, coins from the authored level. The first two tests build
 * a small world with the PlayerWorld helpers, and the last loads TestLevel. The tracker has to
 * exist before the enemies and the character take their first step, since they hold a reference to
 * it from then on.
 */
#include <gtest/gtest.h>

#include "../player/PlayerWorld.hpp"
#include "account/CurrencyManager.hpp"
#include "core/collectibles/Box.hpp"
#include "core/collectibles/CoinController.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/progress/LevelSystem.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/GameManager.hpp"
#include "support/TouchControls.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// What the enemies and the character write into the game manager's statistics.
class StatisticsFeedTest : public playertest::PlayerWorld {
protected:
    // Object name and tag are both set, and the tracker sits on the same object as the
    // GameManager, as in the authored level.
    StatsTracker* GameManagerWithStats() {
        engine::GameObject* game = Create("GameManager");
        game->tag = "GameManager";
        game->AddComponent<GameManager>();
        return game->AddComponent<StatsTracker>();
    }
};

TEST_F(StatisticsFeedTest, EnemiesCountDamageWithArmourAndOneKillHoweverOftenTheyDie) {
    StatsTracker* stats = GameManagerWithStats();
    BaseEnemyScript* enemy = Enemy({5.0f, 0.5f});
    BaseEnemyScript* dummy = Enemy({8.0f, 0.5f});
    dummy->testDamage = true;
    Step();
    ASSERT_EQ(enemy->stats.Get(), stats);

    enemy->enemyArmour = 5.0f;
    // Counted as 12 and not 7, although the armour is 5.
    enemy->TakeDamage(12.0f, nullptr);
    EXPECT_EQ(stats->DamageDealt(), 12.0f) << "the armour's share counts";
    // More than the enemy's 100 health, yet counted in full: 12 + 200 = 212. This hit is the kill,
    // so the explicit EnemyDeath after it must not add another.
    enemy->TakeDamage(200.0f, nullptr);
    enemy->EnemyDeath();
    EXPECT_EQ(stats->MonstersKilled(), 1);
    EXPECT_EQ(stats->DamageDealt(), 212.0f);

    // 150 would kill an ordinary enemy of 100 health. The damage still counts, 212 + 150 = 362,
    // but the kills stay at 1.
    dummy->TakeDamage(150.0f, nullptr);
    EXPECT_EQ(stats->MonstersKilled(), 1) << "a training dummy refills instead of dying";
    EXPECT_EQ(stats->DamageDealt(), 362.0f);
}

TEST_F(StatisticsFeedTest, TheCharacterCountsJumpsAndDistance) {
    StatsTracker* stats = GameManagerWithStats();
    Ground(-20.0f, 20.0f);
    PlayerController* player = Player({0.0f, 0.0f});
    ASSERT_TRUE(Land(player));
    ASSERT_EQ(player->stats.Get(), stats);
    // Subtracts whatever was counted while landing. The character starts at x = 0, so its final x
    // is the distance run.
    const float before = stats->DistanceTravelled();
    RunRight(player);
    for (int i = 0; i < 10; ++i) StepFixed();
    player->SetRunning(engine::Vector3::zero, false);
    Step();
    EXPECT_NEAR(stats->DistanceTravelled() - before, X(player), 1e-3f);
    player->Jump(false);
    // Counted within the Jump call itself, with no step in between.
    EXPECT_EQ(stats->Jumps(), 1);
}

// The authored test level: its game manager object, coins and crates.
TEST_F(StatisticsFeedTest, TheTestLevelsGameManagerCarriesTheStatisticsAndACoinFliesToTheIcon) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
    // The load completes at the start of the first of these frames.
    Step(2);
    // With no finger down the level's touch controls stop the character; this test drives it directly.
    support::SilenceTouchControls();
    engine::GameObject* game = engine::GameObject::FindWithTag("GameManager");
    ASSERT_NE(game, nullptr);
    auto* stats = game->GetComponent<StatsTracker>();
    ASSERT_TRUE(stats && game->GetComponent<GameManager>() && game->GetComponent<LevelSystem>() &&
                game->GetComponent<CurrencyManager>());
    EXPECT_FALSE(Log().Contains("could not find the StatsTracker"));
    // Each crate logs its reward once, so the count of lines is the count of crates.
    EXPECT_EQ(Log().Count("Reward Number = "), 3) << "three crates";
    for (const char* tag : {"WoodenBox", "MetalBox", "GoldenBox"}) {
        engine::GameObject* crate = engine::GameObject::FindWithTag(tag);
        ASSERT_NE(crate, nullptr) << tag;
        EXPECT_GT(crate->GetComponent<Box>()->boxHealth, 0.0f);
    }
    ASSERT_NE(engine::GameObject::FindWithTag("Gameplay_UI_Canvas"), nullptr);

    auto* player = engine::GameObject::Find("Player2D")->GetComponent<PlayerController>();
    auto* inventory = player->GetComponent<PlayerInventory>();
    ASSERT_TRUE(Land(player));
    Pump().StepSeconds(1.0f);
    RunRight(player);
    // Picking a coin up and banking it are separate moments: coinsCollected rises on contact,
    // inLevelCoins later, when the coin has flown to the icon. Each wait has its own frame limit,
    // so a coin that never arrives fails the test instead of hanging it.
    ASSERT_TRUE(Pump().StepUntil([inventory] { return inventory->coinsCollected >= 1.0f; }, 100));
    // Stopping at once keeps the character from running into further coins, which would spoil the
    // exact figures below. The tracker starts at 500, so one coin makes 501.
    player->SetRunning(engine::Vector3::zero, false);
    EXPECT_EQ(stats->CoinTotal(), 501.0f);
    ASSERT_TRUE(Pump().StepUntil([inventory] { return inventory->inLevelCoins >= 1; }, 200));
    EXPECT_EQ(inventory->inLevelCoins, 1);
    EXPECT_FALSE(Log().Contains("No Coin Icon"));
}

} // namespace

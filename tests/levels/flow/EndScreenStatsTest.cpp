/*
 * Covers the end screen figures in two parts. The first passes plain numbers through the static
 * Format and compares the texts, with no scene needed. The second switches a panel off and on,
 * since becoming active is what makes it fill its labels, and checks what it writes while the
 * inventory or a label is absent.
 */
#include <gtest/gtest.h>

#include "core/inventory/PlayerInventory.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/EndScreenStats.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::EndScreenStats;

TEST(EndScreenStatsTest, FiguresReadAsWholeNumbersGeneralNumbersMetresAndPercent) {
    EndScreenStats::Figures figures;
    figures.monstersKilled = 12;
    figures.jumps = 40;
    figures.damageDealt = 1234.5f;
    figures.distanceTravelled = 87.9f;
    figures.percentOfCoinsCollected = 62.5f;
    figures.coinsCollected = 25.0f;
    // The total is cut to its whole part like the distance, so 519.99 reads 519 and not 520.
    figures.coinTotal = 519.99f;
    const EndScreenStats::Lines lines = EndScreenStats::Format(figures);
    EXPECT_EQ(lines.kills, "12");
    EXPECT_EQ(lines.jumps, "40");
    EXPECT_EQ(lines.damage, "1234.5");
    EXPECT_EQ(lines.distance, "87m") << "the whole part, not rounded";
    EXPECT_EQ(lines.coinsPercent, "62.5%");
    EXPECT_EQ(lines.coinsCollected, "25");
    EXPECT_EQ(lines.coinsTotal, "519");

    figures.damageDealt = 0.1f;
    figures.distanceTravelled = 0.4f;
    figures.coinTotal = 500.0f;
    const EndScreenStats::Lines small = EndScreenStats::Format(figures);
    EXPECT_EQ(small.damage, "0.1");
    EXPECT_EQ(small.distance, "0m");
    EXPECT_EQ(small.coinsTotal, "500");
}

} // namespace

namespace {

class EndScreenStatsPanelTest : public support::WorldFixture {
protected:
    engine::Text* Label(const char* name) {
        auto* label = Create(name)->AddComponent<engine::Text>();
        label->text = "-";
        return label;
    }
};

TEST_F(EndScreenStatsPanelTest, ThePanelWaitsForTheInventoryAndSaysWhenNoStatisticsCanBeRead) {
    engine::GameObject* panel = Create("Statistics");
    // The panel is off while its labels are assigned, so the first fill happens only once they are
    // in place.
    panel->SetActive(false);
    auto* stats = panel->AddComponent<EndScreenStats>();
    stats->killText = Label("Kills");
    stats->coinsCollected = Label("Coins");
    panel->SetActive(true);
    EXPECT_EQ(stats->killText->text, "-") << "no inventory, no change";

    Create("Player2D")->AddComponent<Tallowick::Wrenfall::PlayerInventory>();
    // The inventory alone does not refresh a panel that is already showing; it has to be switched
    // off and on to read again.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(stats->killText->text, "Cannot retrieve stats.");
    EXPECT_EQ(stats->coinsCollected->text, "-") << "the coin labels only with the percent label";

    stats->coinsPercent = Label("Percent");
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(stats->coinsCollected->text, "Cannot retrieve stats.");
    EXPECT_EQ(stats->coinsPercent->text, "Cannot retrieve stats.");
}

} // namespace

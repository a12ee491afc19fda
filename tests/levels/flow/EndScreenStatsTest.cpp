#include <gtest/gtest.h>

#include "levels/flow/EndScreenStats.hpp"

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

// Today's date: the device's, or the one a test set.

#include <gtest/gtest.h>

#include "engine/DateClock.hpp"

namespace {

TEST(DateClockTest, TodayComesFromTheDeviceUnlessSet) {
    const engine::CalendarDate device = engine::DateClock::Today();
    EXPECT_GE(device.year, 2024);
    EXPECT_TRUE(device.month >= 1 && device.month <= 12);
    EXPECT_TRUE(device.day >= 1 && device.day <= 31);
    engine::DateClock::SetToday({2031, 12, 31});
    EXPECT_EQ(engine::DateClock::Today(), (engine::CalendarDate{2031, 12, 31}));
    // The set date would otherwise stay in force for later callers of Today.
    engine::DateClock::Reset();
    // Comparing the year alone keeps the check steady when an ordinary midnight falls between the
    // two reads.
    EXPECT_EQ(engine::DateClock::Today().year, device.year);
}

} // namespace

/*
 * Checks a level object without a world: its text follows the ID even when the name is empty, and
 * a rating above None makes it count as completed.
 */
#include <gtest/gtest.h>

#include "levels/flow/Level.hpp"

namespace {

using Tallowick::Wrenfall::Level;
using Rating = Tallowick::Wrenfall::Enumerators::LevelRating;

TEST(LevelTest, ReadsAsItsSceneNameAndCountsAsCompletedOnceRated) {
    Level level(12, "");
    EXPECT_EQ(level.ToString(), "Level 12");
    EXPECT_EQ(level.GetName(), "");
    EXPECT_FALSE(level.GetUnlocked());
    for (auto [rating, completed] : {std::pair{Rating::None, false}, std::pair{Rating::One, true},
                                     std::pair{Rating::Two, true}, std::pair{Rating::Three, true}}) {
        level.SetRating(rating);
        EXPECT_EQ(level.GetCompleted(), completed) << static_cast<int>(rating);
    }
}

TEST(LevelTest, RenumberingChangesTheSceneName) {
    Level level(9, "");
    // A text built once at construction would still read "Level 9" after this, so it has to follow
    // the current ID.
    level.SetId(6);
    EXPECT_EQ(level.GetID(), 6);
    EXPECT_EQ(level.ToString(), "Level 6");
}

} // namespace

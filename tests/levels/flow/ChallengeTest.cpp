/*
 * Checks that a live Challenge can be found by its ID in a static registry, that an ID in use is
 * refused with an exception, and that destruction frees it. Each test uses its own ID, so neither
 * depends on the other's entries.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "levels/flow/Challenge.hpp"

namespace {

using Tallowick::Wrenfall::Challenge;

TEST(ChallengeTest, ASecondChallengeWithTheSameIdIsRefused) {
    Challenge first(41, "Speed run");
    EXPECT_EQ(Challenge::Existing().at(41), &first);
    try {
        Challenge second(41, "Copy");
        FAIL() << "a duplicate ID was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Challenge with ID 41 already exists!");
    }
    // The refused copy leaves the registered one in place.
    EXPECT_EQ(Challenge::Existing().at(41), &first);
}

TEST(ChallengeTest, ADestroyedChallengeLeavesTheRegistry) {
    { Challenge temporary(42, ""); }
    EXPECT_EQ(Challenge::Existing().count(42), 0u);
    Challenge again(42, "");
    EXPECT_EQ(Challenge::Existing().at(42), &again);
}

} // namespace

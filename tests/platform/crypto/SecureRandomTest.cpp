/*
 * Checks the length of random output, zero included, and that two 32-byte results differ, a chance
 * match being negligible.
 */
#include "platform/crypto/SecureRandom.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SecureRandomTest, GivesTheCountAskedForAndDiffersBetweenCalls)
{
    EXPECT_TRUE(platform::SecureRandom::Bytes(0).empty());
    const auto a = platform::SecureRandom::Bytes(32);
    const auto b = platform::SecureRandom::Bytes(32);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

} // namespace

// The helpers: the log file, password encryption (a round trip, wrong
// passwords and damage give nothing), asset-bundle paths and the random sign.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "account/Utilities.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/crypto/Base64.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::Utilities;

class UtilitiesTest : public support::WorldFixture {};

// The three calls append to one file, a line each, and only warnings and errors get a prefix.
TEST_F(UtilitiesTest, LogLinesGoToLogsTxtInTheDataFolder) {
    Utilities::DebugLog("started");
    Utilities::DebugWarning("low on coins");
    Utilities::DebugError("no backend");
    std::ifstream in(DataDir() / "Logs.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "started\nWarning: low on coins\nError: no backend\n");
}

TEST_F(UtilitiesTest, EncryptedTextComesBackOnlyWithItsPassword) {
    const std::string sealed = Utilities::Encrypt("abc", "hunter2");
    EXPECT_EQ(Utilities::Decrypt(sealed, "hunter2"), "abc");
    EXPECT_EQ(Utilities::Decrypt(sealed, "hunter3"), std::nullopt);
    EXPECT_NE(Utilities::Encrypt("abc", "hunter2"), sealed) << "a fresh salt and IV every time";
    // An empty text gives an empty string, which differs from the nullopt of a failure.
    EXPECT_EQ(Utilities::Decrypt(Utilities::Encrypt("", "pw"), "pw"), "");
    EXPECT_EQ(Utilities::Decrypt(Utilities::Encrypt("ünïcode ✓", "pässword"), "pässword"), "ünïcode ✓");
}

// A test of block padding alone would let about one wrong password in 256 through; over 300
// passwords that would show with a chance of about 69 percent, 1 - (255/256)^300.
TEST_F(UtilitiesTest, ManyWrongPasswordsAllGiveNothing) {
    const std::string sealed = Utilities::Encrypt("the treasure map", "right");
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(Utilities::Decrypt(sealed, "wrong" + std::to_string(i)), std::nullopt) << i;
    }
}

// Damaged bytes give nullopt, like a wrong password, while text that is not Base64 throws, since
// it never was a sealed text.
TEST_F(UtilitiesTest, DamagedOrShortCiphertextGivesNothingAndNonBase64IsAnError) {
    const std::string sealed = Utilities::Encrypt("abc", "pw");
    std::vector<std::uint8_t> bytes = *platform::Base64::Decode(sealed);
    for (std::size_t at : {std::size_t{0}, std::size_t{20}, std::size_t{40}, bytes.size() - 1}) {
        // A fresh copy for each position, so exactly one bit differs from the sealed bytes: in the
        // first byte, in two further on or in the last.
        std::vector<std::uint8_t> damaged = bytes;
        damaged[at] ^= 0x01;
        EXPECT_EQ(Utilities::InternalDecrypt(damaged, "pw"), std::nullopt) << at;
    }
    bytes.resize(40);
    EXPECT_EQ(Utilities::InternalDecrypt(bytes, "pw"), std::nullopt);
    EXPECT_THROW(Utilities::Decrypt("not base64!", "pw"), std::invalid_argument);
}

TEST_F(UtilitiesTest, AssetBundlesLieUnderTheContentFolder) {
    EXPECT_EQ(Utilities::GetAssetBundleLocalRoot(), engine::DataFolder::ContentPath() / "AssetBundles");
    EXPECT_EQ(Utilities::GetAssetBundleLocalPath("items"),
              engine::DataFolder::ContentPath() / "AssetBundles" / "items");
}

// With a fair sign the chance that 200 draws miss one value is 2 * 0.5^200, practically zero.
// Comparing the whole set also rules out 0.
TEST_F(UtilitiesTest, RandomSignIsMinusOneOrPlusOneAndBothCome) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Utilities::GetRandomSign());
    EXPECT_EQ(seen, (std::set<int>{-1, 1}));
}

} // namespace

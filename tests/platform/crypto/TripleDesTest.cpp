#include "platform/crypto/TripleDes.hpp"

#include "HexBytes.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using crypto_test::FromHex;
using crypto_test::FromText;
using crypto_test::ToHex;

const char* const key = "0123456789abcdeffedcba9876543210";
const char* const iv = "1234567890abcdef";

TEST(TripleDesTest, MatchesOpensslEncOfTheSameInput)
{
    // printf '...' | openssl enc -des-ede-cbc -K 0123456789abcdeffedcba9876543210 -iv 1234567890abcdef
    struct Vector {
        const char* plaintext;
        const char* ciphertext;
    };
    const Vector vectors[] = {
        {"Wrenfall cache value", "eda29c800265a282a2a2d970ee64b8d450652065d6ad582e"},
        {"Wrenfall", "eda29c800265a28261b2e2230615a312"}, // a whole block: a full padding block follows
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plaintext);
        const auto ciphertext = platform::TripleDes::Encrypt(FromHex(key), FromHex(iv), FromText(v.plaintext));
        EXPECT_EQ(ToHex(ciphertext), v.ciphertext);
        EXPECT_EQ(platform::TripleDes::Decrypt(FromHex(key), FromHex(iv), ciphertext), FromText(v.plaintext));
    }
}

TEST(TripleDesTest, WholeBlocksWithoutPaddingMatchOpensslEncNopad) {
    // printf 'Wrenfall' | openssl enc -des-ede-cbc -nopad -K ... -iv ...: the first block of the padded form.
    const auto blocks = platform::TripleDes::EncryptBlocks(FromHex(key), FromHex(iv), FromText("Wrenfall"));
    EXPECT_EQ(ToHex(blocks), "eda29c800265a282");
    EXPECT_EQ(platform::TripleDes::DecryptBlocks(FromHex(key), FromHex(iv), blocks), FromText("Wrenfall"));
    EXPECT_THROW(platform::TripleDes::EncryptBlocks(FromHex(key), FromHex(iv), FromText("Wrenfal")),
                 std::invalid_argument);
    EXPECT_THROW(platform::TripleDes::DecryptBlocks(FromHex(key), FromHex(iv), FromHex("0011223344556677889900")),
                 std::invalid_argument);
}

TEST(TripleDesTest, WrongKeyOrDamagedCiphertextGivesNothing)
{
    const auto ciphertext = platform::TripleDes::Encrypt(FromHex(key), FromHex(iv), FromText("1250"));
    // The low bit of each key byte is DES parity, so the other key differs in a key bit.
    EXPECT_EQ(platform::TripleDes::Decrypt(FromHex("0123456789abcdeffedcba9876543212"), FromHex(iv), ciphertext),
              std::nullopt);
    auto damaged = ciphertext;
    damaged.back() ^= 0x80;
    EXPECT_EQ(platform::TripleDes::Decrypt(FromHex(key), FromHex(iv), damaged), std::nullopt);
    EXPECT_EQ(platform::TripleDes::Decrypt(FromHex(key), FromHex(iv), FromHex("00112233")), std::nullopt);
}

TEST(TripleDesTest, RefusesEmptyInputAndBadSizes)
{
    const std::vector<std::uint8_t> empty;
    EXPECT_THROW(platform::TripleDes::Encrypt(FromHex(key), FromHex(iv), empty), std::invalid_argument);
    EXPECT_THROW(platform::TripleDes::Decrypt(FromHex(key), FromHex(iv), empty), std::invalid_argument);
    // Three-key (24-byte) keys are not the cache's format.
    EXPECT_THROW(platform::TripleDes::Encrypt(FromHex("0123456789abcdeffedcba98765432100123456789abcdef"),
                                              FromHex(iv), FromText("x")),
                 std::invalid_argument);
    EXPECT_THROW(platform::TripleDes::Encrypt(FromHex(key), FromHex("1234"), FromText("x")), std::invalid_argument);
}

} // namespace

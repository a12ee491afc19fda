/*
 * Checks AES in CBC mode with PKCS#7 padding against published vectors, by round trips around the
 * block boundary, and on bad input. Hex constants go through FromHex into byte vectors, then to
 * Encrypt, and the result goes back through Decrypt under the same key and IV. Two kinds of
 * failure are kept apart. Empty input or a key or IV of the wrong size throws
 * std::invalid_argument, while ciphertext that is cut short or does not unpad comes back as
 * std::nullopt.
 */
#include "platform/crypto/Aes.hpp"

#include "HexBytes.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using crypto_test::FromHex;
using crypto_test::FromText;
using crypto_test::ToHex;

// The key's length picks the AES variant: 32, 48 or 64 hex digits for 128, 192 or 256 bits. The
// ciphertext covers just the four plaintext blocks, without the padding block that Encrypt adds.
struct AesVector {
    const char* name;
    const char* key;
    const char* ciphertext;
};

// NIST SP 800-38A, F.2.1, F.2.3 and F.2.5: four blocks, no padding.
const char* const nistIv = "000102030405060708090a0b0c0d0e0f";
const char* const nistPlaintext = "6bc1bee22e409f96e93d7e117393172a"
                                  "ae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52ef"
                                  "f69f2445df4f9b17ad2b417be66c3710";
const AesVector nist[] = {
    {"CBC-AES128", "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"CBC-AES192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"CBC-AES256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(AesTest, MatchesNistCbcVectorsAndAddsOnePaddingBlock)
{
    for (const AesVector& v : nist) {
        SCOPED_TRACE(v.name);
        const auto key = FromHex(v.key);
        const auto iv = FromHex(nistIv);
        const auto plaintext = FromHex(nistPlaintext);
        const auto ciphertext = platform::Aes::Encrypt(key, iv, plaintext);
        // Whole blocks in, so PKCS#7 appends a full block of 0x10 after the vector's four.
        ASSERT_EQ(ciphertext.size(), plaintext.size() + platform::Aes::blockSize);
        // In CBC a block depends on the blocks before it and not on later ones, so the padding
        // block leaves the first 64 bytes as the vector has them. The size check above is fatal
        // because this range would run past the end of a shorter result.
        EXPECT_EQ(ToHex({ciphertext.begin(), ciphertext.begin() + 64}), v.ciphertext);
        EXPECT_EQ(platform::Aes::Decrypt(key, iv, ciphertext), plaintext);
    }
}

TEST(AesTest, RoundTripsEveryLengthAroundABlock)
{
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = FromHex(nistIv);
    // Lengths 1 to 33 cross two block boundaries: 15 bytes give 16, 16 give 32 and 33 give 48.
    for (std::size_t length = 1; length <= 33; ++length) {
        std::vector<std::uint8_t> plaintext(length);
        for (std::size_t i = 0; i < length; ++i) plaintext[i] = static_cast<std::uint8_t>(i * 37 + 1);
        const auto ciphertext = platform::Aes::Encrypt(key, iv, plaintext);
        EXPECT_EQ(ciphertext.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(platform::Aes::Decrypt(key, iv, ciphertext), plaintext) << length;
    }
}

TEST(AesTest, WrongKeyOrDamagedCiphertextGivesNothing)
{
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    // Differs from key in the last bit only. CBC carries no integrity check, so the refusal rests
    // on the padding coming out invalid. That holds for these fixed inputs, but another key or
    // text could unpad by chance.
    const auto otherKey = FromHex("2b7e151628aed2a6abf7158809cf4f3d");
    const auto iv = FromHex(nistIv);
    const auto ciphertext = platform::Aes::Encrypt(key, iv, FromText("abc"));

    EXPECT_EQ(platform::Aes::Decrypt(otherKey, iv, ciphertext), std::nullopt);

    auto damaged = ciphertext;
    // The message fills one block, so a single flipped bit scrambles that whole block on
    // decryption, padding included.
    damaged.back() ^= 0x01;
    EXPECT_EQ(platform::Aes::Decrypt(key, iv, damaged), std::nullopt);

    auto partial = ciphertext;
    // Leaves 15 bytes, which is not a whole number of blocks.
    partial.pop_back();
    EXPECT_EQ(platform::Aes::Decrypt(key, iv, partial), std::nullopt);
}

TEST(AesTest, RefusesEmptyInputAndBadSizes)
{
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = FromHex(nistIv);
    const std::vector<std::uint8_t> empty;
    EXPECT_THROW(platform::Aes::Encrypt(key, iv, empty), std::invalid_argument);
    EXPECT_THROW(platform::Aes::Decrypt(key, iv, empty), std::invalid_argument);
    // A key of 15 bytes, one short of AES-128; the case after it has an IV of 8 bytes in place of
    // 16.
    EXPECT_THROW(platform::Aes::Encrypt(FromHex("00112233445566778899aabbccddee"), iv, FromText("x")),
                 std::invalid_argument);
    EXPECT_THROW(platform::Aes::Encrypt(key, FromHex("0001020304050607"), FromText("x")), std::invalid_argument);
}

} // namespace

// HMAC-SHA256 against RFC 4231's test vectors, and tag checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HexBytes.hpp"
#include "platform/crypto/HmacSha256.hpp"

namespace {

using crypto_test::FromHex;
using platform::HmacSha256;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(HmacSha256Test, MatchesTheRfcVectors) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> message;
        const char* tag;
    };
    // The keys lie on both sides of SHA-256's 64-byte block. Those of 20 and 4 bytes are filled up
    // with zeros, while the one of 131 bytes is first hashed down to 32.
    const Case cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), Bytes("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Bytes("Jefe"), Bytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::vector<std::uint8_t>(131, 0xaa), Bytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) {
        // The tag is copied into a vector below because FromHex returns one and the two must
        // compare as the same type.
        const HmacSha256::Tag tag = HmacSha256::Compute(c.key, c.message);
        EXPECT_EQ(std::vector<std::uint8_t>(tag.begin(), tag.end()), FromHex(c.tag)) << c.tag;
    }
}

TEST(HmacSha256Test, VerifyRefusesAnyOtherTag) {
    const auto key = Bytes("key");
    const auto message = Bytes("message");
    const HmacSha256::Tag tag = HmacSha256::Compute(key, message);
    EXPECT_TRUE(HmacSha256::Verify(key, message, tag));
    HmacSha256::Tag flipped = tag;
    // Byte 31 is the last of the tag, so a comparison that stopped early would miss this change.
    flipped[31] ^= 1;
    EXPECT_FALSE(HmacSha256::Verify(key, message, flipped));
    // The first 31 bytes are right, so this fails only if the length counts as well.
    EXPECT_FALSE(HmacSha256::Verify(key, message, std::vector<std::uint8_t>(tag.begin(), tag.end() - 1)));
    EXPECT_FALSE(HmacSha256::Verify(Bytes("other"), message, tag));
    // An empty key and an empty message are valid HMAC input, not an error.
    EXPECT_TRUE(HmacSha256::Verify({}, {}, HmacSha256::Compute({}, {})));
}

} // namespace

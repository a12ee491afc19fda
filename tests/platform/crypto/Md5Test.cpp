#include "platform/crypto/Md5.hpp"

#include "HexBytes.hpp"

#include <gtest/gtest.h>

namespace {

using crypto_test::FromText;
using crypto_test::ToHex;

struct Md5Vector {
    const char* message;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
const Md5Vector rfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5Test, MatchesRfc1321Vectors)
{
    for (const Md5Vector& v : rfc1321) {
        SCOPED_TRACE(v.message);
        EXPECT_EQ(platform::Md5::HashHex(v.message), v.digest);
        const auto digest = platform::Md5::Hash(FromText(v.message));
        EXPECT_EQ(ToHex({digest.begin(), digest.end()}), v.digest);
    }
}

TEST(Md5Test, HashesTextAsItsUtf8Bytes)
{
    // Digests of the UTF-8 bytes, as md5sum gives them: "é" (C3 A9), and text
    // mixing two-, three- and four-byte characters.
    const Md5Vector utf8[] = {
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x88", "ed8613ab4762b9ddac238e0ce7ea2e41"},
    };
    for (const Md5Vector& v : utf8) {
        SCOPED_TRACE(v.digest);
        EXPECT_EQ(platform::Md5::HashHex(v.message), v.digest);
    }
    // The same letter as one Latin-1 byte is other input with another digest.
    EXPECT_EQ(platform::Md5::HashHex("\xE9"), "3406877694691ddd1dfb0aca54681407");
}

} // namespace

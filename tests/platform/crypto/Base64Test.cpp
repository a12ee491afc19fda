#include "platform/crypto/Base64.hpp"

#include "HexBytes.hpp"

#include <gtest/gtest.h>

namespace {

using crypto_test::FromText;

TEST(Base64Test, MatchesRfc4648Vectors)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(platform::Base64::Encode(FromText(plain)), encoded);
        EXPECT_EQ(platform::Base64::Decode(encoded), FromText(plain));
    }
}

TEST(Base64Test, RoundTripsEveryByteValueWithBothHighCharacters)
{
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = platform::Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(platform::Base64::Decode(text), all);
}

TEST(Base64Test, RejectsMalformedText)
{
    const char* const bad[] = {
        "Zg",       // length not a multiple of 4
        "Zg=",      // padding cut short
        "Z===",     // too much padding
        "====",
        "Zg==Zm8=", // padding before the end
        "Zm9v!A==", // character outside the alphabet
        "Zm9 v",
        "Zm9v\n",   // no white space either
        "Zm-_",     // the URL-safe alphabet is not this one
        "Zh==",     // nonzero bits under the padding
        "Zm9=",
        "=Zm9",
    };
    for (const char* text : bad) {
        EXPECT_EQ(platform::Base64::Decode(text), std::nullopt) << text;
    }
    EXPECT_EQ(platform::Base64::Decode(std::string_view("Zm\0v", 4)), std::nullopt);
}

} // namespace

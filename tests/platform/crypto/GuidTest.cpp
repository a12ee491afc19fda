/*
 * Checks how GUIDs are made, parsed and printed. Random ones are tested for their shape and for
 * not repeating, and a fixed one is taken from text to bytes and back. Parse returns an optional,
 * which stays empty for text in any of the other layouts tried.
 */
#include "platform/crypto/Guid.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(GuidTest, NewV4IsLowerCaseTextWithVersionAndVariant)
{
    // The third group must open with version 4. The fourth opens with 8, 9, a or b because the
    // variant fixes its top two bits to binary 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = platform::Guid::NewV4().ToString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    // The set drops duplicates, so 200 entries mean that no two were equal.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(GuidTest, ParseReadsTheTextFormInEitherCaseAndWritesLowerCase)
{
    const auto guid = platform::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // Byte 0 is the first pair of the text. A layout with a little-endian first group would have
    // 0x5B here.
    EXPECT_EQ(guid->GetBytes()[0], 0x0F);
    EXPECT_EQ(guid->GetBytes()[15], 0x0E);
    EXPECT_EQ(platform::Guid::Parse(guid->ToString()), guid);
    EXPECT_FALSE(guid->IsEmpty());
    EXPECT_TRUE(platform::Guid().IsEmpty());
    EXPECT_EQ(platform::Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, ParseRejectsOtherForms)
{
    const char* const bad[] = {
        "",
        "0f8fad5bd9cb469fa16570867728950e",         // no dashes
        "{0f8fad5b-d9cb-469f-a165-70867728950e}",   // braces
        "0f8fad5b-d9cb-469f-a165-70867728950",      // short
        "0f8fad5b-d9cb-469f-a165-70867728950e0",    // long
        "0f8fad5b-d9cb-469fa-165-70867728950e",     // dash misplaced
        "0f8fad5g-d9cb-469f-a165-70867728950e",     // not hex
        "0f8fad5b d9cb 469f a165 70867728950e",
    };
    for (const char* text : bad) {
        EXPECT_EQ(platform::Guid::Parse(text), std::nullopt) << text;
    }
}

} // namespace

/*
 * Checks the text produced for floats, doubles, integers and bools, first in general form, then
 * with format codes, and finally through Format, which fills numbered placeholders using the same
 * conversions. Expected strings are compared exactly, so they also fix spelling, padding and sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"

using namespace engine;

namespace {

TEST(NumberText, GeneralFloatForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Digits are as few as identify the float, so a third needs eight. 1e7 switches to an exponent
    // while 16777216 stays plain; at the small end 0.0001 is plain and 0.00001 is not.
    const Case cases[] = {
        {1.5f, "1.5"},       {0.1f, "0.1"},           {100.0f, "100"},         {0.0f, "0"},
        {-0.0f, "-0"},       {-2.25f, "-2.25"},       {1.0f / 3.0f, "0.33333334"}, {1234567.0f, "1234567"},
        {1e7f, "1E+07"},     {16777216.0f, "16777216"}, {0.0001f, "0.0001"},    {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"}, {3.4028235e38f, "3.4028235E+38"}, {0.3f, "0.3"},  {100.5f, "100.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::ToString(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(NumberText::ToString(0.1), "0.1");
    // Doubles stay plain for longer than floats: fifteen digits are written out, and 1e15
    // switches.
    EXPECT_EQ(NumberText::ToString(1e15), "1E+15");
    EXPECT_EQ(NumberText::ToString(123456789012345.0), "123456789012345");
}

TEST(NumberText, FixedAndGroupedForms) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // Halves round away from zero here, unlike Mathf::RoundToInt: 2.5 gives 3. 1.005f is stored
    // slightly below 1.005, so it gives 1.00. A negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {2.5f, "F0", "3"},         {3.5f, "F0", "4"},       {-2.5f, "F0", "-3"},     {0.125f, "F2", "0.13"},
        {1.005f, "F2", "1.00"},    {12.0f, "F2", "12.00"},  {0.4f, "F0", "0"},       {-0.001f, "F2", "0.00"},
        {99.995f, "F2", "100.00"},  {9.999f, "F2", "10.00"}, {1234567.5f, "N0", "1,234,568"}, {1234.5f, "N2", "1,234.50"},
        {0.5f, "f1", "0.5"},       {5.0f, "F", "5.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ToString(c.value, c.format), c.text) << c.format << " " << c.text;
}

TEST(NumberText, IntegersBoolsAndUnsupportedFormats) {
    EXPECT_EQ(NumberText::ToString(42), "42");
    EXPECT_EQ(NumberText::ToString(7, "D3"), "007");
    // The width counts digits only, so the minus sign comes on top of it.
    EXPECT_EQ(NumberText::ToString(-7, "D3"), "-007");
    EXPECT_EQ(NumberText::ToString(1234567, "N0"), "1,234,567");
    EXPECT_EQ(NumberText::ToString(true), "True");
    EXPECT_EQ(NumberText::ToString(false), "False");
    LogCapture log;
    // An unsupported format falls back to the general form and logs a message.
    EXPECT_EQ(NumberText::ToString(1.5f, "0.00"), "1.5");
    EXPECT_TRUE(log.Contains("Unsupported number format \"0.00\""));
}

TEST(NumberText, FormatSubstitutesNumberedArguments) {
    EXPECT_EQ(NumberText::Format("Level {0}", 3), "Level 3");
    EXPECT_EQ(NumberText::Format("{1} of {0}", "a", "b"), "b of a");
    EXPECT_EQ(NumberText::Format("{0:F2} s, {1}", 1.5f, true), "1.50 s, True");
    EXPECT_EQ(NumberText::Format("{0} {0}", 0.1f), "0.1 0.1");
    // Doubled braces print as one. A positive width pads on the left and a negative one on the
    // right, so 7 in width 3 is two spaces and 7, or 7 and two spaces.
    EXPECT_EQ(NumberText::Format("{{0}} {0,3}|{0,-3}|", 7), "{0}   7|7  |");
    // A placeholder without an argument is copied through unchanged, as is a lone brace.
    EXPECT_EQ(NumberText::Format("missing {2} stays", 1), "missing {2} stays");
    EXPECT_EQ(NumberText::Format("open { brace", 1), "open { brace");
    EXPECT_EQ(NumberText::Format("{0}", std::string("text")), "text");
}

} // namespace

/*
 * Checks that CommandLine::Parse turns an argument list into either a set of options or an error
 * text. One test pins the defaults, one reads values given both as a separate word and after an
 * equals sign, and one runs a table of refused inputs. Each call stands alone, so the cases share
 * no state and their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.hpp"

namespace {

using Tallowick::Wrenfall::CommandLine;

TEST(CommandLineTest, DefaultsWithoutArguments) {
    const auto r = CommandLine::Parse(std::vector<std::string>{});
    // An ASSERT, because the lines below dereference the options and cannot go on without them.
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->frames);
    EXPECT_TRUE(r.options->dataDir.empty());
    EXPECT_EQ(r.options->scene, "SplashScreen");
    EXPECT_TRUE(r.options->script.empty());
    EXPECT_TRUE(r.options->screenshot.empty());
    EXPECT_FALSE(r.options->seed);
    EXPECT_FALSE(r.options->help);
}

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    const auto r = CommandLine::Parse({"--headless", "--frames", "12", "--data-dir=/tmp/d", "--scene", "Level 3",
                                       "--script", "in.txt", "--screenshot=out.png", "--seed", "4294967295"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    // Comparing the optional with a plain number also fails when it is empty, so no separate check
    // is needed.
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->scene, "Level 3");
    EXPECT_EQ(r.options->script, "in.txt");
    EXPECT_EQ(r.options->screenshot, "out.png");
    // The largest 32-bit unsigned value, 2^32 - 1; the refused list below holds the next number
    // up.
    EXPECT_EQ(r.options->seed, 4294967295u);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).options->help);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).options->help);
    EXPECT_EQ(CommandLine::Parse({"--frames=1"}).options->frames, 1);
    EXPECT_EQ(CommandLine::Parse({"--seed", "0"}).options->seed, 0u);
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    // Each row is one whole argument list. The last one shows that a stray word spoils a line
    // whose other options are good.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"headless"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-5"},
        {"--frames", "+5"},
        {"--frames", "ten"},
        {"--frames", "10x"},
        {"--frames", " 10"},
        {"--frames", "100000001"},
        {"--frames", "99999999999999999999"},
        {"--seed", "4294967296"},
        {"--seed", "-1"},
        {"--seed", "1.5"},
        {"--data-dir"},
        {"--data-dir="},
        {"--scene", ""},
        {"--script"},
        {"--screenshot"},
        {"--headless=yes"},
        {"--headless", "--frames", "5", "extra"},
    };
    for (const auto& args : bad) {
        std::string joined;
        // Brackets keep empty and padded arguments visible in a failure message, as in [--frames][
        // 10].
        for (const auto& a : args) joined += "[" + a + "]";
        const auto r = CommandLine::Parse(args);
        EXPECT_FALSE(r.options) << joined;
        EXPECT_FALSE(r.error.empty()) << joined;
    }
    EXPECT_NE(CommandLine::Parse({"--bogus"}).error.find("--bogus"), std::string::npos);
}

} // namespace

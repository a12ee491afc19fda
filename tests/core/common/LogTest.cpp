/*
 * Checks the tagged line that Log writes for a message, and the two helpers that build the tag.
 * The first three tests capture the output and compare whole texts, so a change to the markup or
 * its spacing fails them. The last one calls the path and format helpers directly, without a
 * capture.
 */
#include "core/common/Log.hpp"

#include <gtest/gtest.h>

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {
namespace {

TEST(LogTest, TagsTheCallingFileAndDropsTheHashFromTheColour) {
    engine::LogCapture capture;
    Log::Write("loaded", "#006e6e");
    Log::Write("loaded", "006e6e");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The tag is the stem of the calling source file, here this one, so renaming this file changes
    // the expected texts.
    EXPECT_EQ(lines[0].text, "<b><color=#006e6e>[LogTest]</color></b> loaded");
    EXPECT_EQ(lines[1].text, lines[0].text);
}

TEST(LogTest, EachOperationWritesAtItsSeverity) {
    engine::LogCapture capture;
    Log::Write("a", "ff66ff");
    Log::WriteWarning("b", "ff66ff");
    Log::WriteError("c", "ff66ff");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].severity, engine::LogSeverity::Information);
    EXPECT_EQ(lines[1].severity, engine::LogSeverity::Warning);
    EXPECT_EQ(lines[2].severity, engine::LogSeverity::Error);
    EXPECT_EQ(lines[2].text, "<b><color=#ff66ff>[LogTest]</color></b> c");
}

TEST(LogTest, NonTextMessagesUseTheirTextForm) {
    engine::LogCapture capture;
    Log::Write(42, "6e4a00");
    Log::Write(true, "6e4a00");
    const auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "<b><color=#6e4a00>[LogTest]</color></b> 42");
    EXPECT_EQ(texts[1], "<b><color=#6e4a00>[LogTest]</color></b> True");
}

TEST(LogTest, FileStemAndMissingFileName) {
    struct Case {
        const char* path;
        const char* stem;
    };
    // Both kinds of slash end a folder, and only the last extension is cut: archive.tar.gz leaves
    // archive.tar.
    const Case cases[] = {
        {"/work/main/levels/flow/LevelLoader.cpp", "LevelLoader"},
        {"C:\\game\\Scripts\\CacheManager.cs", "CacheManager"},
        {"NoDirectory.hpp", "NoDirectory"},
        {"archive.tar.gz", "archive.tar"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::FileStem(c.path), c.stem) << c.path;
    }
    // Each # goes, wherever it stands: ##12#34#56 becomes 123456. An empty file name leaves empty
    // brackets.
    EXPECT_EQ(Log::Format("hello", "##12#34#56", ""), "<b><color=#123456>[]</color></b> hello");
}

} // namespace
} // namespace Tallowick::Wrenfall

// The account panels scene run headless by the real executable, in a
// scratch HOME, XDG data folder and working folder: it ends cleanly, leaves
// a fresh 16-byte "Achievements.dat" in the default data folder and writes
// nothing into the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
class AccountPanelsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"home", "xdg", "cwd"}) fs::create_directories(root_.Path() / sub);
        Keep("HOME", home_);
        Keep("XDG_DATA_HOME", xdg_);
        setenv("HOME", (root_.Path() / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_.Path() / "xdg").c_str(), 1);
        cwd_ = fs::current_path();
        fs::current_path(root_.Path() / "cwd");
    }
    void TearDown() override {
        fs::current_path(cwd_);
        Put("HOME", home_);
        Put("XDG_DATA_HOME", xdg_);
    }
    static void Keep(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    support::TempFolder root_{"wrenfall-panels"};
    fs::path cwd_;
    std::optional<std::string> home_, xdg_;
};

TEST_F(AccountPanelsRunTest, HeadlessRunEndsCleanlyWithAFreshAchievementsFile) {
    const fs::path log = root_.Path() / "run.log";
    const auto [exitCode, output] = apptest::RunGame("--headless --scene AccountPanels", log);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(output.find("wrenfall: ran headless for 600 frames"), std::string::npos) << output;
    apptest::ExpectNoContentFaults(output);

    const fs::path achievements = root_.Path() / "xdg" / "wrenfall" / "Achievements.dat";
    ASSERT_TRUE(fs::exists(achievements)) << output;
    EXPECT_EQ(fs::file_size(achievements), 16u);
    EXPECT_TRUE(fs::is_empty(root_.Path() / "cwd"));
    EXPECT_TRUE(fs::is_empty(root_.Path() / "home"));
}
#endif

} // namespace

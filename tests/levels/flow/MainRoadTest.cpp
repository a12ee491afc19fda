#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Application.hpp"

namespace fs = std::filesystem;

namespace {

using Tallowick::Wrenfall::CommandLine;
using Tallowick::Wrenfall::GameApp;

// The whole app headless from "SplashScreen" on the embedded backend, with a fresh data
// folder in a scratch folder that also holds HOME and XDG_DATA_HOME, so nothing lands anywhere else.
class MainRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("wrenfall-road-" + std::to_string(rd()) + std::to_string(rd()));
        for (const char* sub : {"home", "xdg", "data"}) fs::create_directories(root_ / sub);
        Remember("HOME", home_);
        Remember("XDG_DATA_HOME", xdg_);
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
        engine::Debug::SetEchoToStderr(std::getenv("WRENFALL_TEST_LOG") != nullptr);
    }
    void TearDown() override {
        Restore("HOME", home_);
        Restore("XDG_DATA_HOME", xdg_);
        engine::DataFolder::Reset();
        engine::Application::isPlaying = true;
        engine::Debug::SetEchoToStderr(true);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static void Remember(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    int Run(const char* script, int frames) {
        CommandLine::Options options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = root_ / "data";
        options.script = fs::path(WRENFALL_TESTS_DIR) / "levels/flow/data" / script;
        return GameApp(options).Run();
    }

    fs::path root_;
    std::optional<std::string> home_, xdg_;
};

TEST_F(MainRoadTest, ANewPlayerReachesTheFlagAndTheNextStartReadsTheProgressBack) {
    {
        engine::LogCapture log;
        ASSERT_EQ(Run("main_road.txt", 7200), 0);
        EXPECT_TRUE(log.Contains("Loads Now")) << "the splash handed over";
        EXPECT_TRUE(log.Contains("welcome back Wren")) << "the new player took a name";
        EXPECT_TRUE(log.Contains("[LevelLoader] Loaded Level 1"));
        EXPECT_TRUE(log.Contains("On Destory got called! to Save data")) << "the flag was reached";
        EXPECT_EQ(log.Count("Set level completed sucessfully: 3000000000000000000000000"), 1);
        EXPECT_EQ(log.Count("Set level unlocked sucessfully: 1100000000000000000000000"), 1);
        for (const auto& line : log.Lines()) {
            EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
        }
        std::ifstream events(root_ / "data" / "analytics.jsonl");
        const std::string recorded((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
        EXPECT_NE(recorded.find("\"LevelComplete\""), std::string::npos) << "the end flag's tracker reported";
    }
    engine::LogCapture log;
    ASSERT_EQ(Run("main_road_return.txt", 900), 0);
    EXPECT_TRUE(log.Contains("LevelUnlockedString is 1100000000000000000000000"));
    EXPECT_TRUE(log.Contains("LevelCompletedString is 3000000000000000000000000"));
    EXPECT_TRUE(log.Contains("Unlocked Level 2")) << "the map opens level 2";
}

// The account windows of the main menu: the policy a new player must accept
// first, then store, adverts (one watched to its end pays its gems), leaderboard,
// high scores and survey, each opened and closed again.
TEST_F(MainRoadTest, ANewPlayerAcceptsThePolicyAndUsesTheAccountWindows) {
    engine::LogCapture log;
    ASSERT_EQ(Run("main_menu_panels.txt", 1110), 0);
    EXPECT_TRUE(log.Contains("New Day")) << "the adverts window opened";
    EXPECT_EQ(log.Count("Reward player Gems"), 1);
    EXPECT_TRUE(log.Contains("Adding 2 Gems to the Player."));
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.severity, engine::LogSeverity::Error) << line.text;
    }
}

} // namespace

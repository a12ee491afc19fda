#pragma once
// The whole app headless from "SplashScreen" on the embedded backend, with a fresh data
// folder in a scratch folder that also holds HOME and XDG_DATA_HOME, so nothing lands
// anywhere else. Runs in one test share the data folder, as a player's starts do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Application.hpp"

namespace flowtest {

class HeadlessRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ =
            std::filesystem::temp_directory_path() / ("wrenfall-road-" + std::to_string(rd()) + std::to_string(rd()));
        for (const char* sub : {"home", "xdg", "data"}) std::filesystem::create_directories(root_ / sub);
        // As the game leaves it, so a first run has nothing to warn about.
        std::filesystem::permissions(root_ / "data", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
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
        std::filesystem::remove_all(root_, ec);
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

    // `script` is a file of tests/levels/flow/data.
    int Run(const char* script, int frames) {
        Tallowick::Wrenfall::CommandLine::Options options;
        options.headless = true;
        options.frames = frames;
        // The same draws every run, so a failing run replays as it failed.
        options.seed = 1;
        options.dataDir = root_ / "data";
        options.script = std::filesystem::path(WRENFALL_TESTS_DIR) / "levels/flow/data" / script;
        return Tallowick::Wrenfall::GameApp(options).Run();
    }

    std::filesystem::path root_;
    std::optional<std::string> home_, xdg_;
};

} // namespace flowtest

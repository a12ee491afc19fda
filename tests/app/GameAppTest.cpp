/*
 * Runs GameApp inside the test process, and the built executable as a child process, against a
 * scratch folder tree. The fixture points HOME, XDG_DATA_HOME and the working folder into that
 * tree before each test, and puts them back afterwards. Tests build their options with a shared
 * helper, run the game, then judge it by its exit code, its captured log and the files left
 * behind. Environment, working folder and engine settings are process-wide, so tests of this
 * fixture cannot overlap in one process.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <sys/wait.h>

#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Application.hpp"

namespace fs = std::filesystem;

namespace {

using Tallowick::Wrenfall::CommandLine;
using Tallowick::Wrenfall::GameApp;

// A scratch folder with its own HOME, XDG data folder and working folder, so
// a run that writes anywhere but its --data-dir shows up in one of them.
class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep separate runs from sharing a folder.
        root_ = fs::temp_directory_path() / ("wrenfall-app-" + std::to_string(rd()) + std::to_string(rd()));
        for (const char* sub : {"home", "xdg", "cwd", "data"}) fs::create_directories(root_ / sub);
        // The old values must be read before the setenv calls below replace them.
        Remember("HOME", oldHome_);
        Remember("XDG_DATA_HOME", oldXdg_);
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
        oldCwd_ = fs::current_path();
        fs::current_path(root_ / "cwd");
        // The log is echoed as soon as the variable exists, even with an empty value.
        engine::Debug::SetEchoToStderr(std::getenv("WRENFALL_TEST_LOG") != nullptr);
    }
    void TearDown() override {
        // Leaves the scratch tree first, so that the process does not stand in a folder that is
        // about to be deleted.
        fs::current_path(oldCwd_);
        Restore("HOME", oldHome_);
        Restore("XDG_DATA_HOME", oldXdg_);
        // Engine state outlives a GameApp, so the data folder, play flag and log echo are set
        // again for whichever test follows.
        engine::DataFolder::Reset();
        engine::Application::isPlaying = true;
        engine::Debug::SetEchoToStderr(true);
        std::error_code ec;
        // The error_code overload reports a failed removal there instead of throwing out of the
        // teardown.
        fs::remove_all(root_, ec);
    }

    // Leaves the slot empty when the variable is not set, which Restore later turns into unsetenv;
    // an empty but set variable is kept as an empty string.
    static void Remember(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    static bool Empty(const fs::path& folder) { return fs::is_empty(folder); }

    // The base options for a run: a frame limit so that it ends by itself, and the scratch data
    // folder. Tests change single fields on the result.
    CommandLine::Options Headless(int frames) {
        CommandLine::Options o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = root_ / "data";
        return o;
    }

    fs::path root_;
    fs::path oldCwd_;
    std::optional<std::string> oldHome_, oldXdg_;
};

TEST_F(GameAppTest, HeadlessRunStopsAfterItsFramesAndWritesOnlyToTheDataFolder) {
    engine::LogCapture log;
    const int code = GameApp(Headless(5)).Run();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(log.Contains("wrenfall: ran headless for 5 frames"));
    EXPECT_EQ(log.Count("Exception in"), 0);
    EXPECT_TRUE(Empty(root_ / "home"));
    EXPECT_TRUE(Empty(root_ / "xdg"));
    EXPECT_TRUE(Empty(root_ / "cwd"));
    EXPECT_TRUE(fs::exists(root_ / "data" / "backend.sqlite"));
}

TEST_F(GameAppTest, MissingDataFolderIsCreatedAndTheAccountFilesAreThePlayersAlone) {
    // Keeps only the nine read, write and execute bits, so 0700 means the owner alone.
    const auto mode = [](const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions()) & 0777u; };
    CommandLine::Options o = Headless(1);
    o.dataDir = root_ / "data" / "new" / "deeper";
    EXPECT_EQ(GameApp(o).Run(), 0);
    EXPECT_TRUE(fs::is_directory(o.dataDir));
    EXPECT_EQ(mode(o.dataDir), 0700u);
    // The parent was missing as well, so folders created on the way must be just as private as the
    // last one.
    EXPECT_EQ(mode(o.dataDir.parent_path()), 0700u);
    for (const auto& file : fs::directory_iterator(o.dataDir)) {
        if (file.is_regular_file()) {
            EXPECT_EQ(mode(file.path()), 0600u) << file.path();
        }
    }

    // An existing folder and database others can read are restricted, each with one warning.
    fs::permissions(o.dataDir, fs::perms(0755));
    fs::permissions(o.dataDir / "backend.sqlite", fs::perms(0644));
    engine::LogCapture log;
    EXPECT_EQ(GameApp(o).Run(), 0);
    EXPECT_EQ(mode(o.dataDir), 0700u);
    EXPECT_EQ(mode(o.dataDir / "backend.sqlite"), 0600u);
    // One warning for the folder and one for the database. The capture starts after the first run,
    // so only the second run counts.
    EXPECT_EQ(log.Count("restricted to its owner"), 2);
}

TEST_F(GameAppTest, BadStartInputIsRefusedBeforeAnythingIsWritten) {
    engine::LogCapture log;
    CommandLine::Options script = Headless(1);
    script.script = root_ / "no-such-script.txt";
    EXPECT_EQ(GameApp(script).Run(), CommandLine::badUsageExitCode);

    CommandLine::Options shot = Headless(1);
    shot.screenshot = root_ / "no-such-folder" / "shot.png";
    EXPECT_EQ(GameApp(shot).Run(), CommandLine::badUsageExitCode);
    // SetUp made this folder empty, so any file here would come from the two refused runs. The
    // check comes before the scene case, which promises only an exit code and a message.
    EXPECT_TRUE(Empty(root_ / "data"));

    CommandLine::Options scene = Headless(1);
    scene.scene = "NoSuchScene";
    EXPECT_EQ(GameApp(scene).Run(), GameApp::failureExitCode);
    EXPECT_TRUE(log.Contains("wrenfall: the start scene \"NoSuchScene\" could not be loaded"));
}

TEST_F(GameAppTest, ScriptWithBadLinesStillRuns) {
    const fs::path file = root_ / "input.txt";
    // Only the second line is malformed, having "two" where a number belongs; the run must name it
    // and still finish its 4 frames.
    std::ofstream(file) << "frame 1 keydown D\nframe two keyup D\nframe 3 keyup D\n";
    engine::LogCapture log;
    CommandLine::Options o = Headless(4);
    o.script = file;
    EXPECT_EQ(GameApp(o).Run(), 0);
    EXPECT_TRUE(log.Contains("line 2"));
    EXPECT_TRUE(log.Contains("wrenfall: ran headless for 4 frames"));
}

TEST_F(GameAppTest, HeadlessScreenshotIsAPictureOfTheScreen) {
    CommandLine::Options o = Headless(2);
    o.screenshot = root_ / "shot.png";
    // The picture is read only after a clean run, so a failed run stops here.
    ASSERT_EQ(GameApp(o).Run(), 0);
    SDL_Surface* picture = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1280);
    EXPECT_EQ(picture->h, 720);
    SDL_FreeSurface(picture);
}

#ifdef WRENFALL_EXECUTABLE
// Returns the child's exit code, or -1 if it did not exit normally, for example when killed by a
// signal. Its output is discarded; the child inherits the fixture's environment and working
// folder.
int RunExecutable(const std::string& arguments) {
    const std::string command = std::string("\"") + WRENFALL_EXECUTABLE + "\" " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GameAppTest, ExecutableExitCodes) {
    EXPECT_EQ(RunExecutable("--bogus"), 2);
    EXPECT_EQ(RunExecutable("--frames nope"), 2);
    EXPECT_EQ(RunExecutable("--help"), 0);
    EXPECT_EQ(RunExecutable("--headless --frames 3 --data-dir \"" + (root_ / "data").string() + "\""), 0);
    // These cover all four launches above, including the refused ones and the help text.
    EXPECT_TRUE(Empty(root_ / "home"));
    EXPECT_TRUE(Empty(root_ / "xdg"));
    EXPECT_TRUE(Empty(root_ / "cwd"));
}
#endif

} // namespace

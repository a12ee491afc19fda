// Fresh headless starts of the menu and of a story level by the real
// executable: the settings menu writes its thirteen options on the first
// start, and the HUD's touch controls record their default layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ExecutableRun.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE
// The preference entries in `data` after a headless run of `scene`, with an input script when one is given.
nlohmann::json RunAndReadPreferences(const std::string& scene, const fs::path& data, const std::string& script = {}) {
    // The quotes keep a scene name with a space, such as "Level 1", together as one argument.
    std::string arguments = "--headless --frames 60 --scene \"" + scene + "\" --data-dir \"" + data.string() + "\"";
    if (!script.empty())
        arguments += " --script \"" + (fs::path(WRENFALL_TESTS_DIR) / "levels/settings/data" / script).string() + "\"";
    // The log lies beside the data folder and is named after the scene, so two runs of different
    // scenes on the same data keep separate logs.
    const auto [exitCode, output] = apptest::RunGame(arguments, data.parent_path() / (scene + ".log"));
    EXPECT_EQ(exitCode, 0) << output;
    apptest::ExpectNoContentFaults(output);
    std::ifstream in(data / "PlayerPrefs.json");
    EXPECT_TRUE(in) << "no PlayerPrefs.json\n" << output;
    // Parsing without exceptions turns a missing or broken file into a discarded value. That is
    // not an object, so the function returns an empty one after the failure has been recorded.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_object() && doc.contains("entries") ? doc["entries"] : nlohmann::json::object();
}

nlohmann::json FreshStartPreferences(const std::string& scene) {
    // A new folder for each call, so no preferences from an earlier run can hide a default that
    // was not written.
    support::TempFolder root{"wrenfall-settings"};
    return RunAndReadPreferences(scene, root.Path() / "data");
}

// Gives -1 when the entry holds no "float" field, a number that none of the comparisons expects.
float Stored(const nlohmann::json& entries, const std::string& key) {
    return entries.value(key, nlohmann::json{}).value("float", -1.0f);
}

TEST(SettingsRunTest, AFreshStartOfTheMenuWritesTheThirteenOptionsWithTheirDefaults) {
    const nlohmann::json entries = FreshStartPreferences("FinalMainMenu");
    // Ten options are stored as text; the three sliders checked below are stored as numbers and
    // make up the thirteen.
    const std::pair<const char*, const char*> texts[] = {
        {"SwingAssist", "Off"},     {"AutomaticShooting", "Off"}, {"ControlStyle", "Joystick"}, {"SoundToggle", "On"},
        {"GraphicsSetting", "Mid"}, {"FramerateSetting", "Mid"},  {"FriendRequest", "Off"},     {"TradeRequest", "Off"},
        {"Subtitles", "Off"},       {"GraphicsMode", "Standard"}};
    for (const auto& [key, value] : texts)
        EXPECT_EQ(entries.value(key, nlohmann::json{}).value("string", ""), value) << key;
    for (const char* key : {"MusicSlider", "SFXSlider", "AmbientSlider"})
        EXPECT_EQ(entries.value(key, nlohmann::json{}).value("float", -1.0), 100.0) << key;
}

TEST(SettingsRunTest, AFreshStartOfALevelRecordsTheHudControlsDefaultLayout) {
    const nlohmann::json entries = FreshStartPreferences("Level 1");
    // Five controls with five keys each. The key is the control's name followed directly by the
    // suffix, as in "Loadout 1_UIDefaultPositionX".
    for (const char* control : {"Jump", "Melee", "Loadout 1", "Loadout 2", "Shoot"}) {
        for (const char* key :
             {"_UIDefaultPositionX", "_UIDefaultPositionY", "_UIDefaultScaleX", "_UIDefaultScaleY", "_UIDefaultAlpha"})
            EXPECT_TRUE(entries.contains(std::string(control) + key)) << control << key;
        // Custom positions are kept apart from the defaults and must not exist before a control
        // has been dragged.
        EXPECT_FALSE(entries.contains(std::string(control) + "_UICustomPositionX")) << "nothing was moved";
    }
    EXPECT_EQ(entries.value("Jump_UIDefaultPositionX", nlohmann::json{}).value("float", 0.0), 1180.0);
    EXPECT_EQ(entries.value("Jump_UIDefaultScaleX", nlohmann::json{}).value("float", 0.0), 1.0);
}
TEST(SettingsRunTest, AControlDraggedOnTheMenusLayoutPageKeepsItsPlaceInALevel) {
    // Both runs share this folder, so it has to outlive the first one: the level must find what
    // the menu saved.
    support::TempFolder root{"wrenfall-settings"};
    const fs::path data = root.Path() / "data";
    const nlohmann::json edited = RunAndReadPreferences("FinalMainMenu", data, "layout_drag.txt");
    EXPECT_EQ(Stored(edited, "Jump_UICustomPositionX"), 900.0f);
    EXPECT_EQ(Stored(edited, "Jump_UICustomPositionY"), 400.0f);
    // Runs without a script, so the custom position of 900 can only come from the file the menu
    // run left behind.
    const nlohmann::json played = RunAndReadPreferences("Level 1", data);
    EXPECT_EQ(Stored(played, "Jump_UICustomPositionX"), 900.0f);
    // The level must record the default of 1180 and not take the dragged position of 900 for it.
    EXPECT_EQ(Stored(played, "Jump_UIDefaultPositionX"), 1180.0f) << "the defaults stay the first ones";
}
#endif

} // namespace

// The whole road played headless by the real executable on the embedded backend: a new
// player's first start from "SplashScreen" through sign-in to the level map and every story
// level of tests/levels/data/playthrough.txt in a row, then the next start on the same data
// folder. Adding a level to the road is a row in that list and a part script beside it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ExecutableRun.hpp"
#include "platform/backend/BackendStore.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

#ifdef WRENFALL_EXECUTABLE

const fs::path RoadFolder = fs::path(WRENFALL_TESTS_DIR) / "levels/data";
constexpr int ProgressLength = 25;
// The map's buttons: the last level unlocks nothing after it.
constexpr int MapLevels = 7;
constexpr int ReturnFrames = 600;

struct Part {
    std::string file;
    int frames = 0;
    int level = 0; // position on the map; 0 for a part that is no level
    int coins = 0;
};

std::string WithoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(WithoutComment(line));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A whole number of at least `least`, or -1.
int Number(const std::string& word, int least) {
    int value = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= least ? value : -1;
}

std::vector<Part> ReadRoad(const fs::path& list) {
    std::ifstream in(list);
    EXPECT_TRUE(in) << "cannot read " << list;
    std::vector<Part> road;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        Part part{words[0]};
        bool fine = words.size() == 2 || words.size() == 4;
        if (fine) part.frames = Number(words[1], 1);
        if (fine && words.size() == 4) {
            part.level = Number(words[2], 1);
            part.coins = Number(words[3], 0);
        }
        if (!fine || part.frames < 0 || part.level < 0 || part.level > ProgressLength || part.coins < 0) {
            ADD_FAILURE() << list.filename() << " line " << number
                          << ": expected \"part frames [level coins]\": " << line;
            continue;
        }
        road.push_back(part);
    }
    return road;
}

// The parts one after the other as one script, each part's frames moved by the frames before it.
std::string Compose(const std::vector<Part>& road) {
    std::string script;
    int offset = 0;
    for (const Part& part : road) {
        std::ifstream in(RoadFolder / part.file);
        EXPECT_TRUE(in) << "cannot read part " << part.file;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::vector<std::string> words = Words(line);
            if (words.empty()) continue;
            const int frame = words.size() > 2 && words[0] == "frame" ? Number(words[1], 0) : -1;
            if (frame < 0 || frame >= part.frames) {
                ADD_FAILURE() << part.file << " line " << number << ": not a frame within the part's " << part.frames
                              << ": " << line;
                continue;
            }
            words[1] = std::to_string(offset + frame);
            for (const std::string& word : words) script += word + " ";
            script.back() = '\n';
        }
        offset += part.frames;
    }
    return script;
}

int TotalFrames(const std::vector<Part>& road) {
    int total = 0;
    for (const Part& part : road) total += part.frames;
    return total;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

void ExpectNothingWrong(const std::string& output) {
    apptest::ExpectNoContentFaults(output);
    for (const std::string& line : Lines(output)) {
        EXPECT_NE(line.rfind("error: ", 0), 0u) << line;
        EXPECT_NE(line.rfind("warning: ", 0), 0u) << line;
    }
}

// What the player holds after the levels so far: three stars on each, the next one unlocked.
struct Progress {
    std::string completed = std::string(ProgressLength, '0');
    std::string unlocked = "1" + std::string(ProgressLength - 1, '0');
    void Complete(int level) {
        completed[level - 1] = '3';
        if (level < MapLevels) unlocked[level] = '1';
    }
};

std::string PlayerId(const std::string& output) {
    std::smatch match;
    const std::regex entity("entity id : ([0-9A-F]+) type is");
    return std::regex_search(output, match, entity) ? match[1].str() : std::string();
}

platform::EmbeddedBackendSettings BackendOn(const fs::path& dataFolder) {
    const fs::path content = WRENFALL_SOURCE_CONTENT_DIR;
    platform::EmbeddedBackendSettings settings;
    settings.databasePath = (dataFolder / "backend.sqlite").string();
    settings.titleDataPath = (content / "backend" / "title.json").string();
    settings.LoadCatalog((content / "backend" / "catalog.json").string());
    return settings;
}

TEST(PlaythroughRunTest, ANewPlayerPlaysTheRoadToTheLastFlagAndTheNextStartShowsTheProgress) {
    const std::vector<Part> road = ReadRoad(RoadFolder / "playthrough.txt");
    ASSERT_FALSE(HasFailure());
    std::vector<Part> levels;
    for (const Part& part : road)
        if (part.level > 0) levels.push_back(part);
    ASSERT_FALSE(levels.empty()) << "the road plays no level";
    for (std::size_t i = 0; i < levels.size(); ++i)
        ASSERT_EQ(levels[i].level, static_cast<int>(i) + 1) << levels[i].file << ": CONTINUE goes to the next level";

    support::TempFolder root("wrenfall-playthrough");
    const fs::path data = root.Path() / "data";
    const fs::path script = root.Path() / "road.txt";
    std::ofstream(script) << Compose(road);
    ASSERT_FALSE(HasFailure());

    const auto [exitCode, output] =
        apptest::RunGame("--headless --seed 1 --frames " + std::to_string(TotalFrames(road)) + " --data-dir \"" +
                             data.string() + "\" --script \"" + script.string() + "\"",
                         root.Path() / "first.log", root.Path());
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("Social Network Auth Complete!"), std::string::npos) << output;
    EXPECT_NE(output.find("welcome back Wren"), std::string::npos);
    ExpectNothingWrong(output);

    // Each level loads, and its flag uploads its stars and the next unlock exactly once.
    Progress progress;
    int coins = 0;
    int levelsWithCoins = 0;
    for (const Part& level : levels) {
        SCOPED_TRACE(level.file);
        progress.Complete(level.level);
        coins += level.coins;
        if (level.coins > 0) ++levelsWithCoins;
        EXPECT_NE(output.find("[LevelLoader] Loaded Level " + std::to_string(level.level) + "\n"), std::string::npos);
        EXPECT_EQ(Count(output, "Set level completed sucessfully: " + progress.completed + "\n"), 1);
        EXPECT_EQ(Count(output, "Set level unlocked sucessfully: " + progress.unlocked + "\n"), 1);
    }
    const int levelCount = static_cast<int>(levels.size());
    EXPECT_EQ(Count(output, "On Destory got called! to Save data"), levelCount) << "one flag touch a level";
    EXPECT_EQ(Count(output, "Uploading Currency..."), levelsWithCoins) << "a level's coins go up once";
    // The demo's last flag shows the demo-completed pop-up and the menu instead of a victory screen.
    const bool demoDone = levels.back().level == MapLevels;
    EXPECT_EQ(Count(output, "applying stats"), levelCount - (demoDone ? 1 : 0))
        << "each victory screen shows the level's statistics";
    if (demoDone)
        EXPECT_NE(output.find("[LevelLoader] Unloading Level " + std::to_string(MapLevels) + "\n"), std::string::npos);

    // The statistics the levels report: the coins each picked up, and its completion.
    std::ifstream events(data / "analytics.jsonl");
    std::vector<int> coinsReported;
    int completions = 0;
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        if (event.value("name", "") == "CoinsPerLevel") coinsReported.push_back(event["parameters"].value("Coins", -1));
        if (event.value("name", "") == "LevelComplete") ++completions;
    }
    std::vector<int> coinsPicked;
    for (const Part& level : levels) coinsPicked.push_back(level.coins);
    EXPECT_EQ(coinsReported, coinsPicked);
    EXPECT_EQ(completions, levelCount);

    // The backend holds the player's progress and every coin gained, once.
    const std::string player = PlayerId(output);
    ASSERT_FALSE(player.empty()) << output;
    const auto expectBackendHolds = [&] {
        platform::BackendStore store(BackendOn(data));
        const auto record = store.GetUserData(player, {}).data;
        EXPECT_EQ(record.at("LEVEL_PROGRESS_COMPLETE"), progress.completed);
        EXPECT_EQ(record.at("LEVEL_PROGRESS_UNLOCK"), progress.unlocked);
        EXPECT_EQ(store.GetCurrencies(player).at("CN"), coins);
    };
    expectBackendHolds();

    // The next start signs in by itself and the map shows what the first one left.
    const auto [returnCode, returnOutput] =
        apptest::RunGame("--headless --frames " + std::to_string(ReturnFrames) + " --data-dir \"" + data.string() +
                             "\" --script \"" + (RoadFolder / "return.txt").string() + "\"",
                         root.Path() / "second.log", root.Path());
    ASSERT_EQ(returnCode, 0) << returnOutput;
    EXPECT_EQ(PlayerId(returnOutput), player) << "the remembered sign-in is the same player";
    EXPECT_NE(returnOutput.find("welcome back Wren"), std::string::npos) << returnOutput;
    EXPECT_NE(returnOutput.find("LevelCompletedString is " + progress.completed + "\n"), std::string::npos);
    EXPECT_NE(returnOutput.find("LevelUnlockedString is " + progress.unlocked + "\n"), std::string::npos);
    ExpectNothingWrong(returnOutput);
    // The map's last painting: its buttons unlocked up to the one after the road, the others locked.
    std::vector<std::string> painted;
    for (const std::string& line : Lines(returnOutput))
        if (line.rfind("Unlock level ", 0) == 0) painted.push_back(line);
    ASSERT_GE(painted.size(), static_cast<std::size_t>(MapLevels)) << returnOutput;
    painted.erase(painted.begin(), painted.end() - MapLevels);
    for (int position = 1; position <= MapLevels; ++position) {
        const bool open = progress.unlocked[position - 1] == '1';
        EXPECT_EQ(painted[position - 1], "Unlock level " + std::to_string(position) + " / " +
                                             std::to_string(MapLevels) + ": " + (open ? "True" : "False"));
    }
    // A completed level's button is marked by name as the map shows its stars.
    for (const Part& level : levels)
        EXPECT_NE(returnOutput.find("[LevelSelectManager]</color></b> Level " + std::to_string(level.level) + "\n"),
                  std::string::npos);
    expectBackendHolds();
}

#endif

} // namespace

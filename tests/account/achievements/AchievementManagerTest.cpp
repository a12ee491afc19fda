// Achievements: the file's first start, counters and their saved form,
// unlocking once with its reward, the save triggers, a damaged file set
// aside, an unlocked path that is gone, and a kill at any moment of a write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "account/Achievement.hpp"
#include "account/AchievementManager.hpp"
#include "account/AchievementRewards.hpp"
#include "account/AchievementsFile.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::Achievement;
using Tallowick::Wrenfall::AchievementManager;
using Tallowick::Wrenfall::AchievementRewards;
using Tallowick::Wrenfall::AchievementsFile;
using Kind = Tallowick::Wrenfall::Enumerators::EnemyIdentifier;

int rewardsRun = 0;
// Registered while the program's globals are set up, so the reward can be found by class and
// function name before the first test runs.
const bool countReward = AchievementRewards::Register("AchievementTestRewards", "Count", [] { ++rewardsRun; });

// The tests share a small content folder with two achievements. FileBytes and Saved read the file
// back from disk, so they show what was saved and not what the manager holds in memory.
class AchievementManagerTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::DataFolder::SetContentPath(std::filesystem::path(WRENFALL_TESTS_DIR) / "account/achievements/data");
        // Assets loaded earlier may come from another content folder or still hold a listener to a
        // local that is gone, as in UnlockingTwiceRunsTheRewardOnce.
        engine::Resources::UnloadUnusedAssets();
        rewardsRun = 0;
    }
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        support::WorldFixture::TearDown();
    }

    // The step lets the manager start, which loads the file or writes a new one, so callers get it
    // initialised.
    AchievementManager* Start() {
        auto* manager = Create("Achievements")->AddComponent<AchievementManager>();
        Step();
        return manager;
    }

    static std::string FileBytes() {
        std::ifstream in(AchievementManager::FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::string& bytes) {
        std::ofstream(AchievementManager::FilePath(), std::ios::binary) << bytes;
    }
    static AchievementsFile::Contents Saved() {
        std::string why;
        auto contents = AchievementsFile::Decode(FileBytes(), why);
        EXPECT_TRUE(contents) << why;
        return contents.value_or(AchievementsFile::Contents{});
    }
    int SetAsideCount() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            count += entry.path().filename().string().rfind("Achievements.dat.corrupt-", 0) == 0;
        }
        return count;
    }
};

// Empty contents take four 4-byte numbers: levels, deaths, and the counts of kill entries and of
// unlocked paths, all zero.
TEST_F(AchievementManagerTest, FirstStartWritesSixteenZeroBytesInTheDataFolder) {
    AchievementManager* manager = Start();
    EXPECT_TRUE(manager->_initialised);
    EXPECT_EQ(FileBytes(), std::string(16, '\0'));
    EXPECT_EQ(AchievementManager::FilePath(), DataDir() / "Achievements.dat");
    EXPECT_EQ(manager->_allAchievements.size(), 2u);
}

// SHELL is kind 2 and CRAB kind 0. Kills add up per kind, 3 + 3 = 6, and the file lists kind 2
// before kind 0 here, in the order of their first kills and not by number.
TEST_F(AchievementManagerTest, CountersSaveInTheirFileFormAndLoadOnTheNextStart) {
    AchievementManager* manager = Start();
    manager->UpdateEnemiesKilled(static_cast<int>(Kind::SHELL), 3);
    manager->UpdateEnemiesKilled(static_cast<int>(Kind::SHELL), 3);
    manager->UpdateEnemiesKilled(static_cast<int>(Kind::CRAB), 1);
    manager->UpdateEnemiesKilled(42, 1);
    manager->UpdateLevelsCompleted(2);
    manager->UpdatePlayerDeathCount(4);
    manager->AchievementUnlock(engine::Resources::Load<Achievement>("Achievements/FirstBlood"));
    EXPECT_EQ(manager->KillsOf(Kind::SHELL), 6);
    EXPECT_EQ(FileBytes(), std::string(16, '\0')) << "counters change in memory until the next save";
    EXPECT_TRUE(Log().Contains("Enemy kind 42 does not exist"));

    World().SendApplicationQuit();
    const AchievementsFile::Contents saved = Saved();
    EXPECT_EQ(saved.levelsCompleted, 2);
    ASSERT_EQ(saved.kills.size(), 2u);
    EXPECT_EQ(saved.kills[0], std::make_pair(2, 6));
    EXPECT_EQ(saved.kills[1], std::make_pair(0, 1));
    EXPECT_EQ(saved.playerDeathCount, 4);
    EXPECT_EQ(saved.unlockedPaths, std::vector<std::string>{"Achievements/FirstBlood"});
    // Kind 2, then 6; the path with its one-byte length.
    const std::string bytes = FileBytes();
    // The length 8 is needed because the text holds zero bytes; without it the string would end
    // after the first byte.
    EXPECT_EQ(bytes.substr(8, 8), std::string("\x02\0\0\0\x06\0\0\0", 8));
    // Offset 32 is 8 bytes ahead of the kill list, two entries of 8, then 4 for deaths and 4 for
    // the number of paths. "Achievements/FirstBlood" has 23 characters.
    EXPECT_EQ(bytes.substr(32, 1), std::string(1, static_cast<char>(23)));

    engine::Object::Destroy(manager->gameObject);
    Step();
    AchievementManager* next = Start();
    EXPECT_EQ(next->levelsCompleted, 2);
    EXPECT_EQ(next->KillsOf(Kind::SHELL), 6);
    EXPECT_EQ(next->playerDeathCount, 4);
    ASSERT_EQ(next->unlockedAchievements.size(), 1u);
    EXPECT_EQ(next->unlockedAchievements[0]->_achievementName, "First Blood");
}

// Both the registered reward and the listener on the asset run on the first unlock; the repeat and
// the null add nothing.
TEST_F(AchievementManagerTest, UnlockingTwiceRunsTheRewardOnce) {
    AchievementManager* manager = Start();
    auto achievement = engine::Resources::Load<Achievement>("Achievements/FirstBlood");
    int handlers = 0;
    achievement->_rewardFunctionCalls.AddListener([&handlers] { ++handlers; });
    manager->AchievementUnlock(achievement);
    manager->AchievementUnlock(achievement);
    manager->AchievementUnlock(nullptr);
    EXPECT_EQ(rewardsRun, 1);
    EXPECT_EQ(handlers, 1);
    EXPECT_EQ(manager->unlockedAchievements.size(), 1u);

    // Without its source set the static reward does not run; the handlers still do.
    manager->AchievementUnlock(engine::Resources::Load<Achievement>("Achievements/NoSource"));
    EXPECT_EQ(rewardsRun, 1);
}

TEST_F(AchievementManagerTest, SavesOnPauseResumeFocusLossAndTheTimerOnly) {
    AchievementManager* manager = Start();
    // Raises the level count by one, fires the event and compares file with memory. Because of the
    // raise, a file that was not written is behind, so true means that this event saved.
    const auto countChangedBy = [&](auto event) {
        manager->UpdateLevelsCompleted(1);
        event();
        return Saved().levelsCompleted == manager->levelsCompleted;
    };
    EXPECT_TRUE(countChangedBy([&] { World().SendApplicationPause(true); }));
    EXPECT_TRUE(countChangedBy([&] { World().SendApplicationPause(false); }));
    EXPECT_FALSE(countChangedBy([&] { World().SendApplicationFocus(true); }));
    EXPECT_TRUE(countChangedBy([&] { World().SendApplicationFocus(false); }));
    // 59 seconds are not enough for the timer, 59 + 1.5 = 60.5 are.
    EXPECT_FALSE(countChangedBy([&] { Pump().StepSeconds(59.0f); }));
    EXPECT_TRUE(countChangedBy([&] { Pump().StepSeconds(1.5f); }));
    manager->_saveOnPause = false;
    EXPECT_FALSE(countChangedBy([&] { World().SendApplicationPause(true); }));
}

TEST_F(AchievementManagerTest, DamagedFileIsSetAsideAndANewOneStarted) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Encode does not check the kinds it is given, so it can build files with a sound layout whose
    // contents break the rules.
    AchievementsFile::Contents twice;
    twice.kills = {{2, 1}, {2, 5}};
    AchievementsFile::Contents unknownKind;
    unknownKind.kills = {{99, 1}};
    // Seventeen zero bytes are a valid empty file plus one. The last case announces one path of
    // 0x7f = 127 bytes and then ends.
    const Case cases[] = {
        {"too short", std::string(7, '\0')},
        {"a kind listed twice", AchievementsFile::Encode(twice)},
        {"an unknown kind", AchievementsFile::Encode(unknownKind)},
        {"bytes left over", std::string(17, '\0')},
        {"a path longer than the file", std::string(12, '\0') + std::string("\x01\0\0\0\x7f", 5)},
    };
    // Set-aside files pile up over the cases, one more each time, so an earlier one must not be
    // overwritten by a later.
    int aside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.bytes);
        AchievementManager* manager = Start();
        EXPECT_TRUE(manager->_initialised);
        EXPECT_EQ(SetAsideCount(), ++aside);
        EXPECT_TRUE(Log().Contains("Achievements.dat is damaged"));
        EXPECT_EQ(FileBytes(), std::string(16, '\0'));
        engine::Object::Destroy(manager->gameObject);
        Step();
    }
}

// A path that no longer loads costs only itself: the other path and the level count stay. The file
// is already rewritten during the start, with no save event.
TEST_F(AchievementManagerTest, UnlockedAchievementThatIsGoneIsDroppedAndTheFileRewritten) {
    AchievementsFile::Contents contents;
    contents.levelsCompleted = 3;
    contents.unlockedPaths = {"Achievements/Removed", "Achievements/FirstBlood"};
    WriteFile(AchievementsFile::Encode(contents));
    AchievementManager* manager = Start();
    ASSERT_EQ(manager->unlockedAchievements.size(), 1u);
    EXPECT_EQ(Saved().unlockedPaths, std::vector<std::string>{"Achievements/FirstBlood"});
    EXPECT_EQ(Saved().levelsCompleted, 3);
}

// A stopped write stands for the process being killed there. The new file would be 56 bytes: 8,
// two kill entries of 8, 4 + 4, and 1 + 23 for the path, so stops after 5 and 20 bytes both cut it
// midway, and the old 48 bytes must remain.
TEST_F(AchievementManagerTest, KillAtAnyMomentOfAWriteLeavesTheOldFileOrTheNewOneWhole) {
    AchievementManager* manager = Start();
    manager->UpdateEnemiesKilled(1, 5);
    manager->AchievementUnlock(engine::Resources::Load<Achievement>("Achievements/FirstBlood"));
    manager->UpdateAchievementsFile();
    const std::string old = FileBytes();
    manager->UpdateEnemiesKilled(3, 2);
    for (const engine::AtomicFile::Stop stop :
         {engine::AtomicFile::Stop{engine::AtomicFile::StopPoint::BeforeWriting, 0},
          engine::AtomicFile::Stop{engine::AtomicFile::StopPoint::AfterBytes, 5},
          engine::AtomicFile::Stop{engine::AtomicFile::StopPoint::AfterBytes, 20},
          engine::AtomicFile::Stop{engine::AtomicFile::StopPoint::BeforeRename, 0}}) {
        // Applies to one write, so the save after the loop goes through without a reset.
        engine::AtomicFile::StopNextWrite(stop);
        manager->UpdateAchievementsFile();
        EXPECT_EQ(FileBytes(), old);
    }
    manager->UpdateAchievementsFile();
    EXPECT_EQ(Saved().kills.size(), 2u);
}

TEST_F(AchievementManagerTest, ShippedAchievementsLoadAndNameARegisteredReward) {
    engine::DataFolder::SetContentPath(WRENFALL_SOURCE_CONTENT_DIR);
    AchievementManager* manager = Start();
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(manager->_allAchievements.empty());
    for (const auto& achievement : manager->_allAchievements) {
        SCOPED_TRACE(achievement->path);
        EXPECT_EQ(achievement->GetPath(), achievement->path);
        EXPECT_TRUE(achievement->_staticFunctionSource);
        EXPECT_NE(AchievementRewards::Find(achievement->_staticClassName, achievement->_staticFunctionName), nullptr);
    }
}

} // namespace

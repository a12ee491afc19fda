#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <string>

#include "SyncTestSupport.hpp"
#include "account/SyncDataManager.hpp"
#include "engine/World.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

namespace {

using Tallowick::Wrenfall::SyncDataManager;
using namespace sync_test;

// The child plays a fixed schedule: step i completes level i + 1 (while there
// is a next level to unlock) and gains some coins. The number of steps done is
// cached with the coin change of the step, in the same save as its journal
// entry, so a restart knows where the schedule stands.
constexpr int Steps = 100000;
constexpr int CompletableLevels = SyncData::VALUE::MAX_LEVEL_COUNT - 1;
constexpr const char* StepsDone = "KILL_TEST_STEPS_DONE";
int RatingOf(int step) { return step % 3 + 1; }
int GainOf(int step) { return step % 7 + 1; }

platform::EmbeddedBackendSettings Settings(const std::filesystem::path& folder) {
    platform::EmbeddedBackendSettings settings;
    settings.databasePath = (folder / "backend.sqlite").string();
    settings.virtualCurrencies = {{"CN", 0}, {"GM", 0}};
    return settings;
}

// One run of the game on the on-disk backend: sign in, send what earlier runs
// left open, then play the rest of the schedule. Returns the steps done.
int PlayOneRun(const std::filesystem::path& folder, bool play) {
    CacheManager::Unbind();
    engine::World world;
    support::FramePump pump(world);
    platform::EmbeddedBackend backend(Settings(folder));
    platform::BackendClient::Install(&backend);
    auto* store = world.CreateGameObject("ClientUserDataManager")->AddComponent<ClientUserDataManager>();
    auto* levels = world.CreateGameObject("LevelSaveData")->AddComponent<LevelSaveData>();
    MakeLevels(*levels, SyncData::VALUE::MAX_LEVEL_COUNT);
    backend.LoginWithDeviceId(
        {"", "kill-test-device", true, {}},
        [store](const platform::LoginResult& login) {
            store->SetPlayerBackendEntity(login.entityKey.Id, login.entityKey.Type);
        },
        nullptr);
    pump.StepUntil([] { return SyncDataManager::ServerReady() && CacheManager::IsInitialised(); }, 200);
    SyncDataManager::SyncAll();
    int done = std::stoi(CacheManager::Load(StepsDone, "0"));
    for (; play && done < Steps; ++done) {
        if (done < CompletableLevels) {
            Rate(*levels, done + 1, RatingOf(done));
            SyncDataManager::UploadLevelCompleteProgress(done + 1);
            SyncDataManager::UploadeLevelUnlockProgress(done + 2);
            pump.Step();
        }
        CacheManager::Save(StepsDone, std::to_string(done + 1));
        store->ModifyPlayerCoinCountByValue(GainOf(done));
        pump.Step();
    }
    pump.StepUntil([] { return SyncDataManager::ClientReady(); }, 200);
    platform::BackendClient::Install(nullptr);
    return done;
}

class KillAtAnyMomentTest : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        // A kill loses no written byte, flushed or not, so memory-backed files test the same and keep
        // the many flushes cheap; the test's own data folder stands in where there are none.
        char shm[] = "/dev/shm/wrenfall-kill-XXXXXX";
        folder = ::mkdtemp(shm) ? std::filesystem::path(shm) : DataDir();
        engine::DataFolder::SetPersistentDataPath(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        if (folder != DataDir()) std::filesystem::remove_all(folder, ignored);
        SyncFixture::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(KillAtAnyMomentTest, AfterKillsAtRandomMomentsTheBackendHoldsEveryCompletionAndExactlyTheCoinsGained) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Sign-in and a few dozen steps take some tens of milliseconds in memory; flushing to a disk
    // takes about ten times as long.
    const int scale = folder == DataDir() ? 10 : 1;
    std::uniform_int_distribution<int> killAfterMicroseconds(500 * scale, 40000 * scale);
    DropRun(); // the fixture's store and cache play no part; each run makes its own
    for (int kill = 0; kill < 36; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never returns into the test framework.
            try {
                PlayOneRun(folder, true);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
    }

    // The last restart sends what is still open and plays no further.
    const int done = PlayOneRun(folder, false);
    EXPECT_GT(done, 0) << "the schedule made no progress between kills";
    EXPECT_TRUE(SyncDataManager::ClientReady());

    platform::EmbeddedBackend backend(Settings(folder));
    bool created = false;
    const std::string player = backend.Store().Login("device id", "kill-test-device", false, created);
    const auto data = backend.Store().GetUserData(player, {}).data;
    ASSERT_TRUE(data.count("LEVEL_PROGRESS_COMPLETE") && data.count("LEVEL_PROGRESS_UNLOCK"));
    const std::string& complete = data.at("LEVEL_PROGRESS_COMPLETE");
    const std::string& unlock = data.at("LEVEL_PROGRESS_UNLOCK");
    ASSERT_EQ(complete.size(), 25u);
    ASSERT_EQ(unlock.size(), 25u);
    int coins = 0;
    for (int step = 0; step < done; ++step) coins += GainOf(step);
    EXPECT_EQ(backend.Store().GetCurrencies(player).at("CN"), coins) << done << " steps done";
    for (int step = 0; step < CompletableLevels; ++step) {
        SCOPED_TRACE("level " + std::to_string(step + 1));
        const char rating = static_cast<char>('0' + RatingOf(step));
        const auto at = static_cast<std::size_t>(step);
        if (step < done) {
            EXPECT_EQ(complete[at], rating);
            EXPECT_EQ(unlock[at + 1], '1');
        } else if (step > done) {
            EXPECT_EQ(complete[at], '0');
            EXPECT_EQ(unlock[at + 1], '0');
        } else {
            // The step under way when the last run died: its completion may have been queued before its coins.
            EXPECT_TRUE(complete[at] == '0' || complete[at] == rating);
        }
    }
}

} // namespace

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <string>

#include "StoreTestSupport.hpp"
#include "account/CurrencyManager.hpp"
#include "account/SyncDataManager.hpp"
#include "engine/World.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

namespace {

using Tallowick::Wrenfall::CurrencyManager;
using Tallowick::Wrenfall::SyncDataManager;
using namespace store_test;
using namespace sync_test;

constexpr std::int32_t StartingGems = 1000000;
// The shipped store's first entry.
constexpr int PackPrice = 20;
constexpr int PackCoins = 250;

// One run of the game on the on-disk backend: sign in, send what earlier runs
// left open, then (when playing) buy the first pack once a frame until killed
// or out of gems.
void BuyInOneRun(const std::filesystem::path& folder, bool play) {
    CacheManager::Unbind();
    engine::World world;
    support::FramePump pump(world);
    platform::EmbeddedBackend backend(EmbeddedSettings(folder, StartingGems));
    platform::BackendClient::Install(&backend);
    auto* store = world.CreateGameObject("ClientUserDataManager")->AddComponent<ClientUserDataManager>();
    engine::GameObject* gameManager = world.CreateGameObject("GameManager");
    gameManager->tag = "GameManager";
    gameManager->AddComponent<CurrencyManager>();
    SignInOnDevice(backend, store, pump);
    SyncDataManager::SyncAll();
    if (play) {
        const StorePanel panel = StorePanel::Open();
        while (panel.buy && !panel.Rejected()) {
            panel.Buy(0);
            pump.Step();
        }
    }
    pump.StepUntil([] { return SyncDataManager::ClientReady(); }, 500);
    platform::BackendClient::Install(nullptr);
}

// Microseconds a child takes to sign in and exit without buying: kills are spread
// past it, so a slow build (sanitizers, a loaded machine) still buys between them.
long SignInMicroseconds(const std::filesystem::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        try {
            BuyInOneRun(folder, false);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return 0;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

using PurchaseKillTest = OnDiskFixture;

TEST_F(PurchaseKillTest, AfterKillsAtRandomMomentsEveryPackPaidForIsGrantedOnce) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    DropRun(); // each run makes its own store and cache
    const long signIn = SignInMicroseconds(folder);
    std::uniform_int_distribution<long> killAfterMicroseconds(500L * KillTimeScale(),
                                                              std::max(40000L * KillTimeScale(), 3 * signIn));
    for (int kill = 0; kill < 36; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never returns into the test framework.
            try {
                BuyInOneRun(folder, true);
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

    // The last restart sends what is still open and buys nothing.
    BuyInOneRun(folder, false);
    EXPECT_TRUE(SyncDataManager::ClientReady());

    platform::EmbeddedBackend backend(EmbeddedSettings(folder, StartingGems));
    bool created = false;
    const std::string player = backend.Store().Login("device id", KillTestDevice, false, created);
    ASSERT_FALSE(created);
    const auto balances = backend.Store().GetCurrencies(player);
    const int spent = StartingGems - balances.at("GM");
    const int packs = spent / PackPrice;
    EXPECT_GT(packs, 0) << "no pack was bought between kills";
    EXPECT_EQ(spent, packs * PackPrice) << "gems spent in whole packs";
    EXPECT_EQ(balances.at("CN"), packs * PackCoins) << packs << " packs paid for";
}

} // namespace

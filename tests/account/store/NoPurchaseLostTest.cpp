/*
 * Plays a purchase and a loadout change in one run, cuts that run off at a chosen point, and
 * checks that a second run finishes both exactly once. The backend keeps its state across the two
 * runs, while the client starts again from what its cache journalled. The parameter picks how far
 * the purchase got before the cut. The pending count is checked on both sides of the restart, then
 * SyncAll resends and the balances are compared.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "StoreTestSupport.hpp"
#include "account/CurrencyManager.hpp"
#include "account/SyncDataManager.hpp"

namespace {

using Tallowick::Wrenfall::CurrencyManager;
using Tallowick::Wrenfall::SyncDataManager;
using namespace store_test;
using namespace sync_test;

// How the first run's purchase was lost: never reached the backend (offline),
// charged with the answer lost when the run died, or charged and confirmed
// with the grant's answer lost.
enum class Lost { BeforeTheBackend, AfterTheBackendApplied, BetweenChargeAndGrant };
// The result also becomes the suffix of the test name, where GoogleTest accepts only letters,
// digits and underscores and needs every name to differ.
const char* NameOf(Lost lost) {
    switch (lost) {
        case Lost::BeforeTheBackend:
            return "BeforeTheBackend";
        case Lost::AfterTheBackendApplied:
            return "AfterTheBackendApplied";
        case Lost::BetweenChargeAndGrant:
            return "BetweenChargeAndGrant";
    }
    return "";
}
void PrintTo(Lost lost, std::ostream* os) { *os << NameOf(lost); }

// The second pair, 07_11, holds the two values the test passes to SetSecondLoadoutSetData.
const std::string weaponCode = "03_14_07_11_03_14_03_14>1";

class NoPurchaseLostTest : public SyncFixture, public ::testing::WithParamInterface<Lost> {
protected:
    void SignIn() {
        engine::GameObject* gameManager = Create("GameManager");
        gameManager->tag = "GameManager";
        gameManager->AddComponent<CurrencyManager>();
        store->SetPlayerBackendEntity(playerId, "title_player_account");
        ASSERT_TRUE(
            Pump().StepUntil([] { return SyncDataManager::ServerReady() && CacheManager::IsInitialised(); }, 50));
    }
    // Held ids carry no name, so each is matched against the recorded calls; 0 means no held call
    // has that name.
    int HeldCallOf(const std::string& name) {
        for (int id : backend.HeldCallIds()) {
            for (const auto& call : backend.Calls()) {
                if (call.id == id && call.name == name) return id;
            }
        }
        return 0;
    }
};

TEST_P(NoPurchaseLostTest, AQueuedPurchaseAndLoadoutCodeWriteLandOnceInTheNextRun) {
    backend.SetBalance("GM", 100);
    SignIn();
    const StorePanel panel = StorePanel::Open();
    ASSERT_TRUE(panel.buy);
    if (GetParam() == Lost::BeforeTheBackend) {
        // The loadout code and the charge travel in separate backend calls, so both must fail for
        // the run to count as offline.
        for (const char* call : {"UpdateUserData", "SubtractUserVirtualCurrency"}) {
            backend.FailCall(call, {platform::BackendErrorCode::StoreUnavailable, "offline"});
        }
    } else {
        backend.SetHolding(true);
    }
    panel.Buy(1); // 1000 coins for 70 gems
    store->SetSecondLoadoutSetData("07", "11");
    if (GetParam() == Lost::BetweenChargeAndGrant) {
        // Releasing the charge's answer alone lets the client go on to the grant, whose own answer
        // is then held.
        ASSERT_TRUE(backend.Release(HeldCallOf("SubtractUserVirtualCurrency")));
        Step();
        ASSERT_EQ(CurrencyCalls(backend).size(), 2u) << "the grant went out";
    }
    Step(3);
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 2) << "a charge or its grant, and the code";

    // Failures and holding are lifted only after the first run is gone, so none of its calls can
    // complete late and settle the journal.
    DropRun();
    backend.SetHolding(false);
    backend.ClearFailures();
    StartRun();
    SignIn();
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2) << "the earlier run's writes are pending again";
    SyncDataManager::SyncAll();
    ASSERT_TRUE(Pump().StepUntil([] { return SyncDataManager::ClientReady(); }, 50));

    // 100 - 70 = 30 in all three cases: a charge the backend had already applied must not be taken
    // again when it is resent.
    EXPECT_EQ(backend.Balance("GM"), 30) << "charged once";
    EXPECT_EQ(backend.Balance("CN"), 1000) << "granted once";
    EXPECT_EQ(store->ClientGemCounts, 30);
    EXPECT_EQ(store->ClientCoinCounts, 1000);
    EXPECT_EQ(backend.UserData().at(ClientUserDataManager::EquippedItemsKey), weaponCode);
    EXPECT_EQ(store->LoadoutString, weaponCode);
}

INSTANTIATE_TEST_SUITE_P(Lost, NoPurchaseLostTest,
                         ::testing::Values(Lost::BeforeTheBackend, Lost::AfterTheBackendApplied,
                                           Lost::BetweenChargeAndGrant),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

} // namespace

/*
 * Checks how idle income builds up in the client and reaches the backend. The fixture puts a level
 * 3 player and a CurrencyManager on one GameManager object, and each simulated payment adds its
 * share to what is still unsent. Once the player record is loaded, whole coins go out as an Add of
 * CN and the fraction stays behind. CoinAdds reads the amounts back from the calls the backend
 * recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StoreTestSupport.hpp"
#include "account/CurrencyManager.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "core/progress/LevelSystem.hpp"

namespace {

using Tallowick::Wrenfall::CurrencyManager;
using namespace store_test;
using sync_test::CacheManager;

class IdleIncomeTest : public sync_test::SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        // A loader that has loaded nothing reports the menu, where idle income runs.
        Create("LevelLoader")->AddComponent<Tallowick::Wrenfall::LevelLoader>();
        engine::GameObject* gameManager = Create("GameManager");
        gameManager->tag = "GameManager";
        player = gameManager->AddComponent<Tallowick::Wrenfall::LevelSystem>();
        player->_level = 3;
        currency = gameManager->AddComponent<CurrencyManager>();
        Step();
    }
    // One frame that completes the minute towards the next payment.
    void Payment() {
        // Putting the timer at its threshold makes the very next frame pay, without stepping
        // through the whole interval.
        currency->_timeSinceCoinReset = currency->receiveCoinsEvery;
        Step();
    }
    std::vector<int> CoinAdds() const {
        std::vector<int> amounts;
        for (const CurrencyCall& call : CurrencyCalls(backend)) {
            if (call.kind == "Add" && call.code == "CN") amounts.push_back(call.amount);
        }
        return amounts;
    }

    Tallowick::Wrenfall::LevelSystem* player = nullptr;
    CurrencyManager* currency = nullptr;
};

TEST_F(IdleIncomeTest, WholeIdleCoinsGoToTheBackendAndTheFractionWaitsForTheNextPayment) {
    RecordLoaded();
    Payment(); // level 3: half a coin
    EXPECT_FLOAT_EQ(currency->GetCoins(), 0.5f);
    EXPECT_TRUE(CoinAdds().empty()) << "no whole coin yet";
    Payment();
    EXPECT_EQ(CoinAdds(), std::vector<int>{1});

    player->_level = 9; // a coin and a half a payment
    // The first of these payments brings 1.5, sends 1 and keeps 0.5; the second reaches 0.5 + 1.5
    // = 2 and sends it all, so nothing is left over.
    Payment();
    Payment();
    EXPECT_EQ(CoinAdds(), (std::vector<int>{1, 1, 2}));
    EXPECT_FLOAT_EQ(currency->_idleCoinsUnsent, 0.0f);
    Step(2);
    EXPECT_EQ(backend.Balance("CN"), 4);
    EXPECT_EQ(store->ClientCoinCounts, 4);
    EXPECT_FLOAT_EQ(currency->GetCoins(), 4.0f) << "the confirmed balance holds the idle coins";
}

TEST_F(IdleIncomeTest, IdleCoinsWaitForTheRecordAndAreJournalledWhenSent) {
    Payment();
    Payment();
    Payment();
    EXPECT_TRUE(CoinAdds().empty()) << "no player record yet";
    RecordLoaded();
    backend.SetHolding(true);
    // Three payments of 0.5 left 1.5 waiting, so this fourth one makes 2.0, sent as a single Add
    // of 2.
    Payment();
    EXPECT_EQ(CoinAdds(), std::vector<int>{2});
    EXPECT_FLOAT_EQ(currency->_idleCoinsUnsent, 0.0f);
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 1) << "a counted change, open until confirmed";
}

} // namespace

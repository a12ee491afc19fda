/*
 * Drives the shipped store panel as a player would and checks what it shows, what it refuses and
 * which currency calls reach the backend. A purchase runs in two stages: a confirmed press sends
 * the gem charge, and the coin grant follows only after that charge is answered. The fixture
 * builds the panel beside a CurrencyManager, and SignedIn gives client and backend the same
 * balances. Holding the backend's answers lets a test look at the state between the two stages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoreTestSupport.hpp"
#include "account/CurrencyManager.hpp"
#include "account/SyncDataManager.hpp"

namespace {

using Tallowick::Wrenfall::CurrencyManager;
using Tallowick::Wrenfall::SyncDataManager;
using namespace store_test;
using sync_test::CacheManager;
using Category = StoreItem::Category;

// The position in the table below is also the entry number given to Select and Buy, so Buy(1) is
// 1000 coins for 70 gems.
struct Pack {
    int coins;
    int gems;
};
// What the shipped store sells, in its order: one coin pack per pack category, priced in gems.
const Pack shippedPacks[] = {{250, 20},    {1000, 70},    {2500, 160},   {5500, 320},
                             {13750, 750}, {27500, 1400}, {60000, 2800}, {300000, 12000}};

class StoreTest : public sync_test::SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        gameManager = Create("GameManager");
        gameManager->tag = "GameManager";
        gameManager->AddComponent<CurrencyManager>();
        panel = StorePanel::Open();
        ASSERT_TRUE(panel.manager && panel.buy) << "the store panel template";
        // A fatal failure here skips the test body, which lets the tests index the entries without
        // checking the count again.
        ASSERT_EQ(panel.entries.size(), std::size(shippedPacks));
    }

    // A signed-in player with these balances, in the record and on the backend.
    void SignedIn(int gems, int coins = 0) {
        RecordLoaded();
        backend.SetBalance("GM", gems);
        backend.SetBalance("CN", coins);
        // Client and backend start from the same numbers, so a later difference can come only from
        // the purchase under test.
        store->ClientGemCounts = gems;
        store->ClientCoinCounts = coins;
        Step();
    }

    std::vector<CurrencyCall> Calls() const { return CurrencyCalls(backend); }

    // Kept so that a test can destroy the object, and the CurrencyManager with it, while the panel
    // stays open.
    engine::GameObject* gameManager = nullptr;
    StorePanel panel;
};

TEST_F(StoreTest, TheShippedPanelSellsOneCoinPackPerPackCategoryPricedInGems) {
    for (const engine::LogLine& line : Log().Lines()) {
        // The fixture's level list has no level loader to fill it from; that is not the panel's.
        if (line.text.find("Error Caching Level Progress...") != std::string::npos) continue;
        EXPECT_EQ(line.severity, engine::LogSeverity::Information) << "building the panel: " << line.text;
    }
    for (std::size_t i = 0; i < std::size(shippedPacks); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const StoreButton& button = *panel.entries[i];
        // A button refers to its item by index into the manager's list, so this also checks that
        // each entry points at the right pack.
        const StoreItem& item = *panel.manager->items.at(button.itemIDInt);
        const std::string coins = std::to_string(shippedPacks[i].coins);
        // The pack categories run without a gap from 5 for 250 coins to 12 for 300000 coins, in
        // the order of the table.
        EXPECT_EQ(static_cast<int>(item.itemCategory), 5 + static_cast<int>(i));
        EXPECT_TRUE(item.productIsCurrency);
        EXPECT_TRUE(item.itemPriceIsInGems);
        EXPECT_EQ(item.productCoinsValue, shippedPacks[i].coins);
        EXPECT_EQ(item.productGemsValue, 0);
        EXPECT_EQ(item.itemPrice, shippedPacks[i].gems);
        EXPECT_EQ(button.itemNameTxt->text, coins + " Coins");
        EXPECT_EQ(button.itemCategoryTxt->text, " " + coins) << "the category's own text, leading blank and all";
        EXPECT_EQ(button.itemPriceTxt->text, std::to_string(shippedPacks[i].gems));
    }
}

TEST_F(StoreTest, CategoriesShowTheirDescriptionsAndAValueOutsideShowsItsNumber) {
    // The last case, 13, is one past the highest pack category, so it has no description and falls
    // back to its number.
    const std::pair<Category, const char*> cases[] = {
        {Category::FaceClothing, "Face Clothing"},
        {Category::HeadClothing, "Head Clothing"},
        {Category::Costume, "Costume"},
        {Category::GunMod, "Gun Mod"},
        {Category::GunTexture, "Gun Texture"},
        {Category::TwoHunFiftyCoins, " 250"},
        {Category::ThousandCoins, " 1000"},
        {Category::TwoThousandFiveHunCoins, " 2500"},
        {Category::FiveThousandFiveHunCoins, " 5500"},
        {Category::ThirteenThousandCoins, " 13750"},
        {Category::TwentySevenThousandCoins, " 27500"},
        {Category::SixtyThousandCoins, " 60000"},
        {Category::ThreeHunThousandCoins, " 300000"},
        {static_cast<Category>(13), "13"},
    };
    for (const auto& [category, text] : cases) EXPECT_EQ(StoreButton::GetDescriptionFromEnum(category), text);
}

TEST_F(StoreTest, APackChargesItsGemsAndGrantsItsCoinsOnlyOnceTheChargeIsConfirmed) {
    // Starting with 5 coins shows that the grant adds to the balance and does not replace it: 5 +
    // 1000 = 1005.
    SignedIn(100, 5);
    EXPECT_EQ(panel.GemLabel(), "100");
    EXPECT_EQ(panel.CoinLabel(), "5");
    // With answers held, the charge is recorded but stays unconfirmed, which is the moment when no
    // grant may go out yet.
    backend.SetHolding(true);
    panel.Select(1);
    panel.PressBuy();
    ASSERT_TRUE(panel.Confirming());
    EXPECT_EQ(panel.buy->confirmationText->text, "Are you shurree you want 1000 Coins?");
    panel.buy->PressedYes();
    EXPECT_FALSE(panel.Confirming());
    ASSERT_EQ(Calls().size(), 1u);
    // The id is taken from the call itself because the grant must carry the same id with -CN
    // appended, tying it to this one charge.
    const std::string charge = Calls()[0].requestId;
    EXPECT_EQ(Calls()[0], (CurrencyCall{"Subtract", "GM", 70, charge}));
    Step(3);
    EXPECT_EQ(Calls().size(), 1u) << "no coins before the charge is confirmed";

    backend.SetHolding(false);
    backend.ReleaseAll();
    Step(3);
    EXPECT_EQ(Calls(), (std::vector<CurrencyCall>{{"Subtract", "GM", 70, charge}, {"Add", "CN", 1000, charge + "-CN"}}))
        << "the grant is the pack's coins and no gems";
    EXPECT_EQ(backend.Balance("GM"), 30);
    EXPECT_EQ(backend.Balance("CN"), 1005);
    EXPECT_EQ(panel.GemLabel(), "30") << "the labels follow the answers";
    EXPECT_EQ(panel.CoinLabel(), "1005");
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
}

TEST_F(StoreTest, APriceEqualToTheBalanceIsChargedAndOneBelowIsRefusedUncharged) {
    // Exactly the price of entry 1, so the first purchase succeeds and leaves 0 gems for the
    // second attempt.
    SignedIn(70);
    panel.Buy(1);
    EXPECT_EQ(Calls().size(), 1u);
    Step(3);
    EXPECT_EQ(backend.Balance("GM"), 0);

    // Entry 1 is still selected, so this press asks for the same pack again with nothing left to
    // pay for it.
    panel.PressBuy();
    EXPECT_FALSE(panel.Confirming());
    EXPECT_TRUE(panel.Rejected());
    EXPECT_EQ(panel.RejectionText(), PurchaseButton::CannotPayText);
    // Pressing yes after a refusal must do nothing, even though no confirmation was shown; the
    // call count below proves it.
    panel.buy->PressedYes();
    Step(3);
    EXPECT_EQ(Calls().size(), 2u) << "the one charge and its grant";
    EXPECT_EQ(backend.Balance("CN"), 1000);
}

TEST_F(StoreTest, NothingSelectedIsRefusedAndAPanelWithoutAGameManagerOnlyLogs) {
    SignedIn(100);
    panel.manager->ResetSelectedItemID();
    panel.PressBuy();
    EXPECT_TRUE(panel.Rejected());
    EXPECT_EQ(panel.RejectionText(), "You have not selected an item to purchase.");
    panel.buy->PressedYes();

    // The panel from the first refusal has to be hidden first, or the check that the second press
    // shows no rejection would fail on the old one.
    panel.buy->HideRejectedPanel();
    // Destroyed immediately, so the CurrencyManager is already gone when the buy button is pressed
    // in the same frame.
    engine::Object::DestroyImmediate(gameManager);
    panel.Select(0);
    panel.PressBuy();
    EXPECT_TRUE(
        Log().Contains("StoreItemsManager or CurrencyManager not attached to the Purchase button in the inspector"));
    EXPECT_FALSE(panel.Confirming());
    EXPECT_FALSE(panel.Rejected());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(StoreTest, WithoutASignedInRecordTheLabelsKeepTheirTextsAndNothingIsBought) {
    // SignedIn is deliberately not called here, so the labels still show the dash they had when
    // the panel opened.
    EXPECT_EQ(panel.GemLabel(), "-");
    EXPECT_EQ(panel.CoinLabel(), "-");
    EXPECT_TRUE(Log().Contains("No signed-in player record"));
    panel.Buy(0);
    Step();
    EXPECT_EQ(panel.GemLabel(), "-");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(StoreTest, AnEntryThatIsNotACurrencyPackIsRefusedUncharged) {
    // 500 gems cover both the 40 of the hat and the 20 of the copied pack, so neither refusal can
    // be for lack of money.
    SignedIn(500);
    auto hat = std::make_shared<StoreItem>();
    hat->itemName = "Top Hat";
    hat->itemCategory = Category::HeadClothing;
    hat->itemPrice = 40;
    hat->itemPriceIsInGems = true;
    // A copy of the first pack, so setting its coins to 0 leaves the shipped entry as it was; it
    // is still a currency item but would grant nothing.
    auto empty = std::make_shared<StoreItem>(*panel.manager->items[0]);
    empty->productCoinsValue = 0;
    for (const auto& item : {hat, empty}) {
        SCOPED_TRACE(item->itemName);
        panel.manager->items.push_back(item);
        // Neither item has a button of its own, so it is selected by its index, the last one in
        // the list.
        panel.manager->SetSelectedItemID(static_cast<int>(panel.manager->items.size()) - 1);
        panel.PressBuy();
        EXPECT_FALSE(panel.Confirming());
        EXPECT_TRUE(panel.Rejected());
        EXPECT_EQ(panel.RejectionText(), PurchaseButton::NotForSaleText);
        panel.buy->PressedYes();
        Step(2);
        EXPECT_TRUE(Calls().empty());
    }
}

TEST_F(StoreTest, ARefusedChargeGrantsNothing) {
    SignedIn(100);
    // The player holds 100 gems and the pack costs 20, so the client lets the purchase through and
    // the refusal comes from the backend.
    backend.FailCall("SubtractUserVirtualCurrency", {platform::BackendErrorCode::InsufficientFunds, "no funds"});
    panel.Buy(0);
    Step(3);
    EXPECT_EQ(Calls().size(), 1u) << "the charge alone";
    EXPECT_EQ(backend.Balance("CN"), 0);
    // Unlike a call that failed because the store was unavailable, a refused charge is final and
    // is not kept for resending.
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0) << "a refusal leaves the journal";
    EXPECT_TRUE(panel.Rejected());
    EXPECT_EQ(panel.RejectionText(), PurchaseButton::RefusedText);
}

TEST_F(StoreTest, TwoQuickConfirmsWithMoneyForOneBuyOnce) {
    SignedIn(20);
    backend.SetHolding(true);
    panel.Buy(0);
    // The confirmation pressed twice, and a second round before the first charge's answer.
    panel.buy->PressedYes();
    // The first charge is still unanswered, yet its 20 gems already count as spent, so this round
    // is refused on the client and sends no second charge.
    panel.Buy(0);
    EXPECT_TRUE(panel.Rejected());
    EXPECT_EQ(panel.RejectionText(), PurchaseButton::CannotPayText);
    ASSERT_EQ(Calls().size(), 1u);

    backend.SetHolding(false);
    backend.ReleaseAll();
    Step(3);
    EXPECT_EQ(backend.Balance("GM"), 0);
    EXPECT_EQ(backend.Balance("CN"), 250);
    // One charge and its grant: 20 - 20 = 0 gems and 250 coins, however often yes was pressed.
    EXPECT_EQ(Calls().size(), 2u);
}

} // namespace

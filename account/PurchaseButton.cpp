/*
 * Runs a purchase in two steps over one copied store entry: OnPointerUp copies and checks it, then
 * PressedYes checks it again and sends the charge. The charge goes through the player record, not
 * the currency manager, and its answer comes back later through OnChargeAnswered. Every refusal
 * that the player sees goes through Reject, while missing objects or records are only logged or
 * passed over.
 */
#include "account/PurchaseButton.hpp"

#include "account/ClientUserDataManager.hpp"
#include "account/CurrencyManager.hpp"
#include "account/StoreItemsManager.hpp"
#include "account/SyncData.hpp"
#include "account/SyncDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PurchaseButton>("PurchaseButton")
                              .Field("currencyManager", &PurchaseButton::currencyManager)
                              .Field("confirmationPanel", &PurchaseButton::confirmationPanel)
                              .Field("rejectedPanel", &PurchaseButton::rejectedPanel)
                              .Field("confirmationText", &PurchaseButton::confirmationText)
                              .Field("rejectionText", &PurchaseButton::rejectionText);

// Needs both the record and its loaded inventory. Each caller stops on null, before anything has
// been charged.
ClientUserDataManager* SignedInRecord() {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (record && record->isUserInventoryReady) return record;
    engine::Debug::Log("No signed-in player record; nothing can be bought.");
    return nullptr;
}

void SetPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Zero is allowed here because a pack may grant only coins or only gems; CopiedEntryIsPack
// separately demands that one of them is above zero.
bool IsGrantable(std::int32_t amount) { return amount >= 0 && amount <= SyncData::VALUE::MAX_CURRENCY_CHANGE; }
} // namespace

void PurchaseButton::Awake() {
    _storeItemsManager = GetComponentInParent<StoreItemsManager>(true);
    RegisterOperation("PressedYes", [this] { PressedYes(); });
    RegisterOperation("PressedNo", [this] { PressedNo(); });
    RegisterOperation("HideRejectedPanel", [this] { HideRejectedPanel(); });
}

CurrencyManager* PurchaseButton::FindCurrencyManager() const {
    // An authored reference wins; otherwise the tagged object is searched for on each call and the
    // result is not kept.
    if (currencyManager) return currencyManager.Get();
    engine::GameObject* gameManager = engine::GameObject::FindWithTag("GameManager");
    return gameManager ? gameManager->GetComponent<CurrencyManager>() : nullptr;
}

void PurchaseButton::OnPointerUp(engine::PointerEventData&) {
    StoreItemsManager* store = _storeItemsManager.Get();
    // -1 is the store's number for no selection. A missing store skips this test and is reported
    // by the next one.
    if (store && store->GetSelectedItemID() == -1) {
        Reject(NothingSelectedText);
        return;
    }
    // The currency manager is tested only for presence; its balance plays no part in the purchase.
    if (!store || !FindCurrencyManager()) {
        engine::Debug::Log("StoreItemsManager or CurrencyManager not attached to the Purchase button in the inspector");
        return;
    }
    const StoreItem* item = store->ItemAt(store->GetSelectedItemID());
    // A selection without an entry stops here, leaving the entry copied by an earlier press in
    // place.
    if (!item) return;
    if (confirmationText) confirmationText->SetText("Are you shurree you want " + item->itemName + "?");
    // PressedYes works from this copy, so changing the selection while the confirmation is open
    // does not change what is bought or its price.
    _selectedItemID = store->GetSelectedItemID();
    _priceInGems = item->itemPriceIsInGems;
    _productIsCurrency = item->productIsCurrency;
    _selectedItemPrice = item->itemPrice;
    _productCoinsValue = item->productCoinsValue;
    _productGemsValue = item->productGemsValue;

    if (!CopiedEntryIsPack()) {
        Reject(NotForSaleText);
        return;
    }
    const ClientUserDataManager* record = SignedInRecord();
    if (!record) return;
    if (CanPay(*record))
        SetPanel(confirmationPanel, true);
    else
        Reject(CannotPayText);
}

void PurchaseButton::PressedYes() {
    SetPanel(confirmationPanel, false);
    // Still -1 if no press has copied an entry yet.
    if (_selectedItemID < 0) {
        Reject(NothingSelectedText);
        return;
    }
    if (!CopiedEntryIsPack()) {
        Reject(NotForSaleText);
        return;
    }
    const ClientUserDataManager* record = SignedInRecord();
    if (!record) return;
    // Checked again because the balance or the open charges may have changed while the
    // confirmation was open.
    if (!CanPay(*record)) {
        Reject(CannotPayText);
        return;
    }
    AddPurchasedCurrency(_productCoinsValue, _productGemsValue);
    if (StoreItemsManager* store = _storeItemsManager.Get()) store->UpdateCurrencyUI();
}

void PurchaseButton::PressedNo() { SetPanel(confirmationPanel, false); }

void PurchaseButton::HideRejectedPanel() { SetPanel(rejectedPanel, false); }

void PurchaseButton::AddPurchasedCurrency(std::int32_t m_coins, std::int32_t m_gems) {
    ClientUserDataManager* record = SignedInRecord();
    if (!record) return;
    // The button may be destroyed before the answer arrives. The grant travels with the charge, so
    // only the screen refresh and the refusal message are lost then.
    auto answered = [self = engine::Ref<PurchaseButton>(this)](bool confirmed) {
        if (PurchaseButton* button = self.Get()) button->OnChargeAnswered(confirmed);
    };
    const CacheManager::Grant grant{m_coins, m_gems};
    // The price is negated to make it a charge. CopiedEntryIsPack must have passed first, as in
    // PressedYes: it keeps the price between 1 and the largest allowed change.
    if (_priceInGems)
        record->ModifyPlayerGemCountByValue(-_selectedItemPrice, answered, grant);
    else
        record->ModifyPlayerCoinCountByValue(-_selectedItemPrice, answered, grant);
}

bool PurchaseButton::CopiedEntryIsPack() const {
    // A price of 100 for 500 coins and 0 gems passes; the same price for 0 and 0 does not, nor
    // does any negative amount.
    return _productIsCurrency && _selectedItemPrice > 0 && _selectedItemPrice <= SyncData::VALUE::MAX_CURRENCY_CHANGE &&
           IsGrantable(_productCoinsValue) && IsGrantable(_productGemsValue) &&
           (_productCoinsValue > 0 || _productGemsValue > 0);
}

bool PurchaseButton::CanPay(const ClientUserDataManager& record) const {
    const char* code = _priceInGems ? SyncData::KEY::PLAYER_CURRENCY_GEM : SyncData::KEY::PLAYER_CURRENCY_COIN;
    const std::int64_t balance = _priceInGems ? record.ClientGemCounts : record.ClientCoinCounts;
    // With a balance of 100, open charges of 60 and a price of 50, only 40 is left and the
    // purchase is refused. A price of exactly 40 would pass.
    return balance - SyncDataManager::OpenSpending(code) >= _selectedItemPrice;
}

void PurchaseButton::Reject(const char* text) {
    if (rejectionText) rejectionText->SetText(text);
    SetPanel(rejectedPanel, true);
}

void PurchaseButton::OnChargeAnswered(bool confirmed) {
    // Refreshed for either answer; PressedYes has already done so once, right after sending the
    // charge.
    if (StoreItemsManager* store = _storeItemsManager.Get()) store->UpdateCurrencyUI();
    if (!confirmed) Reject(RefusedText);
}

} // namespace Tallowick::Wrenfall

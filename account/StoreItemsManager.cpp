/*
 * Keeps the store's entry list and selection, and redraws the balance labels when the player's
 * record changes. Update compares the record with the pair last shown and calls UpdateCurrencyUI
 * only on a difference. The record is looked up anew on each use, so it may appear after the panel
 * does.
 */
#include "account/StoreItemsManager.hpp"

#include <string>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<StoreItemsManager>("StoreItemsManager")
                              .Field("coinTxt", &StoreItemsManager::coinTxt)
                              .Field("gemTxt", &StoreItemsManager::gemTxt)
                              .Field("items", &StoreItemsManager::items);

// The record once its balances have arrived; null before sign-in.
const ClientUserDataManager* SignedInRecord() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    return record && record->isUserInventoryReady ? record : nullptr;
}
} // namespace

const StoreItem* StoreItemsManager::ItemAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        engine::Debug::LogError("The store has no entry " + std::to_string(index) + " (it has " +
                                std::to_string(items.size()) + ")");
        return nullptr;
    }
    // The entry stays owned by the list; the plain pointer is good only while the list holds it.
    // An index in range can still lead to an empty slot, which is logged apart from a bad index.
    const StoreItem* item = items[static_cast<std::size_t>(index)].get();
    if (!item) engine::Debug::LogError("Store entry " + std::to_string(index) + " was not loaded");
    return item;
}

void StoreItemsManager::Awake() {
    RegisterOperation("ResetSelectedItemID", [this] { ResetSelectedItemID(); });
    RegisterOperation("UpdateCurrencyUI", [this] { UpdateCurrencyUI(); });
    // Fills the labels at once if the balances are already there; otherwise Update does it when
    // they arrive.
    UpdateCurrencyUI();
}

void StoreItemsManager::Update() {
    const ClientUserDataManager* record = SignedInRecord();
    // Returns silently, because UpdateCurrencyUI would write its log line on every update while
    // waiting.
    if (!record) return;
    // An empty optional differs from every pair, so the first ready record is drawn even when both
    // balances are 0.
    if (shownBalances_ != std::make_pair(record->ClientCoinCounts, record->ClientGemCounts)) UpdateCurrencyUI();
}

void StoreItemsManager::UpdateCurrencyUI() {
    const ClientUserDataManager* record = SignedInRecord();
    if (!record) {
        engine::Debug::Log("No signed-in player record; the store balances keep their texts.");
        return;
    }
    if (coinTxt) coinTxt->SetText(std::to_string(record->ClientCoinCounts));
    if (gemTxt) gemTxt->SetText(std::to_string(record->ClientGemCounts));
    // Stored even if a label is unset; otherwise Update would find a difference and redraw every
    // time.
    shownBalances_ = std::make_pair(record->ClientCoinCounts, record->ClientGemCounts);
}

void StoreItemsManager::ResetSelectedItemID() { _selectedItemID = -1; }

} // namespace Tallowick::Wrenfall

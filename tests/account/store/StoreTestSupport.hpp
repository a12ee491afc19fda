#pragma once
// Shared by the store tests: the shipped store panel (template and coin packs
// from the game's content folder) in a world with a record store on a
// TestBackend, and the presses a player makes on it.

#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "../sync/SyncTestSupport.hpp"
#include "account/PurchaseButton.hpp"
#include "account/StoreButton.hpp"
#include "account/StoreItemsManager.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace store_test {

using Tallowick::Wrenfall::PurchaseButton;
using Tallowick::Wrenfall::StoreButton;
using Tallowick::Wrenfall::StoreItem;
using Tallowick::Wrenfall::StoreItemsManager;

// The shipped store panel with its parts, built in the current world.
struct StorePanel {
    engine::GameObject* root = nullptr;
    StoreItemsManager* manager = nullptr;
    PurchaseButton* buy = nullptr;
    std::vector<StoreButton*> entries;

    static StorePanel Open() {
        engine::DataFolder::SetContentPath(WRENFALL_SOURCE_CONTENT_DIR);
        StorePanel panel;
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>("templates/account/StorePanel");
        panel.root = tmpl ? engine::Instantiate(tmpl) : nullptr;
        if (!panel.root) return panel;
        panel.manager = panel.root->GetComponent<StoreItemsManager>();
        panel.entries = panel.root->GetComponentsInChildren<StoreButton>(true);
        auto buttons = panel.root->GetComponentsInChildren<PurchaseButton>(true);
        panel.buy = buttons.empty() ? nullptr : buttons.front();
        return panel;
    }

    void Select(std::size_t entry) const {
        engine::PointerEventData data;
        entries.at(entry)->OnPointerUp(data);
    }
    void PressBuy() const {
        engine::PointerEventData data;
        buy->OnPointerUp(data);
    }
    // Select, buy, yes.
    void Buy(std::size_t entry) const {
        Select(entry);
        PressBuy();
        buy->PressedYes();
    }
    bool Confirming() const { return buy->confirmationPanel->IsActiveSelf(); }
    bool Rejected() const { return buy->rejectedPanel->IsActiveSelf(); }
    std::string RejectionText() const { return buy->rejectionText->text; }
    std::string CoinLabel() const { return manager->coinTxt->text; }
    std::string GemLabel() const { return manager->gemTxt->text; }
};

// The currency calls the backend saw, as ("Add"/"Subtract", code, amount, request id).
struct CurrencyCall {
    std::string kind;
    std::string code;
    int amount = 0;
    std::string requestId;
    friend bool operator==(const CurrencyCall&, const CurrencyCall&) = default;
};

inline std::vector<CurrencyCall> CurrencyCalls(const platform::TestBackend& backend) {
    std::vector<CurrencyCall> calls;
    for (const auto& call : backend.Calls()) {
        if (call.name == "AddUserVirtualCurrency") {
            const auto& r = std::any_cast<const platform::AddUserVirtualCurrencyRequest&>(call.request);
            calls.push_back({"Add", r.virtualCurrency, r.amount, r.requestId});
        } else if (call.name == "SubtractUserVirtualCurrency") {
            const auto& r = std::any_cast<const platform::SubtractUserVirtualCurrencyRequest&>(call.request);
            calls.push_back({"Subtract", r.virtualCurrency, r.amount, r.requestId});
        }
    }
    return calls;
}

inline void PrintTo(const CurrencyCall& c, std::ostream* os) {
    *os << c.kind << " " << c.amount << " " << c.code << " (" << c.requestId << ")";
}

} // namespace store_test

#pragma once
// The store's buy button. A press copies the selected entry and asks for
// confirmation when the player can pay; the confirmation charges the price
// through the player record's journal, carrying the pack's coins and gems,
// which the journal grants only once the backend has confirmed the charge
// (in this run or on a later start's replay). A refused charge grants
// nothing. Entries that are not currency packs are refused uncharged. Money
// an open charge may still take counts as spent, so two quick confirms with
// money for one buy once.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class ClientUserDataManager;
class CurrencyManager;
class StoreItemsManager;

class PurchaseButton : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    static constexpr const char* NothingSelectedText = "You have not selected an item to purchase.";
    static constexpr const char* NotForSaleText = "This item cannot be bought here yet; nothing was charged.";
    static constexpr const char* RefusedText = "The purchase was refused; nothing was charged.";
    static constexpr const char* CannotPayText = "You do not have enough to buy this.";

    // The running game's currency manager; when not authored, the one on the game manager's object.
    engine::Ref<CurrencyManager> currencyManager;
    engine::Ref<StoreItemsManager> _storeItemsManager;
    engine::Ref<engine::GameObject> confirmationPanel;
    engine::Ref<engine::GameObject> rejectedPanel;
    engine::Ref<engine::Text> confirmationText;
    engine::Ref<engine::Text> rejectionText;
    // The entry copied at the last press; -1 before any.
    std::int32_t _selectedItemID = -1;
    bool _priceInGems = false;
    bool _productIsCurrency = false;
    std::int32_t _selectedItemPrice = 0;
    std::int32_t _productCoinsValue = 0;
    std::int32_t _productGemsValue = 0;

    void Awake() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Bound to the confirmation panel's buttons.
    void PressedYes();
    void PressedNo();
    // Bound to the rejection panel's button.
    void HideRejectedPanel();
    // Charges the copied price carrying these coins and gems as its grant.
    void AddPurchasedCurrency(std::int32_t m_coins, std::int32_t m_gems);

private:
    CurrencyManager* FindCurrencyManager() const;
    // A currency pack that grants something for a price above nothing.
    bool CopiedEntryIsPack() const;
    // The confirmed balance in the price's currency, less what open charges may still take, covers the price.
    bool CanPay(const ClientUserDataManager& record) const;
    void Reject(const char* text);
    void OnChargeAnswered(bool confirmed);
};

} // namespace Tallowick::Wrenfall

/*
 * Fills one button from the store panel above it and reports clicks back to that panel. Awake has
 * to find the panel before SetButton can ask it for the entry at itemIDInt. The button keeps no
 * copy of the entry, so a later change shows only when SetButton runs again.
 */
#include "account/StoreButton.hpp"

#include "account/StoreItemsManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<StoreButton>("StoreButton")
                              .Field("itemNameTxt", &StoreButton::itemNameTxt)
                              .Field("itemCategoryTxt", &StoreButton::itemCategoryTxt)
                              .Field("itemPriceTxt", &StoreButton::itemPriceTxt)
                              .Field("itemImage", &StoreButton::itemImage)
                              .Field("itemIDInt", &StoreButton::itemIDInt);
} // namespace

void StoreButton::Awake() {
    storeItemsManager = GetComponentInParent<StoreItemsManager>(true);
    SetButton();
}

void StoreButton::SetButton() {
    if (!storeItemsManager) {
        engine::Debug::LogError("StoreButton \"" + gameObject->name + "\" lies under no store panel");
        return;
    }
    const StoreItem* item = storeItemsManager->ItemAt(itemIDInt);
    // ItemAt has already logged the reason; the labels and picture stay as they were.
    if (!item) return;
    if (itemNameTxt) itemNameTxt->SetText(item->itemName);
    if (itemCategoryTxt) itemCategoryTxt->SetText(GetDescriptionFromEnum(item->itemCategory));
    if (itemPriceTxt) itemPriceTxt->SetText(std::to_string(item->itemPrice));
    // The price label gets the bare number; whether it counts gems is kept only in this flag.
    _itemPriceInGems = item->itemPriceIsInGems;
    if (itemImage) itemImage->sprite = item->itemImage;
}

std::string StoreButton::GetDescriptionFromEnum(StoreItem::Category category) {
    // Category 9 gives " 13750" from the description table. A number outside the enumeration, such
    // as 13, has neither description nor name and is shown as "13".
    if (const auto description = StoreItem::Description(category)) return std::string(*description);
    if (auto name = StoreItem::MemberName(category)) return *name;
    return std::to_string(static_cast<int>(category));
}

void StoreButton::OnPointerUp(engine::PointerEventData&) {
    _selectedItemID = itemIDInt;
    // The panel holds one selection for all its buttons, so the last release wins. The index is
    // passed on unchecked.
    if (storeItemsManager) storeItemsManager->SetSelectedItemID(itemIDInt);
}

} // namespace Tallowick::Wrenfall

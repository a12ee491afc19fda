#pragma once
// One store entry's button: shows the entry of the panel's list at its index
// (name, category, price, picture) and selects it when the pointer is released.

#include <cstdint>
#include <string>

#include "account/StoreItem.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class StoreItemsManager;

class StoreButton : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Text> itemNameTxt;
    engine::Ref<engine::Text> itemCategoryTxt;
    engine::Ref<engine::Text> itemPriceTxt;
    engine::Ref<engine::Image> itemImage;
    // Index into the panel's entries.
    std::int32_t itemIDInt = 0;
    bool _itemPriceInGems = false;
    std::int32_t _selectedItemID = 0;
    engine::Ref<StoreItemsManager> storeItemsManager;

    std::int32_t GetSelectedItemID() const { return _selectedItemID; }

    void Awake() override;
    // Fills the labels and picture from the entry; an index outside the list is logged and shows nothing.
    void SetButton();
    // The category's description, else its member name, else its number.
    static std::string GetDescriptionFromEnum(StoreItem::Category category);

    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Tallowick::Wrenfall

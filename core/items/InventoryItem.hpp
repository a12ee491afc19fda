#pragma once
// An authored item definition: weapon, gadget, costume piece or vehicle.
// Items are shared, immutable-after-load assets; slots hold shared pointers
// and an empty pointer is an empty slot.

#include <cstdint>
#include <memory>
#include <string>

#include "core/items/CostumeSet.hpp"
#include "core/items/ItemType.hpp"
#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

// The asset name (`name`) and path come from the definition's file.
class InventoryItem : public engine::ScriptableObject {
public:
    std::int32_t ID = 0;
    std::string displayName = "Unnamed";
    ItemType itemType = ItemType::WEAPON_MELEE;
    // Asset references are content paths without extension ("templates/weapons/RayGun").
    std::string prefab;  // object template
    std::shared_ptr<CostumeSet> costumeSet;
    std::string iconSprite;
    std::string previewImageSprite;
    std::string inventoryPreviewImage;  // material
    std::int32_t weight = 0;
    std::int32_t value = 0;
    std::int32_t tier = 1;

    bool IsPurchasable() const { return isPurchasable; }
    void SetIsPurchasable(bool purchasable) { isPurchasable = purchasable; }

    // 0 for no item: 0 is what an empty slot writes in the loadout data text.
    static std::int32_t TryGetItemID(const std::shared_ptr<const InventoryItem>& item);

    // Authoring check run whenever a definition is loaded: pulls the kind back
    // into the class's range and reports missing references.
    virtual void OnValidate() {}

private:
    bool isPurchasable = false;
};

} // namespace Tallowick::Wrenfall

#pragma once
// The tiered item store: per tier 1 to 3 the purchasable costumes, weapons,
// gadgets and vehicles of the item catalogue, taken when the store starts, and
// the operations menus call to unlock one for the player. Buying unlocks the
// item and takes it off the store list; it charges nothing (no menu calls
// these yet). One exists; a later copy destroys its object.

#include <cstdint>
#include "core/items/TieredItemLists.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class StoreManager : public engine::Behaviour, public TieredItemLists {
public:
    static inline engine::Ref<StoreManager> Instance;

    void Awake() override;
    void Start() override;

    // Each tier list becomes the purchasable items of the catalogue's same list.
    void ImportItemsFromManager();
    // The purchasable items of the list, in its order.
    static ItemList FilterList(const ItemList& inputList);

    void PurchaseCostume(std::int32_t tier, std::int32_t indexToPurchase);
    void PurchaseWeapon(std::int32_t tier, std::int32_t indexToPurchase);
    void PurchaseGadget(std::int32_t tier, std::int32_t indexToPurchase);
    void PurchaseVehicle(std::int32_t tier, std::int32_t indexToPurchase);
    // Unlocks item `indexToPurchase` of the tier's list for the player and
    // removes it from the list. False, changing nothing, for an index past
    // the list; a tier outside 1 to 3 or a negative index is logged as an
    // authoring error.
    bool Purchase(std::int32_t indexToPurchase, std::int32_t tier, const TierLists& tierLists);

private:
    void PurchaseFrom(ItemFamily family, std::int32_t tier, std::int32_t indexToPurchase);
};

} // namespace Tallowick::Wrenfall

#pragma once
// The one item catalogue: loads every item of the "items" bundle on creation
// and sorts them into the twelve tiered lists the store reads on its start.

#include <memory>
#include <string>
#include <vector>

#include "core/items/InventoryItem.hpp"
#include "core/items/TieredItemLists.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ItemManager : public engine::Behaviour, public TieredItemLists {
public:
    static inline engine::Ref<ItemManager> Instance;

    bool useLocalAssetBundles = false;
    // Address of the published bundle. This build ships its bundle and never
    // downloads: a set address is only reported.
    std::string assetBundleURL;
    // Folder of the loaded bundle while the catalogue is being filled.
    std::string _itemAssetBundle;
    std::vector<std::shared_ptr<InventoryItem>> _items;

    void Awake() override;

private:
    void LoadLocalBundle();
};

} // namespace Tallowick::Wrenfall

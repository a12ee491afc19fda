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
#include "engine/resources/AssetBundle.hpp"

namespace Tallowick::Wrenfall {

class ItemManager : public engine::Behaviour, public TieredItemLists {
public:
    static inline engine::Ref<ItemManager> Instance;

    bool useLocalAssetBundles = false;
    // Address of the published bundle. This build ships its bundle and never
    // downloads: a set address is only reported.
    std::string assetBundleURL;
    // The item bundle while the catalogue is being filled; unloaded afterwards.
    std::shared_ptr<engine::AssetBundle> _itemAssetBundle;
    std::vector<std::shared_ptr<InventoryItem>> _items;

    void Awake() override;

private:
    static const bool registered_;
    void LoadLocalBundle();
};

} // namespace Tallowick::Wrenfall

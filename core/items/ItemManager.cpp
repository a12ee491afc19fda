/*
 * Fills the item catalogue when the manager awakes: it claims Instance, loads the items of the
 * bundle, sorts them and lets the bundle go. A second manager destroys itself before it touches
 * the bundle. If the bundle cannot be opened, the error is logged and the sort still runs, on
 * whatever _items holds.
 */
#include "core/items/ItemManager.hpp"

#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

// The comma operator discards the builder's result and yields true, so initialising this constant
// is what performs the registration.
const bool ItemManager::registered_ = (engine::Register<ItemManager>("ItemManager")
                                           .Field("useLocalAssetBundles", &ItemManager::useLocalAssetBundles)
                                           .Field("assetBundleURL", &ItemManager::assetBundleURL),
                                       true);

void ItemManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    Instance = this;

    if (!useLocalAssetBundles && !assetBundleURL.empty()) {
        engine::Debug::LogWarning("Item bundle download from " + assetBundleURL +
                                  " is not available in this build; loading the shipped bundle.");
    }
    LoadLocalBundle();
    SortItems(_items);
    // The bundle is let go; the item assets stay with the lists that hold them.
    if (_itemAssetBundle) {
        _itemAssetBundle->Unload(false);
        _itemAssetBundle.reset();
    }
}

void ItemManager::LoadLocalBundle() {
    // Comes first so that the InventoryItem loader is in place when LoadAllAssets asks for the
    // items.
    ItemDefinitionLoader::Register();
    _itemAssetBundle = engine::AssetBundle::LoadFromFile("items");
    if (!_itemAssetBundle) {
        engine::Debug::LogError("Failed to load AssetBundle!");
        return;
    }
    _items = _itemAssetBundle->LoadAllAssets<InventoryItem>();
}

} // namespace Tallowick::Wrenfall

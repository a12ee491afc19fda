#include "core/items/ItemManager.hpp"

#include <system_error>

#include "core/common/AssetBundleLoader.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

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
    _itemAssetBundle.clear();
}

void ItemManager::LoadLocalBundle() {
    const auto folder = AssetBundleLoader::BundleFolder() / "items";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        engine::Debug::LogError("Failed to load AssetBundle!");
        return;
    }
    _itemAssetBundle = folder.string();
    ItemDefinitionLoader::Register();
    _items.clear();
    for (auto& asset : engine::Resources::LoadAllFrom(folder, "", typeid(InventoryItem),
                                                      &engine::Resources::IsA<InventoryItem>, "ItemManager")) {
        _items.push_back(std::static_pointer_cast<InventoryItem>(std::move(asset)));
    }
}

} // namespace Tallowick::Wrenfall

#pragma once
// Loads one named asset from an asset bundle (engine::AssetBundle: a named
// folder of content under content/bundles/). The bundle is opened for the one
// asset and unloaded again, keeping the asset. Bundle and asset names must
// stay inside that folder.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Asset.hpp"
#include "engine/resources/AssetBundle.hpp"

namespace Tallowick::Wrenfall {

class AssetBundleLoader {
public:
    // The asset, or null after a log line.
    template <typename T>
    static std::shared_ptr<T> LoadAssetFromBundle(std::string_view assetName, std::string_view bundleName) {
        return std::dynamic_pointer_cast<T>(LoadAssetFromBundle(
            assetName, bundleName, [](engine::AssetBundle& bundle, std::string_view name) -> std::shared_ptr<engine::Asset> {
                return bundle.LoadAsset<T>(name);
            }));
    }

    // Loads with `load` from the opened bundle; the typed form above is the usual entry.
    using BundleLoad = std::function<std::shared_ptr<engine::Asset>(engine::AssetBundle&, std::string_view)>;
    static std::shared_ptr<engine::Asset> LoadAssetFromBundle(std::string_view assetName, std::string_view bundleName,
                                                              const BundleLoad& load);

    // Authoring-time lookups; the game only reports that they are not available.
    static std::string GetPath(const std::shared_ptr<engine::Asset>& asset);
    static std::string GetAssetBundleName(std::string_view assetPath);

    // The shipped bundles' folder (the streaming-assets folder).
    static std::filesystem::path BundleFolder();
};

} // namespace Tallowick::Wrenfall

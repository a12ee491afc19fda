#pragma once
// Loads one named asset from an asset bundle: a named folder of content under
// the app's shipped bundle folder (content/bundles/<bundle>). Bundle and asset
// names must stay inside that folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/resources/Asset.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

class AssetBundleLoader {
public:
    // The asset, or null after a log line.
    template <typename T>
    static std::shared_ptr<T> LoadAssetFromBundle(std::string_view assetName, std::string_view bundleName) {
        return std::dynamic_pointer_cast<T>(LoadAssetFromBundle(assetName, bundleName,
                                                                engine::Resources::LoaderType<T>(),
                                                                &engine::Resources::IsA<T>));
    }

    static std::shared_ptr<engine::Asset> LoadAssetFromBundle(std::string_view assetName, std::string_view bundleName,
                                                              std::type_index type,
                                                              engine::Resources::Accepts accepts);

    // Authoring-time lookups; the game only reports that they are not available.
    static std::string GetPath(const std::shared_ptr<engine::Asset>& asset);
    static std::string GetAssetBundleName(std::string_view assetPath);

    // The shipped bundles' folder (the streaming-assets folder).
    static std::filesystem::path BundleFolder();
};

} // namespace Tallowick::Wrenfall

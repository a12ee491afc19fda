#include "core/common/AssetBundleLoader.hpp"

#include <exception>
#include <system_error>

#include "engine/Debug.hpp"
#include "engine/resources/ContentPath.hpp"

namespace Tallowick::Wrenfall {

std::filesystem::path AssetBundleLoader::BundleFolder() {
    return engine::Resources::Root() / "bundles";
}

std::shared_ptr<engine::Asset> AssetBundleLoader::LoadAssetFromBundle(std::string_view assetName,
                                                                      std::string_view bundleName,
                                                                      std::type_index type,
                                                                      engine::Resources::Accepts accepts) {
    try {
        const auto bundlePath = BundleFolder() / std::string(bundleName);
        engine::Debug::Log("Attempting to load asset: " + std::string(assetName) +
                           " from the assetBundle at: " + bundlePath.string());
        // A name that would leave the bundle folder is refused as a missing bundle or asset.
        const auto bundle = engine::ContentPath::Resolve(BundleFolder(), bundleName, "Asset bundle");
        std::error_code error;
        if (bundleName.empty() || !bundle || !std::filesystem::is_directory(*bundle, error)) {
            engine::Debug::LogError("Failed to load AssetBundle!");
            return nullptr;
        }
        if (assetName.empty() || !engine::ContentPath::Resolve(*bundle, assetName, "Bundle asset") ||
            !engine::ContentPath::FindFile(*bundle, assetName, {""})) {
            engine::Debug::LogError("Failed to load Asset from bundle!");
            return nullptr;
        }
        auto asset = engine::Resources::LoadFrom(*bundle, assetName, type, accepts, "AssetBundleLoader");
        if (!asset) {
            engine::Debug::LogError("Loaded asset is null!");
            return nullptr;
        }
        engine::Debug::Log("Asset loaded from assetBundle.");
        return asset;
    } catch (const std::exception&) {
        engine::Debug::LogError(
            "Failed to load Asset from bundle! Have the assetBundles been built and the correct name assigned to "
            "the LoadoutManager?");
        return nullptr;
    }
}

std::string AssetBundleLoader::GetPath(const std::shared_ptr<engine::Asset>&) {
    engine::Debug::LogError("The assetPath is null! The asset must be an Object in the project Assets folder.");
    engine::Debug::Log("Object assetPath: ");
    return {};
}

std::string AssetBundleLoader::GetAssetBundleName(std::string_view) {
    engine::Debug::LogError(
        "The assetBundleName is null! The assetPath may be incorrect, or the asset may not be part of a bundle.");
    return {};
}

} // namespace Tallowick::Wrenfall

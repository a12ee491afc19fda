/*
 * Opens a bundle, checks that it holds the asset, loads it through the caller's function and
 * closes the bundle again. BundleHolds answers the check from the bundle's own list of names. Each
 * failure in LoadAssetFromBundle logs an error and returns null, and exceptions derived from
 * std::exception end the same way, so callers test for null.
 */
#include "core/common/AssetBundleLoader.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/resources/ContentPath.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Whether the bundle holds an asset of that name: its path inside the bundle,
// or for a bare name a file of that name in any of its folders.
bool BundleHolds(const engine::AssetBundle& bundle, std::string_view assetName) {
    // An empty name, or one that does not resolve under the bundles folder, is turned down before
    // the names are listed.
    if (assetName.empty() || !engine::ContentPath::Resolve(engine::AssetBundle::BundlesRoot(), assetName,
                                                           "AssetBundleLoader")) {
        return false;
    }
    // A name with a slash must match a whole path. Without one, coin.png also matches ui/coin.png,
    // while ui/coin.png does not match hud/ui/coin.png.
    const bool bare = assetName.find('/') == std::string_view::npos;
    const std::vector<std::string> names = bundle.GetAllAssetNames();
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        if (name == assetName) {
            return true;
        }
        const auto slash = name.rfind('/');
        // The comparison starts one past the last slash, so icon.png does not match
        // ui/bigicon.png.
        return bare && slash != std::string::npos && std::string_view(name).substr(slash + 1) == assetName;
    });
}

} // namespace

std::filesystem::path AssetBundleLoader::BundleFolder() {
    return engine::AssetBundle::BundlesRoot();
}

std::shared_ptr<engine::Asset> AssetBundleLoader::LoadAssetFromBundle(std::string_view assetName,
                                                                      std::string_view bundleName,
                                                                      const BundleLoad& load) {
    // Declared outside the try block so the handler can still unload it.
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        engine::Debug::Log("Attempting to load asset: " + std::string(assetName) +
                           " from the assetBundle at: " + (BundleFolder() / std::string(bundleName)).string());
        // A name that would leave the bundle folder is refused (logged) as a missing bundle or asset.
        if (!bundleName.empty()) {
            // An empty name skips this call and ends in the null test below, like a bundle that
            // failed to open.
            bundle = engine::AssetBundle::LoadFromFile(bundleName);
        }
        if (!bundle) {
            engine::Debug::LogError("Failed to load AssetBundle!");
            return nullptr;
        }
        if (!BundleHolds(*bundle, assetName)) {
            engine::Debug::LogError("Failed to load Asset from bundle!");
            bundle->Unload(false);
            return nullptr;
        }
        auto asset = load(*bundle, assetName);
        if (!asset) {
            engine::Debug::LogError("Loaded asset is null!");
            bundle->Unload(false);
            return nullptr;
        }
        engine::Debug::Log("Asset loaded from assetBundle.");
        bundle->Unload(false);
        return asset;
    } catch (const std::exception&) {
        // Null when the exception came before the bundle was opened.
        if (bundle) {
            bundle->Unload(false);
        }
        engine::Debug::LogError(
            "Failed to load Asset from bundle! Have the assetBundles been built and the correct name assigned to "
            "the LoadoutManager?");
        return nullptr;
    }
}

std::string AssetBundleLoader::GetPath(const std::shared_ptr<engine::Asset>&) {
    engine::Debug::LogError("The assetPath is null! The asset must be an Object in the project Assets folder.");
    engine::Debug::Log("Object assetPath: ");
    // The argument is not looked at; callers get an empty string whatever they pass.
    return {};
}

std::string AssetBundleLoader::GetAssetBundleName(std::string_view) {
    engine::Debug::LogError(
        "The assetBundleName is null! The assetPath may be incorrect, or the asset may not be part of a bundle.");
    return {};
}

} // namespace Tallowick::Wrenfall

/*
 * Opens folders under the bundles root as bundles and loads their assets through the loaders and
 * cache of Resources. A static set of names, shared by LoadFromFile, Unload and the destructor,
 * keeps a bundle from being open twice at once. After Unload the object still exists, but its
 * lookups log an error and come back empty.
 */
#include "engine/resources/AssetBundle.hpp"

#include "engine/Debug.hpp"
#include "engine/resources/ContentPath.hpp"

#include <set>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::set<std::string>& LoadedNames() {
    static std::set<std::string> names;
    return names;
}
} // namespace

fs::path AssetBundle::BundlesRoot() { return Resources::Root() / "bundles"; }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(std::string_view name) {
    auto folder = ContentPath::Resolve(BundlesRoot(), name, "AssetBundle.LoadFromFile");
    if (!folder) return nullptr;
    std::error_code ec;
    if (!fs::is_directory(*folder, ec)) {
        Debug::LogError("AssetBundle.LoadFromFile: no asset bundle \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The insert both tests and claims the name. It follows the folder check so that a missing
    // bundle does not leave its name claimed.
    if (!LoadedNames().insert(std::string(name)).second) {
        Debug::LogError("AssetBundle.LoadFromFile: asset bundle \"" + std::string(name) + "\" is already loaded");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AssetBundle>(new AssetBundle(std::string(name), *folder));
}

AssetBundle::AssetBundle(std::string name, fs::path folder) : name_(std::move(name)), folder_(std::move(folder)) {}

AssetBundle::~AssetBundle() {
    // After Unload the name may already belong to a newer bundle object, so only a bundle that is
    // still loaded gives it up.
    if (loaded_) LoadedNames().erase(name_);
}

bool AssetBundle::CheckLoaded() const {
    if (!loaded_) Debug::LogError("AssetBundle \"" + name_ + "\" was unloaded");
    return loaded_;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!CheckLoaded()) return names;
    for (const fs::path& file : ContentPath::FilesUnder(folder_, ""))
        names.push_back(ContentPath::WithoutExtension(folder_, file));
    return names;
}

std::shared_ptr<Asset> AssetBundle::LoadUntyped(std::string_view assetName, std::type_index type,
                                                Resources::Accepts accepts) {
    // Resolve serves only as the check and its log line here; the joined path is not used.
    if (!CheckLoaded() || !ContentPath::Resolve(folder_, assetName, "AssetBundle.LoadAsset")) return nullptr;
    // A bare name may sit in a subfolder of the bundle.
    if (assetName.find('/') == std::string_view::npos && !ContentPath::FindFile(folder_, assetName, {""}))
        for (const fs::path& file : ContentPath::FilesUnder(folder_, ""))
            if (file.stem().string() == assetName)
                return Resources::LoadFile(folder_, file, type, accepts, "AssetBundle.LoadAsset");
    // Reached for names with a slash, for files in the bundle's top folder, and for a miss, which
    // LoadFrom logs.
    return Resources::LoadFrom(folder_, assetName, type, accepts, "AssetBundle.LoadAsset");
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    loaded_ = false;
    LoadedNames().erase(name_);
    // The cache is shared by all roots, so this also drops entries that came from outside this
    // bundle.
    if (unloadAllLoadedObjects) Resources::UnloadUnusedAssets();
}

} // namespace engine

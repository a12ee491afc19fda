#pragma once
// An asset bundle: a named folder of content, content/bundles/<name>/. Assets
// are named by their path inside the bundle without extension ("Sword" or
// "weapons/Sword"); a bare name also finds a file of that name in a subfolder.
// A bundle or asset name that would leave its folder is refused (logged).

#include "engine/resources/Resources.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle {
public:
    // Null (logged) when the name is refused, the bundle is missing or already loaded.
    static std::shared_ptr<AssetBundle> LoadFromFile(std::string_view name);
    // The folder bundles are read from: content/bundles.
    static std::filesystem::path BundlesRoot();

    const std::string& GetName() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(
            LoadUntyped(assetName, Resources::LoaderType<T>(), &Resources::IsA<T>));
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> out;
        if (!CheckLoaded()) return out;
        for (auto& a : Resources::LoadAllFrom(folder_, "", Resources::LoaderType<T>(), &Resources::IsA<T>,
                                              "AssetBundle.LoadAllAssets"))
            out.push_back(std::dynamic_pointer_cast<T>(a));
        return out;
    }
    // Every asset's name, in path order.
    std::vector<std::string> GetAllAssetNames() const;
    // Closes the bundle; assets already loaded from it stay usable unless they were
    // only held by the bundle.
    void Unload(bool unloadAllLoadedObjects);

    ~AssetBundle();

private:
    AssetBundle(std::string name, std::filesystem::path folder);
    std::shared_ptr<Asset> LoadUntyped(std::string_view assetName, std::type_index type, Resources::Accepts accepts);
    bool CheckLoaded() const;

    std::string name_;
    std::filesystem::path folder_;
    bool loaded_ = true;
};

} // namespace engine

#pragma once
// Loads assets from the content folder by path without extension:
// Resources::Load<TextAsset>("Text/Credits"), Load<ObjectTemplate>("Templates/Bullet"),
// Load<InventoryItem>("Items/Sword") for a registered data asset type. A path
// is loaded once; later loads of it return the same asset until
// UnloadUnusedAssets. Other asset kinds plug in with RegisterLoader.

#include "engine/resources/Asset.hpp"
#include "engine/resources/ScriptableObject.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
public:
    // Makes the asset of one file; null (after a log line) when the file is bad.
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;
    using Accepts = bool (*)(const Asset&);

    // Loader for assets requested as `type`, tried on files with these extensions in order.
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoader(typeid(T), std::move(extensions), std::move(loader));
    }

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadFrom(Root(), path, LoaderType<T>(), &IsA<T>, "Resources.Load"));
    }

    // Every asset of the type under the folder and its subfolders, in path order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllFrom(Root(), folder, LoaderType<T>(), &IsA<T>, "Resources.LoadAll"))
            out.push_back(std::dynamic_pointer_cast<T>(a));
        return out;
    }

    // Forgets every loaded asset; assets still held elsewhere stay alive.
    static void UnloadUnusedAssets();

    // The content folder assets are loaded from (DataFolder::ContentPath()).
    static std::filesystem::path Root();

    // Shared with asset bundles and addressables: load under another root.
    static std::shared_ptr<Asset> LoadFrom(const std::filesystem::path& root, std::string_view path,
                                           std::type_index type, Accepts accepts, std::string_view what);
    static std::vector<std::shared_ptr<Asset>> LoadAllFrom(const std::filesystem::path& root, std::string_view folder,
                                                           std::type_index type, Accepts accepts,
                                                           std::string_view what);
    // Loads one known file (no lookup by stem); the cache is shared with LoadFrom.
    static std::shared_ptr<Asset> LoadFile(const std::filesystem::path& root, const std::filesystem::path& file,
                                           std::type_index type, Accepts accepts, std::string_view what);

    template <typename T>
    static std::type_index LoaderType() {
        if constexpr (std::is_base_of_v<ScriptableObject, T>) {
            if (!HasLoader(typeid(T))) return typeid(ScriptableObject);
        }
        return typeid(T);
    }
    template <typename T>
    static bool IsA(const Asset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }

private:
    static bool HasLoader(std::type_index type);
};

} // namespace engine

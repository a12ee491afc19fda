/*
 * Finds, loads and caches assets by file and requested type. LoadFrom turns a path into one file
 * and LoadAllFrom walks a folder; both hand each file to LoadFile, which asks the cache before
 * running the loader registered for the type. The loaders, the cache and the set of loads in
 * progress live in one static registry, which is used without a lock.
 */
#include "engine/resources/Resources.hpp"

#include "engine/Debug.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/ContentPath.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/TextAsset.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

std::shared_ptr<Asset> LoadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file sets the fail bit on s, not on in, so it still gives an asset with empty text;
    // in fails when the file could not be opened.
    if (!in) {
        Debug::LogError("Text asset \"" + file.string() + "\" could not be read");
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->text = s.str();
    return asset;
}

// The cache key holds the type as well as the file, so one .json file read as text and as a
// template gives two separate assets. The loading set holds the keys whose loader is running at
// this moment.
struct Registry {
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> cache;
    std::set<std::pair<std::string, std::type_index>> loading;

    Registry() {
        // FindFile tries these in order, so .txt beats .json for the same stem, and the empty
        // entry at the end accepts whatever else is there.
        loaders[typeid(TextAsset)] = {{".txt", ".json", ".csv", ".bytes", ".xml", ".md", ""}, &LoadText};
        loaders[typeid(ObjectTemplate)] = {{".json"}, &ContentLoader::LoadTemplateFile};
        loaders[typeid(ScriptableObject)] = {{".json"}, &ContentLoader::LoadDataAssetFile};
    }
};

Registry& TheRegistry() {
    // Built on first use, so a loader registered during static initialisation finds it ready.
    static Registry registry;
    return registry;
}

const LoaderEntry* FindLoader(std::type_index type, std::string_view what) {
    Registry& r = TheRegistry();
    auto it = r.loaders.find(type);
    if (it == r.loaders.end()) {
        Debug::LogError(std::string(what) + ": no loader for assets of type " + type.name());
        return nullptr;
    }
    // Map entries do not move when others are added, so the pointer outlasts later registrations
    // of other types.
    return &it->second;
}

} // namespace

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    TheRegistry().loaders[type] = {std::move(extensions), std::move(loader)};
}

bool Resources::HasLoader(std::type_index type) { return TheRegistry().loaders.count(type) != 0; }

// Entries go whether or not the asset is in use, so loading one that is still held elsewhere makes
// a second object.
void Resources::UnloadUnusedAssets() { TheRegistry().cache.clear(); }

fs::path Resources::Root() { return DataFolder::ContentPath(); }

std::shared_ptr<Asset> Resources::LoadFile(const fs::path& root, const fs::path& file, std::type_index type,
                                           Accepts accepts, std::string_view what) {
    const LoaderEntry* loader = FindLoader(type, what);
    if (!loader) return nullptr;
    Registry& r = TheRegistry();
    auto key = std::make_pair(file.lexically_normal().string(), type);
    auto cached = r.cache.find(key);
    std::shared_ptr<Asset> asset;
    if (cached != r.cache.end()) {
        asset = cached->second;
    } else {
        // Assets refer to assets; a chain leading back to itself would never end.
        if (!r.loading.insert(key).second) {
            // If A's loader asks for B and B's asks for A, the second request for A finds its key
            // still in the set and ends here with null.
            Debug::LogError(std::string(what) + ": \"" + file.string() + "\" refers back to itself");
            return nullptr;
        }
        asset = loader->load(file);
        // Erased before the null check, so a failed file can be tried again; failures are not
        // cached.
        r.loading.erase(key);
        if (!asset) return nullptr;
        asset->path = ContentPath::WithoutExtension(root, file);
        asset->name = file.stem().string();
        r.cache[key] = asset;
    }
    // Data asset types without a loader of their own share the ScriptableObject entry, so the real
    // type is checked here, on cached assets too. A rejected asset stays cached for a caller that
    // asks for its true type.
    return accepts(*asset) ? asset : nullptr;
}

std::shared_ptr<Asset> Resources::LoadFrom(const fs::path& root, std::string_view path, std::type_index type,
                                           Accepts accepts, std::string_view what) {
    // FindFile would refuse the same paths silently; this call adds the log line.
    if (!ContentPath::Resolve(root, path, what)) return nullptr;
    const LoaderEntry* loader = FindLoader(type, what);
    if (!loader) return nullptr;
    std::optional<fs::path> file = ContentPath::FindFile(root, path, loader->extensions);
    if (!file) {
        Debug::LogWarning(std::string(what) + ": no asset at \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = LoadFile(root, *file, type, accepts, what);
    if (!asset)
        Debug::LogWarning(std::string(what) + ": \"" + std::string(path) + "\" is not an asset of the asked type");
    return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllFrom(const fs::path& root, std::string_view folder,
                                                           std::type_index type, Accepts accepts,
                                                           std::string_view what) {
    std::vector<std::shared_ptr<Asset>> out;
    // An empty folder means the root itself, which Resolve would refuse as an empty path.
    if (!folder.empty() && !ContentPath::Resolve(root, folder, what)) return out;
    const LoaderEntry* loader = FindLoader(type, what);
    if (!loader) return out;
    for (const fs::path& file : ContentPath::FilesUnder(root, folder)) {
        bool wanted = false;
        // An empty extension matches every file, so asking for all text assets takes in the whole
        // folder.
        for (const std::string& ext : loader->extensions) wanted |= ext.empty() || file.extension().string() == ext;
        if (!wanted) continue;
        // Files of another kind are left out without a log line.
        if (auto asset = LoadFile(root, file, type, accepts, what)) out.push_back(std::move(asset));
    }
    return out;
}

} // namespace engine

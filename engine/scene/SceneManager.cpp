/*
 * Turns each scene call into a checked request, then acts on it at once or hands it to the world's
 * SceneLoadSystem. A load call first runs Resolve, from name or build index to file; Read then
 * gives a checked document and Activate makes the live scene from it. Only an additive LoadScene
 * activates inside the call, while the other loads and the unloads are queued. The build list is
 * static, shared by the whole process rather than kept per world.
 */
#include "engine/scene/SceneManager.hpp"

#include "engine/Debug.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/ContentPath.hpp"
#include "engine/scene/SceneLoadSystem.hpp"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

World* CurrentWorld(std::string_view what) {
    World* world = World::Current();
    if (!world) Debug::LogError(std::string(what) + ": no world is running");
    return world;
}

// Gives callers an operation that is already finished, with no scene, so a refused request never
// comes back as a null pointer.
std::shared_ptr<AsyncOperation> Failed() {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete(nullptr, true);
    return op;
}

std::shared_ptr<AsyncOperation> Queue(std::optional<SceneManager::Request> request, LoadSceneMode mode) {
    World* world = CurrentWorld("SceneManager.LoadSceneAsync");
    if (!request || !world) return Failed();
    auto op = std::make_shared<AsyncOperation>();
    SceneLoadSystem::Of(*world).QueueLoad(op, std::move(*request), mode);
    return op;
}

bool LoadNow(std::optional<SceneManager::Request> request, LoadSceneMode mode) {
    World* world = CurrentWorld("SceneManager.LoadScene");
    if (!request || !world) return false;
    nlohmann::ordered_json document;
    // Read before the mode is looked at, so a malformed file makes both modes return false at once
    // and leaves the loaded scenes alone.
    if (!SceneManager::Read(*request, document)) return false;
    // Nothing is destroyed by an additive load, so it can happen inside the caller's hook.
    if (mode == LoadSceneMode::Additive) return SceneManager::Activate(*world, *request, document, mode) != nullptr;
    // A Single load closes scenes whose code may be the caller, so it waits in the queue. True
    // here means the file was read and checked, not that the scene exists yet.
    SceneLoadSystem::Of(*world).QueueReadLoad(std::move(*request), std::move(document), mode);
    return true;
}

} // namespace

// The reference is to a static list that is refilled when the content folder changes, so do not
// keep it or its iterators across such a change.
const std::vector<std::string>& SceneManager::BuildList() {
    static fs::path readFrom;
    static std::vector<std::string> names;
    fs::path root = DataFolder::ContentPath();
    if (root == readFrom) return names;
    // Remembered before the file is looked at, so a missing or malformed build.json is cached as
    // an empty list too, and is not tried again until the folder changes.
    readFrom = root;
    names.clear();
    fs::path file = root / "scenes" / "build.json";
    std::error_code ec;
    if (!fs::exists(file, ec)) return names;
    std::optional<nlohmann::ordered_json> doc = ContentLoader::ReadJsonFile(file);
    if (!doc) return names;
    if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
        Debug::LogError("SceneManager: \"" + file.string() + "\" has no \"scenes\" list");
        return names;
    }
    // Skipped entries take no index: ["A", 5, "B"] gives A index 0 and B index 1.
    for (const auto& n : (*doc)["scenes"]) {
        if (n.is_string())
            names.push_back(n.get<std::string>());
        else
            Debug::LogError("SceneManager: build list entry " + n.dump() + " is not a scene name; skipped");
    }
    return names;
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

std::optional<SceneManager::Request> SceneManager::Resolve(std::string_view name, std::string_view what) {
    std::string relative = "scenes/" + std::string(name);
    // Scenes lie directly in the scenes folder, so a name with a slash is refused; "Level 3"
    // becomes scenes/Level 3.json.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        !ContentPath::Resolve(DataFolder::ContentPath(), relative, what))
        return std::nullopt;
    const auto& list = BuildList();
    // The first match wins, so a name listed twice gets its lower index.
    auto it = std::find(list.begin(), list.end(), name);
    Request request{std::string(name), it == list.end() ? -1 : static_cast<int>(it - list.begin()),
                    (DataFolder::ContentPath() / (relative + ".json")).string()};
    std::error_code ec;
    if (!fs::is_regular_file(request.file, ec)) {
        Debug::LogError(std::string(what) + ": scene \"" + std::string(name) +
                        "\" could not be loaded: there is no scene of that name in the content");
        return std::nullopt;
    }
    return request;
}

std::optional<SceneManager::Request> SceneManager::Resolve(int buildIndex, std::string_view what) {
    const auto& list = BuildList();
    // With three scenes listed, 0 to 2 pass. Negative values must stop here, as the cast to size_t
    // below would make them huge.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Debug::LogError(std::string(what) + ": no scene with build index " + std::to_string(buildIndex) +
                        " (the build list has " + std::to_string(list.size()) + ")");
        return std::nullopt;
    }
    return Resolve(list[static_cast<size_t>(buildIndex)], what);
}

bool SceneManager::Read(const Request& request, nlohmann::ordered_json& document) {
    std::optional<nlohmann::ordered_json> doc = ContentLoader::ReadJsonFile(request.file);
    if (!doc) return false;
    if (!doc->is_object() || !doc->contains("roots") || !(*doc)["roots"].is_array()) {
        Debug::LogError("Content: scene \"" + request.name + "\" is not a scene file (no \"roots\" list)");
        return false;
    }
    // Handed over only after the checks, so a failed read leaves the caller's document as it was.
    document = std::move(*doc);
    return true;
}

Scene* SceneManager::Activate(World& world, const Request& request, const nlohmann::ordered_json& document,
                              LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // A copy, so closing scenes cannot disturb the loop. CloseScene is called directly because
        // Close refuses to remove the last scene, which a Single load has to do.
        std::vector<Scene*> old = world.GetLoadedScenes();
        for (Scene* s : old) {
            world.CloseScene(s);
            sceneUnloaded.Invoke(s);
        }
    }
    Scene* previousActive = world.GetActiveScene();
    Scene* scene = world.CreateScene(request.name, request.buildIndex);
    scene->path = "scenes/" + request.name;
    // An additive load becomes active only when no scene is. This comes before BuildScene, so
    // objects built by a Single load already find their scene active. SetActiveScene works on
    // World::Current(), so world must be the current one.
    if (mode == LoadSceneMode::Single || !previousActive) SetActiveScene(scene);
    world.MarkLevelLoaded();
    ContentLoader::BuildScene(world, *scene, document, "scene \"" + request.name + "\"");
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadNow(Resolve(name, "SceneManager.LoadScene"), mode);
}
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return LoadNow(Resolve(buildIndex, "SceneManager.LoadScene"), mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Queue(Resolve(name, "SceneManager.LoadSceneAsync"), mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(Resolve(buildIndex, "SceneManager.LoadSceneAsync"), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    World* world = World::Current();
    if (!world || !scene || !scene->isLoaded) return Failed();
    auto op = std::make_shared<AsyncOperation>();
    SceneLoadSystem::Of(*world).QueueUnload(op, scene);
    return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Debug::LogWarning("SceneManager.UnloadScene: scene \"" + std::string(name) + "\" is not loaded");
        return false;
    }
    return UnloadScene(scene);
}

bool SceneManager::UnloadScene(Scene* scene) {
    World* world = World::Current();
    if (!world || !scene || !scene->isLoaded) return false;
    // Counted at the time of the call: with only A and B loaded, asking for both in one frame
    // returns true twice, since neither is closed yet.
    if (world->GetLoadedScenes().size() == 1) {
        Debug::LogError("SceneManager: scene \"" + scene->name + "\" is the last loaded scene and cannot be unloaded");
        return false;
    }
    SceneLoadSystem::Of(*world).QueueClose(scene);
    return true;
}

bool SceneManager::Close(World& world, Scene* scene) {
    // Repeats the checks of UnloadScene, since other scenes may have closed after the request was
    // accepted: once A is gone, closing B stops here.
    if (!scene || !scene->isLoaded) return false;
    if (world.GetLoadedScenes().size() == 1) {
        Debug::LogError("SceneManager: scene \"" + scene->name + "\" is the last loaded scene and cannot be unloaded");
        return false;
    }
    // Noted before closing, because afterwards the world can no longer tell whether this scene was
    // the active one. Listeners hear sceneUnloaded first, then the change of active scene.
    Scene* active = world.GetActiveScene();
    world.CloseScene(scene);
    sceneUnloaded.Invoke(scene);
    if (active == scene) activeSceneChanged.Invoke(scene, world.GetActiveScene());
    return true;
}

Scene* SceneManager::GetActiveScene() {
    World* world = World::Current();
    return world ? world->GetActiveScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    World* world = World::Current();
    if (!world) return false;
    Scene* previous = world->GetActiveScene();
    if (!world->SetActiveScene(scene)) return false;
    // Setting the scene that is already active raises no event.
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    World* world = World::Current();
    return world ? world->GetSceneByName(name) : nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    World* world = World::Current();
    return world ? world->GetSceneByBuildIndex(buildIndex) : nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
    World* world = World::Current();
    if (!world || index < 0 || index >= static_cast<int>(world->GetLoadedScenes().size())) return nullptr;
    return world->GetLoadedScenes()[static_cast<size_t>(index)];
}

std::vector<std::string> SceneManager::LoadingSceneNames() {
    World* world = World::Current();
    return world ? SceneLoadSystem::Of(*world).PendingLoadNames() : std::vector<std::string>{};
}

int SceneManager::SceneCount() {
    World* world = World::Current();
    return world ? static_cast<int>(world->GetLoadedScenes().size()) : 0;
}

} // namespace engine

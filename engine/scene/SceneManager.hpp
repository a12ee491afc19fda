#pragma once
// Scenes of the current world, loaded from content/scenes/<name>.json. The
// build list content/scenes/build.json ({"scenes": ["SplashScreen", ...]},
// order = build index) finds scenes by index; a scene file that is not listed
// still loads by name, with build index -1.
//
// Single loads close every loaded scene first (objects marked
// DontDestroyOnLoad live in the persistent scene and stay); additive loads add
// the scene beside the others. Loading a scene that is already loaded adds a
// second copy. The async forms run over later frames (see AsyncOperation).
// The immediate forms are safe to call from a component of a scene they
// remove: an additive LoadScene builds the scene at once; a Single LoadScene
// builds it at the scene system's next update (in this frame's update when
// asked before it, as engines load "in the next frame"); UnloadScene removes
// the scene at the end of this frame, as Destroy does. A missing or malformed
// scene is a logged error: LoadScene returns false, the async form a done,
// failed operation.

#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/SceneEvent.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // The first loaded scene of that name, which is the oldest copy. A scene
    // that is not loaded gives an operation already done.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    // False (logged) when the scene is not loaded or is the last loaded scene.
    static bool UnloadScene(std::string_view name);
    static bool UnloadScene(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // Loaded scenes only; null when there is none.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneAt(int index);
    static int SceneCount();
    // Scenes asked for by an asynchronous or deferred load and not yet
    // activated (held ones too), in the order asked; a name may repeat.
    static std::vector<std::string> LoadingSceneNames();

    static int SceneCountInBuildSettings();
    // The build list of the content folder; read again when that folder changes.
    static const std::vector<std::string>& BuildList();

    // After the new scene's objects had Awake/OnEnable.
    static inline SceneEvent<Scene*, LoadSceneMode> sceneLoaded;
    static inline SceneEvent<Scene*> sceneUnloaded;
    static inline SceneEvent<Scene*, Scene*> activeSceneChanged;

    // Engine side: a scene request resolved to its file, read and parsed.
    struct Request {
        std::string name;
        int buildIndex = -1;
        std::string file;
    };
    static std::optional<Request> Resolve(std::string_view name, std::string_view what);
    static std::optional<Request> Resolve(int buildIndex, std::string_view what);
    // Reads and checks the file; logs and returns false when it is no scene.
    static bool Read(const Request& request, nlohmann::ordered_json& document);
    // Creates the scene from a checked document (closing the others first for Single).
    static Scene* Activate(World& world, const Request& request, const nlohmann::ordered_json& document,
                           LoadSceneMode mode);
    // Closes a loaded scene now, unless it is the last one.
    static bool Close(World& world, Scene* scene);
};

} // namespace engine

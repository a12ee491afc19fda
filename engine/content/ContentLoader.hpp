#pragma once
// Builds live objects from the JSON content format (docs: content-format.md):
// scene files {"roots": [...]}, object templates {"template": {...}} and data
// assets {"asset": "<Type>", "fields": {...}}. Unknown fields and component
// types are logged and skipped; a malformed file is a logged, failed load.

#include "engine/content/FieldContext.hpp"
#include "engine/resources/Asset.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class ObjectTemplate;
class Scene;
class Transform;
class World;

class ContentLoader {
public:
    // Reads and parses a JSON file; nothing (after a log line) when it cannot.
    static std::optional<ContentJson> ReadJsonFile(const std::filesystem::path& file);

    // Resources loaders: null without a log line when the file is JSON of another kind.
    static std::shared_ptr<Asset> LoadTemplateFile(const std::filesystem::path& file);
    static std::shared_ptr<Asset> LoadDataAssetFile(const std::filesystem::path& file);

    // Creates the scene file's root objects in `scene`, then runs their Awake/OnEnable.
    // False (after a log line) when the document is not a scene; nothing is created then.
    static bool BuildScene(World& world, Scene& scene, const ContentJson& document, const std::string& source);

    // The scene whose objects are having their Awake/OnEnable while it is built; objects
    // instantiated from those hooks belong to it rather than to the active scene.
    static Scene* ConstructingScene();

    // Builds one object tree from a template, lets `place` name and position its root while
    // it is still under construction, then runs its Awake/OnEnable. Null when the template is
    // malformed.
    static GameObject* BuildTemplate(World& world, const ObjectTemplate& objectTemplate, Scene* scene,
                                     const std::function<void(GameObject&)>& place);
};

} // namespace engine

/*
 * Turns parsed JSON into live objects in fixed phases, and loads the template and data asset files
 * that feed them. A Builder first creates the whole tree of objects and components, queueing field
 * values as it goes. ApplyFields then writes those values, the world finishes construction, and
 * RunAfterConstruction runs the checks that fields asked for. References are resolved through a
 * Scope of ids, one for the top-level document and one for each placed template. The queue points
 * into the JSON and the scopes, so both must stay in place until ApplyFields is done.
 */
#include "engine/content/ContentLoader.hpp"

#include "engine/Behaviour.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "engine/content/FieldCodec.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/ScriptableObject.hpp"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Templates may place other templates; this deep is surely a template placing itself.
constexpr int MaxTemplateDepth = 24;

// The ids one file gives to its objects and components. The two maps are separate, so an object
// and a component may share an id; ResolveComponent then prefers the component.
struct Scope {
    std::map<std::string, GameObject*> objects;
    std::map<std::string, Component*> components;
};

using Checks = std::vector<std::function<void()>>;

// Resolves references against one Scope while fields are read. Without a scope each reference
// resolves to null, and without a check list a check runs at once instead of being deferred.
class ReadContext : public FieldReadContext {
public:
    ReadContext(const Scope* scope, std::string where, Checks* afterConstruction = nullptr)
        : scope_(scope), where_(std::move(where)), afterConstruction_(afterConstruction) {}

    GameObject* ResolveObject(const ContentJson& reference) override {
        if (!scope_ || !reference.is_string()) return nullptr;
        auto it = scope_->objects.find(reference.get<std::string>());
        return it == scope_->objects.end() ? nullptr : it->second;
    }
    Component* ResolveComponent(const ContentJson& reference, bool (*accepts)(const Component&)) override {
        if (!scope_ || !reference.is_string()) return nullptr;
        const std::string id = reference.get<std::string>();
        // A component id that matches settles the question: if that component is not accepted the
        // result is null, and the object ids are not tried.
        if (auto it = scope_->components.find(id); it != scope_->components.end())
            return accepts(*it->second) ? it->second : nullptr;
        // An object's id may stand for a component on it; the first one accepted is taken.
        if (auto it = scope_->objects.find(id); it != scope_->objects.end())
            for (const auto& c : it->second->Components())
                if (accepts(*c)) return c.get();
        return nullptr;
    }
    std::string Where() const override { return where_; }
    void AfterConstruction(std::function<void()> check) override {
        if (afterConstruction_) afterConstruction_->push_back(std::move(check));
        else check();
    }

private:
    const Scope* scope_;
    std::string where_;
    Checks* afterConstruction_;
};

// One component's field values, waiting until all objects exist. Holds what is needed to read them
// later, when the Builder has moved on to other entries.
struct PendingFields {
    const TypeInfo* type;
    // A later Transform subclass on the same object replaces an earlier one.
    Ref<Component> component;
    // Points into the scene document or a template's root, not a copy.
    const ContentJson* fields;
    const Scope* scope;
    // Composed when queued, because the Builder's source_ changes as templates are entered and
    // left.
    std::string where;
};

// Holds the state of one top-level build. Call NewScope, then Build for each root, then
// ApplyFields, let the world finish the roots, and call RunAfterConstruction last.
class Builder {
public:
    Builder(World& world, Scene* scene, std::string source)
        : world_(world), scene_(scene), source_(std::move(source)) {}

    Scope& NewScope() {
        scopes_.push_back(std::make_unique<Scope>());
        return *scopes_.back();
    }

    // Creates one entry and everything below it, or returns null when the entry is skipped, in
    // which case its children are skipped too. `path` is built up for messages, as in
    // "Level/Door". `depth` counts nested templates, not nested children.
    GameObject* Build(const ContentJson& entry, Transform* parent, Scope& scope, const std::string& parentPath,
                      int depth) {
        if (!entry.is_object()) {
            Warn("an object entry under \"" + parentPath + "\" is not a JSON object; skipped");
            return nullptr;
        }
        GameObject* object = nullptr;
        bool fromTemplate = entry.contains("template");
        if (fromTemplate) {
            object = BuildTemplate(entry, parent, parentPath, depth);
            if (!object) return nullptr;
        } else {
            std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                                   : "New Game Object";
            object = world_.CreateUnderConstruction(name, scene_);
            if (parent) object->transform->SetParent(parent, false);
        }
        // On a placed template the entry's own name is not applied until ApplyProperties, so it is
        // looked up here to make messages show the final name.
        const std::string shownName =
            entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : object->name;
        const std::string path = parentPath.empty() ? shownName : parentPath + "/" + shownName;

        // The first holder of an id keeps it. For a placed template this names its root in the
        // placing file's scope, which is how that file can refer to it.
        if (entry.contains("id")) {
            if (!entry["id"].is_string()) Warn("\"id\" of \"" + path + "\" is not a text; ignored");
            else if (!scope.objects.emplace(entry["id"].get<std::string>(), object).second)
                Warn("id \"" + entry["id"].get<std::string>() + "\" is used twice; \"" + path + "\" not named by it");
        }

        if (entry.contains("components")) {
            if (!entry["components"].is_array()) Warn("\"components\" of \"" + path + "\" is not a list; ignored");
            else AddComponents(entry["components"], *object, scope, path, fromTemplate);
        }
        // After the components, so a Transform subclass among them gets the placement.
        ApplyProperties(entry, *object, path);
        // object->transform is read only now, since a Transform subclass among the components may
        // have replaced the first one. `depth` is passed unchanged because child lists are finite;
        // only templates can recurse without end.
        if (entry.contains("children")) {
            if (!entry["children"].is_array()) Warn("\"children\" of \"" + path + "\" is not a list; ignored");
            else
                for (const auto& child : entry["children"]) Build(child, object->transform, scope, path, depth);
        }
        // Comes after the children, so a path is looked up among the template's children and those
        // added by this entry. Overrides apply in list order and match current names: once one
        // renames "Arm" to "LeftArm", a later one must say "LeftArm/Hand".
        if (entry.contains("overrides")) {
            if (!fromTemplate) Warn("\"overrides\" of \"" + path + "\" is not on a placed template; ignored");
            else if (!entry["overrides"].is_array()) Warn("\"overrides\" of \"" + path + "\" is not a list; ignored");
            else
                for (const auto& o : entry["overrides"]) Override(o, *object, scope, path);
        }
        return object;
    }

    // Field values go in after every object of the file exists, so references may point anywhere in it.
    void ApplyFields() {
        // Runs in queue order. A template queues its own fields before the file placing it queues
        // overrides, so the placing file's values are written last and win.
        for (const PendingFields& p : pending_) {
            Component* component = p.component.Get();
            // The component was replaced or removed after its fields were queued, so there is
            // nothing to fill in.
            if (!component) continue;
            ReadContext context(p.scope, p.where, &afterConstruction_);
            TypeRegistry::ReadFields(*p.type, p.type->fromComponent(component), *p.fields, context);
        }
        pending_.clear();
    }

    // The checks fields asked for, once the built objects have had Awake/OnEnable.
    void RunAfterConstruction() {
        Checks checks = std::move(afterConstruction_);
        // A moved-from vector holds unspecified contents; clearing makes it empty for certain.
        afterConstruction_.clear();
        for (auto& check : checks) check();
    }

    // source_ names the template while one is being built, so a warning points at the content that
    // holds the faulty entry.
    void Warn(const std::string& text) const { Debug::LogWarning("Content: " + source_ + ": " + text); }

private:
    GameObject* BuildTemplate(const ContentJson& entry, Transform* parent, const std::string& parentPath, int depth) {
        const ContentJson& ref = entry["template"];
        if (!ref.is_string()) {
            Warn("\"template\" under \"" + parentPath + "\" is not a content path; object skipped");
            return nullptr;
        }
        // A template placed at depth 0 builds its content at depth 1, and so on. One that places
        // itself as a child is therefore built 24 times, and the placement met at depth 24 is
        // refused.
        if (depth >= MaxTemplateDepth) {
            Warn("template \"" + ref.get<std::string>() + "\" nests too deep (does it place itself?); skipped");
            return nullptr;
        }
        auto objectTemplate = Resources::Load<ObjectTemplate>(ref.get<std::string>());
        if (!objectTemplate) {
            Warn("template \"" + ref.get<std::string>() + "\" under \"" + parentPath + "\" not found; object skipped");
            return nullptr;
        }
        // Queued fields point into this template's root, so the asset has to stay alive until
        // ApplyFields.
        templates_.push_back(objectTemplate);
        // The template's own ids are its own; the placing file cannot see into it.
        Scope& inner = NewScope();
        std::string outerSource = source_;
        source_ = "template \"" + ref.get<std::string>() + "\"";
        // The parent and its path come from the placing file, but ids go to `inner`. The same
        // template placed twice thus never clashes with itself over ids.
        GameObject* object = Build(objectTemplate->root, parent, inner, parentPath, depth + 1);
        source_ = outerSource;
        return object;
    }

    // One object inside a placed template, found by its path of child names, takes the
    // placing file's id, properties and component fields, as the placed root does.
    void Override(const ContentJson& entry, GameObject& root, Scope& scope, const std::string& rootPath) {
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
            Warn("an override under \"" + rootPath + "\" has no \"path\"; skipped");
            return;
        }
        const std::string relative = entry["path"].get<std::string>();
        GameObject* object = Descendant(root, relative);
        const std::string path = rootPath + "/" + relative;
        if (!object) {
            Warn("override path \"" + path + "\" names no object of the template; skipped");
            return;
        }
        // "children" and "overrides" are refused here as well: an override changes an object and
        // its components but does not add objects below it.
        for (const auto& [key, value] : entry.items()) {
            if (key != "path" && key != "id" && key != "components" && key != "name" && key != "tag" &&
                key != "layer" && key != "active" && key != "static" && key != "transform")
                Warn("unknown key \"" + key + "\" in the override of \"" + path + "\"; ignored");
        }
        if (entry.contains("id")) {
            if (!entry["id"].is_string()) Warn("\"id\" of \"" + path + "\" is not a text; ignored");
            else if (!scope.objects.emplace(entry["id"].get<std::string>(), object).second)
                Warn("id \"" + entry["id"].get<std::string>() + "\" is used twice; \"" + path + "\" not named by it");
        }
        if (entry.contains("components")) {
            // Passing true makes entries match components the object already has; one with no
            // match is added as new.
            if (!entry["components"].is_array()) Warn("\"components\" of \"" + path + "\" is not a list; ignored");
            else AddComponents(entry["components"], *object, scope, path, true);
        }
        ApplyProperties(entry, *object, path);
    }

    // "a/b": the first child named a, then its first child named b.
    static GameObject* Descendant(GameObject& root, const std::string& relative) {
        GameObject* at = &root;
        std::size_t start = 0;
        // Takes one name per turn. For "Arm/Hand", start 0 gives "Arm", start 4 gives "Hand", and
        // start 9 is past the size of 8, which ends the loop. A name not found sets `at` to null
        // and ends it early.
        while (at && start <= relative.size()) {
            std::size_t slash = relative.find('/', start);
            if (slash == std::string::npos) slash = relative.size();
            const std::string name = relative.substr(start, slash - start);
            GameObject* next = nullptr;
            for (int i = 0; i < at->transform->ChildCount() && !next; ++i) {
                GameObject* child = at->transform->GetChild(i)->gameObject;
                if (child->name == name) next = child;
            }
            at = next;
            start = slash + 1;
        }
        // An empty path names nothing, not the root; the placing entry itself changes the root.
        return relative.empty() ? nullptr : at;
    }

    // Each key is applied on its own, and an absent one leaves the object as it is, so a placed
    // template keeps whatever the entry does not mention.
    void ApplyProperties(const ContentJson& entry, GameObject& object, const std::string& path) {
        // Vectors hold no references, so one context without a scope serves every call.
        static ReadContext none(nullptr, "");
        std::string error;
        if (entry.contains("name")) {
            if (entry["name"].is_string()) object.name = entry["name"].get<std::string>();
            else Warn("\"name\" of \"" + path + "\" is not a text; ignored");
        }
        if (entry.contains("tag")) {
            if (entry["tag"].is_string()) object.tag = entry["tag"].get<std::string>();
            else Warn("\"tag\" of \"" + path + "\" is not a text; ignored");
        }
        if (entry.contains("layer")) {
            const ContentJson& l = entry["layer"];
            // A layer may be given by name or by number; a value of another type becomes -1 and
            // fails the range test below.
            int layer = l.is_string() ? LayerMask::NameToLayer(l.get<std::string>())
                                      : (l.is_number_integer() ? l.get<int>() : -1);
            if (layer < 0 || layer > 31) Warn("unknown layer " + l.dump() + " on \"" + path + "\"; left at Default");
            else object.layer = layer;
        }
        if (entry.contains("active")) {
            if (entry["active"].is_boolean()) object.SetActive(entry["active"].get<bool>());
            else Warn("\"active\" of \"" + path + "\" is not true or false; ignored");
        }
        if (entry.contains("static")) {
            if (entry["static"].is_boolean()) object.isStatic = entry["static"].get<bool>();
            else Warn("\"static\" of \"" + path + "\" is not true or false; ignored");
        }
        if (!entry.contains("transform")) return;
        const ContentJson& t = entry["transform"];
        if (!t.is_object()) {
            Warn("\"transform\" of \"" + path + "\" is not an object; ignored");
            return;
        }
        for (const auto& [key, value] : t.items()) {
            Vector3 v;
            // The value is read before the key is looked at, so a key with an unreadable value is
            // reported for the value, even if the key is unknown too.
            if (!FieldCodec::Read(value, v, none, error)) {
                Warn("transform \"" + key + "\" of \"" + path + "\" skipped: " + error);
                continue;
            }
            if (key == "position") object.transform->SetLocalPosition(v);
            else if (key == "rotation") object.transform->SetLocalEulerAngles(v);
            else if (key == "scale") {
                // A 2D scale leaves depth unscaled: [2, 3] becomes (2, 3, 1).
                if (value.is_array() && value.size() == 2) v.z = 1.0f;
                object.transform->SetLocalScale(v);
            } else Warn("unknown transform value \"" + key + "\" of \"" + path + "\" skipped");
        }
    }

    // Adds the listed components, or with overridesTemplate first tries to match each to an
    // existing one. Field values are only queued here; "enabled" and ids take effect at once.
    void AddComponents(const ContentJson& list, GameObject& object, Scope& scope, const std::string& path,
                       bool overridesTemplate) {
        // How many entries of each type this list has had so far. It starts afresh on each call,
        // so two overrides of the same object both count from its first component.
        std::map<const TypeInfo*, int> seen;
        for (const auto& entry : list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Warn("a component of \"" + path + "\" has no \"type\"; skipped");
                continue;
            }
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Find(typeName);
            // The registry also holds types that are not components, such as data assets;
            // fromComponent tells them apart.
            if (!type || !type->fromComponent) {
                Warn("unknown component type \"" + typeName + "\" on \"" + path + "\"; skipped");
                continue;
            }
            Component* component = nullptr;
            if (overridesTemplate) {
                // The n-th entry of a type overrides the n-th component of that type from the template.
                int wanted = seen[type]++;
                // The count drops only on a component of exactly this type. For the second entry
                // `wanted` is 1: the first match lowers it to 0 and the second match is taken. If
                // the object has too few, the search ends empty and a component is added below.
                for (const auto& c : object.Components())
                    if (TypeRegistry::Of(*c) == type && wanted-- == 0) {
                        component = c.get();
                        break;
                    }
            }
            if (!component) {
                // A type without addComponent can still be overridden where it already exists, so
                // this is asked only after the search has failed.
                if (!type->addComponent) {
                    Warn("component type \"" + typeName + "\" on \"" + path + "\" cannot be created; skipped");
                    continue;
                }
                component = type->addComponent(object);
            }
            if (entry.contains("enabled")) {
                // Only a Behaviour can be switched on or off; on another component the key is
                // reported and ignored.
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                if (!entry["enabled"].is_boolean() || !behaviour)
                    Warn("\"enabled\" of " + typeName + " on \"" + path + "\" ignored");
                else behaviour->SetEnabled(entry["enabled"].get<bool>());
            }
            if (entry.contains("id")) {
                // The id is stored by the emplace inside this condition, which runs only for a
                // text. It fails on a repeated id, leaving the first holder in place.
                if (!entry["id"].is_string() ||
                    !scope.components.emplace(entry["id"].get<std::string>(), component).second)
                    Warn("component id " + entry["id"].dump() + " on \"" + path + "\" is not a new text; ignored");
            }
            // Queued by address: neither the entry nor the scope may move or be freed before
            // ApplyFields.
            if (entry.contains("fields")) {
                if (!entry["fields"].is_object()) Warn("\"fields\" of " + typeName + " on \"" + path + "\" ignored");
                else
                    pending_.push_back({type, Ref<Component>(component), &entry["fields"], &scope,
                                        source_ + ": " + path + "/" + typeName});
            }
        }
    }

    World& world_;
    Scene* scene_;
    std::string source_;
    // Each scope is allocated by itself, so references and queued pointers stay valid as this
    // vector grows.
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<PendingFields> pending_;
    Checks afterConstruction_;
    std::vector<std::shared_ptr<ObjectTemplate>> templates_;
};

// The slot behind ConstructingScene, returned by reference so BuildScene can set it and put it
// back.
Scene*& ConstructingSlot() {
    static Scene* scene = nullptr;
    return scene;
}

// The context for data assets, which are loaded outside any scene: there are no objects to refer
// to, so each object or component reference reads as null.
class NoObjects : public FieldReadContext {
public:
    explicit NoObjects(std::string where) : where_(std::move(where)) {}
    GameObject* ResolveObject(const ContentJson&) override { return nullptr; }
    Component* ResolveComponent(const ContentJson&, bool (*)(const Component&)) override { return nullptr; }
    std::string Where() const override { return where_; }

private:
    std::string where_;
};

} // namespace

std::optional<ContentJson> ContentLoader::ReadJsonFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Content: \"" + file.string() + "\" could not be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // parse throws on bad input, and an empty file counts as bad; the exception stops here and
    // becomes a log line and an empty result.
    try {
        return ContentJson::parse(text.str());
    } catch (const std::exception& e) {
        Debug::LogError("Content: \"" + file.string() + "\" is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

// Checks only that the root is an object. The entries within are checked on each build, so their
// warnings appear then and not at load.
std::shared_ptr<Asset> ContentLoader::LoadTemplateFile(const fs::path& file) {
    std::optional<ContentJson> doc = ReadJsonFile(file);
    if (!doc || !doc->is_object() || !doc->contains("template")) return nullptr;
    if (!(*doc)["template"].is_object()) {
        Debug::LogError("Content: \"" + file.string() + "\": \"template\" is not an object entry");
        return nullptr;
    }
    auto asset = std::make_shared<ObjectTemplate>();
    asset->root = std::move((*doc)["template"]);
    return asset;
}

// Creates the asset by its registered type name and reads its fields straight away, as no other
// object has to exist first. An unknown type or a "fields" that is not an object fails the whole
// load.
std::shared_ptr<Asset> ContentLoader::LoadDataAssetFile(const fs::path& file) {
    std::optional<ContentJson> doc = ReadJsonFile(file);
    if (!doc || !doc->is_object() || !doc->contains("asset")) return nullptr;
    const ContentJson& typeName = (*doc)["asset"];
    const TypeInfo* type = typeName.is_string() ? TypeRegistry::Find(typeName.get<std::string>()) : nullptr;
    if (!type || !type->createAsset) {
        Debug::LogError("Content: \"" + file.string() + "\": data asset type " + typeName.dump() +
                        " is not registered");
        return nullptr;
    }
    std::shared_ptr<ScriptableObject> asset = type->createAsset();
    if (doc->contains("fields")) {
        if (!(*doc)["fields"].is_object()) {
            Debug::LogError("Content: \"" + file.string() + "\": \"fields\" is not an object");
            return nullptr;
        }
        NoObjects context(file.filename().string());
        TypeRegistry::ReadFields(*type, type->fromAsset(asset.get()), (*doc)["fields"], context);
    }
    return asset;
}

// Entries that cannot be built are skipped with a warning and the result is still true; only a
// document without a "roots" list gives false.
bool ContentLoader::BuildScene(World& world, Scene& scene, const ContentJson& document, const std::string& source) {
    if (!document.is_object() || !document.contains("roots") || !document["roots"].is_array()) {
        Debug::LogError("Content: " + source + " is not a scene file (no \"roots\" list)");
        return false;
    }
    Builder builder(world, &scene, source);
    Scope& scope = builder.NewScope();
    // Held as Ref because the Awake of one root may destroy another before its turn comes.
    std::vector<Ref<GameObject>> roots;
    for (const auto& entry : document["roots"])
        if (GameObject* root = builder.Build(entry, nullptr, scope, "", 0)) roots.emplace_back(root);
    // All roots exist by now, so a field in the first may refer to an object in the last, and
    // every Awake finds its fields filled.
    builder.ApplyFields();
    // Saved and restored, not cleared, so that a scene built from within another scene's Awake
    // hands the slot back to the outer one.
    Scene* outer = ConstructingSlot();
    ConstructingSlot() = &scene;
    for (const auto& root : roots)
        if (GameObject* r = root.Get()) world.FinishConstruction(r);
    ConstructingSlot() = outer;
    builder.RunAfterConstruction();
    return true;
}

Scene* ContentLoader::ConstructingScene() { return ConstructingSlot(); }

// The caller must keep objectTemplate alive during the call, since queued fields point into its
// root. The constructing scene is left alone, so a template built from a hook during BuildScene
// still sees the outer scene there.
GameObject* ContentLoader::BuildTemplate(World& world, const ObjectTemplate& objectTemplate, Scene* scene,
                                         const std::function<void(GameObject&)>& place) {
    Builder builder(world, scene, "template \"" + objectTemplate.path + "\"");
    Scope& scope = builder.NewScope();
    GameObject* root = builder.Build(objectTemplate.root, nullptr, scope, "", 0);
    if (!root) return nullptr;
    builder.ApplyFields();
    // An Awake or a deferred check may destroy the new object; the Ref then yields null where the
    // raw pointer would dangle.
    Ref<GameObject> kept(root);
    // After the fields and before Awake, so what `place` sets wins over the template and is what
    // the hooks see.
    if (place) place(*root);
    world.FinishConstruction(root);
    builder.RunAfterConstruction();
    return kept.Get();
}

} // namespace engine

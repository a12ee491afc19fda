/*
 * Builds new objects from a template or from a live object in the current world. Templates are
 * handed to ContentLoader::BuildTemplate, with Place as the callback that names and positions the
 * result. A live object is copied in stages: CopyTree creates the objects and components and
 * records each pair in a CopyMap, then the queued field copies run through that map, then the root
 * is placed, and FinishConstruction ends the work. The public overloads check for null and choose
 * between these two paths.
 */
#include "engine/content/Instantiate.hpp"

#include "engine/Behaviour.hpp"
#include "engine/Debug.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/content/TypeRegistry.hpp"

#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {

// Links originals to their copies for one Instantiate call; game objects, transforms and other
// components share the table. An original without an entry maps to itself, which keeps references
// to things outside the copied tree.
class CopyMap : public FieldCopyContext {
public:
    Object* Map(Object* original) override {
        if (!original) return nullptr;
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second;
    }
    std::unordered_map<const Object*, Object*> copies;
};

// A component pair whose fields still have to be copied. The pointers are borrowed from the two
// objects.
struct PendingCopy {
    const TypeInfo* type;
    Component* destination;
    const Component* source;
};

World* CurrentWorld() {
    World* world = World::Current();
    if (!world) Debug::LogError("Instantiate: no world is running");
    return world;
}

// A parent decides the scene. Without one, the scene ContentLoader is constructing is used if it
// is already marked loaded; otherwise null is passed on.
Scene* TargetScene(Transform* parent) {
    if (parent) return parent->gameObject->GetScene();
    Scene* constructing = ContentLoader::ConstructingScene();
    return constructing && constructing->isLoaded ? constructing : nullptr;
}

// Called for the root alone, so children keep their plain names. Position and rotation take effect
// only when both are given.
void Place(GameObject& copy, const Vector3* position, const Quaternion* rotation, Transform* parent) {
    copy.name = World::CloneName(copy.name);
    // Parenting comes before the world placement. With a parent at x = 10 and a requested x of 3,
    // the copy ends at 3; attached afterwards with its local placement kept, it would end at 13.
    if (parent) copy.transform->SetParent(parent, false);
    if (position && rotation) copy.transform->SetPositionAndRotation(*position, *rotation);
}

// Copies the structure, flags and local placement of an object and its children, but no component
// fields; those are queued in pending. The recursion shares one map and one queue, so the caller
// can process the whole tree at once.
GameObject* CopyTree(World& world, const GameObject& original, Scene* scene, Transform* parent, CopyMap& map,
                     std::vector<PendingCopy>& pending) {
    GameObject* copy = world.CreateUnderConstruction(original.name, scene);
    if (parent) copy->transform->SetParent(parent, false);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->isStatic = original.isStatic;
    // Copies the object's own flag, not the state inherited from its parents, so a child that is
    // inactive only through its parent keeps its own flag set.
    if (!original.IsActiveSelf()) copy->SetActive(false);
    map.copies[&original] = copy;

    for (const auto& component : original.Components()) {
        const Component& part = *component;
        // The new object already has a Transform, so a plain one is just mapped to it. The exact
        // type test lets subclasses of Transform go on to be added like other components.
        if (typeid(part) == typeid(Transform)) {
            map.copies[component.get()] = copy->transform;
            continue;
        }
        const TypeInfo* type = TypeRegistry::Of(*component);
        if (!type || !type->addComponent) {
            Debug::LogWarning("Instantiate: component " + component->GetTypeName() + " of \"" + original.name +
                              "\" is not registered and was not copied");
            continue;
        }
        Component* made = type->addComponent(*copy);
        // The enabled flag is carried over separately from the queued fields, and before
        // construction is finished.
        if (auto* b = dynamic_cast<const Behaviour*>(component.get()); b && !b->IsEnabled())
            static_cast<Behaviour*>(made)->SetEnabled(false);
        map.copies[component.get()] = made;
        // Fields wait in the queue because they may refer to objects later in the tree that have
        // no copy yet.
        pending.push_back({type, made, component.get()});
    }
    // After the components, so a Transform subclass among them gets the placement.
    copy->transform->SetLocalPosition(original.transform->GetLocalPosition());
    copy->transform->SetLocalRotation(original.transform->GetLocalRotation());
    copy->transform->SetLocalScale(original.transform->GetLocalScale());
    // Each child is built under the copied parent, so local placements carry over and the
    // hierarchy keeps its shape.
    for (Transform* child : original.transform->Children())
        CopyTree(world, *child->gameObject, scene, copy->transform, map, pending);
    return copy;
}

GameObject* FromTemplate(const ObjectTemplate& original, const Vector3* position, const Quaternion* rotation,
                         Transform* parent) {
    World* world = CurrentWorld();
    if (!world) return nullptr;
    // The callback captures the arguments by reference, so it is valid only while this call is
    // running.
    return ContentLoader::BuildTemplate(*world, original, TargetScene(parent),
                                        [&](GameObject& copy) { Place(copy, position, rotation, parent); });
}

} // namespace

GameObject* InstantiateObject(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                              Transform* parent, const Component* component, Component** componentCopy) {
    World* world = CurrentWorld();
    if (!world) return nullptr;
    CopyMap map;
    std::vector<PendingCopy> pending;
    // The root is built without the parent, which Place attaches later. Copying an object under
    // itself therefore does not add the new copy to the children still being walked.
    GameObject* copy = CopyTree(*world, original, TargetScene(parent), nullptr, map, pending);
    // Every copy exists before any field is copied, so inner references find their copies.
    for (const PendingCopy& p : pending)
        TypeRegistry::CopyFields(*p.type, p.type->fromComponent(p.destination),
                                 p.type->fromComponent(const_cast<Component*>(p.source)), map);
    // CopyTree gave the root its local placement, which is wrong once the original's parent is
    // gone: local x = 2 under a parent at x = 5 must become 7. With a parent given, the local
    // placement is kept instead.
    if (!position && !parent) {
        // Without a parent the copy starts where the original stands in the world.
        Vector3 p = original.transform->GetPosition();
        Quaternion r = original.transform->GetRotation();
        Place(*copy, &p, &r, nullptr);
    } else {
        Place(*copy, position, rotation, parent);
    }
    // The map leads straight to the matching copy, so it is the right one even when the object
    // holds several components of the same type.
    if (component && componentCopy)
        *componentCopy = dynamic_cast<Component*>(map.Map(const_cast<Component*>(component)));
    // Must stay last, so that Awake finds the copied fields, the final parent and the final
    // placement.
    world->FinishConstruction(copy);
    return copy;
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return FromTemplate(original, nullptr, nullptr, parent);
}
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return FromTemplate(original, &position, &rotation, parent);
}
// Templates held by shared pointer may be empty, so this is logged and answered with null before
// the pointer is dereferenced.
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the template to copy is empty");
        return nullptr;
    }
    return FromTemplate(*original, nullptr, nullptr, parent);
}
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the template to copy is empty");
        return nullptr;
    }
    return FromTemplate(*original, &position, &rotation, parent);
}
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    return InstantiateObject(*original, nullptr, nullptr, parent, nullptr, nullptr);
}
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    return InstantiateObject(*original, &position, &rotation, parent, nullptr, nullptr);
}

} // namespace engine

/*
 * Owns a game object's components, delivers messages to their named operations and finds objects
 * in the current world. A component is linked to its object first, then registered with the world
 * and synced. The Transform sits at index 0 of components_, an order that destruction and
 * ReplaceTransform rely on. The static functions work on World::Current() and return null or an
 * empty list without one; the searches skip objects that are inactive or under construction.
 */
#include "engine/GameObject.hpp"

#include "engine/Debug.hpp"
#include "engine/Ref.hpp"
#include "engine/World.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(&world) {}

GameObject::~GameObject() {
    // Other components first, the Transform last: their destructors may still read it.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void GameObject::OnFieldChanged() {
    // Does nothing while no transform is set.
    if (transform) transform->NotifyOwnListeners();
}

GameObject* GameObject::Create(std::string name) {
    World* world = World::Current();
    if (!world) {
        Debug::LogError("GameObject::Create(\"" + name + "\") without a current world");
        return nullptr;
    }
    return world->CreateGameObject(std::move(name));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || tearingDown_) return;
    // Stored before RefreshActive, so the world works from the new value. Setting the same value
    // again, or any value during teardown, returned above.
    activeSelf_ = active;
    world_->RefreshActive(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; the component itself stays where it is, so the
    // reference remains valid.
    Component& c = *component;
    // Both links are set before the world sees the component, because GetWorld and the other
    // accessors go through gameObject.
    c.gameObject = this;
    c.transform = transform;
    components_.push_back(std::move(component));
    world_->RegisterComponent(c);
    world_->SyncComponent(c);
}

// Puts another Transform in place of the current one, keeping its pose, parent, children and
// listeners. The object must already have a Transform, and the old one has to survive until
// everything that points at it has been redirected.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform;
    Transform& t = *replacement;
    t.gameObject = this;
    t.transform = &t;
    t.localPosition_ = old->localPosition_;
    t.localRotation_ = old->localRotation_;
    t.localScale_ = old->localScale_;
    t.parent_ = old->parent_;
    t.children_ = old->children_;
    t.listeners_ = old->listeners_;
    t.listenersBelow_ = old->listenersBelow_;
    // Takes over the old slot in the parent's list instead of being appended, so the sibling order
    // stays the same.
    if (t.parent_)
        for (auto& sibling : t.parent_->children_)
            if (sibling == old) sibling = &t;
    for (Transform* child : t.children_) child->parent_ = &t;
    transform = &t;
    for (auto& c : components_) c->transform = &t;
    // This assignment destroys the old Transform, so it must come after the parent, the children
    // and the other components have been pointed at the new one.
    components_[0] = std::move(replacement);
    // Done after the swap, so code reached from here finds the new Transform through gameObject.
    t.Moved();
    world_->SyncComponent(t);
}

void GameObject::SendMessage(std::string_view name, const OperationArgument& argument, SendMessageOptions options) {
    // An operation may destroy this object, so the loop tests self before it touches components_
    // on each pass.
    Ref<GameObject> self(this);
    bool received = false;
    // An index stays usable when an operation adds components and the vector reallocates.
    // Components added at the end during the loop are visited too.
    for (std::size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->HasOperation(name)) continue;
        // Having the operation counts as receiving, even if CallOperation then skips it over an
        // unsuitable argument.
        received = true;
        c->CallOperation(name, argument);
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogWarning("SendMessage " + std::string(name) + " has no receiver!");
}

void GameObject::BroadcastMessage(std::string_view name, const OperationArgument& argument, SendMessageOptions options) {
    std::vector<Ref<GameObject>> subtree;
    // The subtree is collected before the first call, so objects added by an operation are not
    // visited, and those destroyed meanwhile are skipped through their refs.
    world_->CollectSubtree(*this, subtree);
    bool received = false;
    for (auto& ref : subtree) {
        GameObject* o = ref.Get();
        if (!o) continue;
        // The ref is tested again on each pass, since the previous call may have destroyed this
        // object.
        for (std::size_t i = 0; ref && i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->HasOperation(name)) continue;
            received = true;
            c->CallOperation(name, argument);
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogWarning("BroadcastMessage " + std::string(name) + " has no receiver!");
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (!world) return nullptr;
    const std::size_t slash = name.find('/');
    // A path is split at its first slash: "Ship/Hull/Gun" looks for an object "Ship" and then for
    // "Hull/Gun" below it.
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        std::string_view rest = name.substr(slash + 1);
        if (first.empty()) {
            // "/a/b": a must be a root object.
            const std::size_t next = rest.find('/');
            // For "/Ship/Hull", first becomes "Ship" and rest "Hull". For "/Ship" there is no
            // further slash, so first takes the whole text and rest is empty.
            first = rest.substr(0, next);
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        GameObject* found = nullptr;
        world->ForEachGameObject([&](GameObject& o) {
            // The first full match wins; later objects are still visited but return here. A
            // candidate without the wanted child leaves found null, so another object of the same
            // name can still match.
            if (found || o.name != first || !o.activeInHierarchy_ || o.underConstruction_) return;
            // Without the leading slash, the first name may match at any depth.
            if (name[0] == '/' && o.transform->GetParent()) return;
            if (rest.empty()) {
                found = &o;
                return;
            }
            // The child is tested as well, because an active object can have an inactive child.
            if (Transform* t = o.transform->Find(rest); t && t->gameObject->activeInHierarchy_) found = t->gameObject;
        });
        return found;
    }
    GameObject* found = nullptr;
    world->ForEachGameObject([&](GameObject& o) {
        // Names need not be unique; the first match in the world's order is returned.
        if (!found && o.activeInHierarchy_ && !o.underConstruction_ && o.name == name) found = &o;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    GameObject* found = nullptr;
    // Same rules as the search by plain name, with an exact comparison of the tag.
    world->ForEachGameObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy_ && !o.underConstruction_ && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    World* world = World::Current();
    if (!world) return result;
    world->ForEachGameObject([&](GameObject& o) {
        // The list holds plain pointers that do not keep the objects alive, so use it before
        // anything can destroy them.
        if (o.activeInHierarchy_ && !o.underConstruction_ && o.tag == tag) result.push_back(&o);
    });
    return result;
}

} // namespace engine

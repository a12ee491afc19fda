/*
 * Gives each object its id and shared life flag, and passes the static removal calls on to the
 * world that holds the object.
 */
#include "engine/Object.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {
int nextInstanceId = 1;

// The current world is the fallback for a component without a gameObject and may be null, so
// callers test the result.
World* WorldOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) return &go->GetWorld();
    if (auto* c = dynamic_cast<Component*>(object); c && c->gameObject) return &c->gameObject->GetWorld();
    return World::Current();
}
} // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(nextInstanceId++) {}

// Refs share the flag's ownership, so it outlives the object.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    if (World* w = WorldOf(object)) w->Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (World* w = WorldOf(object)) w->DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    if (World* w = WorldOf(object)) w->DontDestroyOnLoad(object);
}

} // namespace engine

/*
 * Switches off the marker pictures when play starts, disabling the renderers and leaving their
 * objects active.
 */
#include "multiplayer/NetworkedSpawnPointVisualizer.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedSpawnPointVisualizer>("NetworkedSpawnPointVisualizer");
} // namespace

void NetworkedSpawnPointVisualizer::Start() {
    // Goes one level deep: sprites on this object itself or on grandchildren keep their state.
    for (int i = 0; i < transform->ChildCount(); ++i) {
        for (engine::SpriteRenderer* picture :
             transform->GetChild(i)->gameObject->GetComponents<engine::SpriteRenderer>())
            picture->SetEnabled(false);
    }
}

} // namespace Tallowick::Wrenfall

/*
 * Carries the player by parenting, so the platform's movement moves the player too.
 */
#include "levels/hazards/RotatingPlatformPlatforms.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<RotatingPlatformPlatforms>("RotatingPlatformPlatforms");
} // namespace

void RotatingPlatformPlatforms::Start() { player = engine::GameObject::FindWithTag("Player"); }

void RotatingPlatformPlatforms::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only a collider on the tagged object itself counts, not one on a child of it.
    if (player && other.gameObject == player.Get()) player->transform->SetParent(transform);
}

void RotatingPlatformPlatforms::OnTriggerExit2D(engine::Collider2D& other) {
    // The player goes to the scene root, whatever its parent was before.
    if (player && other.gameObject == player.Get()) player->transform->SetParent(nullptr);
}

} // namespace Tallowick::Wrenfall

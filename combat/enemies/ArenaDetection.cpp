/*
 * Turns a player's entry into a trigger into a call on the arena found among the parents. The
 * operation is chosen by comparing a configured name with two fixed ones, and anything else is
 * logged.
 */
#include "combat/enemies/ArenaDetection.hpp"

#include "combat/enemies/ArenaManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<ArenaDetection>("ArenaDetection").Field("ArenaMethodName", &ArenaDetection::ArenaMethodName);
} // namespace

void ArenaDetection::Awake() { arena = GetComponentInParent<ArenaManager>(); }

void ArenaDetection::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject->CompareTag("Player")) return;
    if (!arena) {
        engine::Debug::LogError(gameObject->name + ": no arena above this detector");
        return;
    }
    // Only the arena's two entry operations can be named.
    if (ArenaMethodName == "PlayerEntered") {
        arena->PlayerEntered();
    } else if (ArenaMethodName == "StartArena") {
        arena->StartArena();
    } else {
        engine::Debug::LogError(gameObject->name + ": the arena has no entry operation named \"" + ArenaMethodName +
                                "\"");
    }
}

} // namespace Tallowick::Wrenfall

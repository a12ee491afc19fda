/*
 * Passes a named animation operation on to the character. Awake binds the name "StopSlide" to the
 * method, which then looks for a PlayerController on the parent object.
 */
#include "core/player/StopSlidingAnimationEvent.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<StopSlidingAnimationEvent>("StopSlidingAnimationEvent");
} // namespace

void StopSlidingAnimationEvent::Awake() {
    RegisterOperation("StopSlide", [this] { StopSlide(); });
}

void StopSlidingAnimationEvent::StopSlide() {
    engine::Debug::Log("Stop Slide");
    // A model without a parent, or whose parent has no PlayerController, ends in a null character,
    // and the event does nothing.
    engine::Transform* parent = transform->GetParent();
    // The networked character derives from the story one, so this reaches either.
    if (auto* character = parent ? parent->gameObject->GetComponent<PlayerController>() : nullptr) {
        character->StopSlide();
    }
}

} // namespace Tallowick::Wrenfall

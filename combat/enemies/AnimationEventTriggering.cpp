/*
 * Passes the text of a clip event on to the subscribers of OnAnimationEvent, without checking it.
 */
#include "combat/enemies/AnimationEventTriggering.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<AnimationEventTriggering>("AnimationEventTriggering")
                              .Field("OnAnimationEvent", &AnimationEventTriggering::OnAnimationEvent);
}

AnimationEventTriggering::AnimationEventTriggering() {
    // The operation name is what clips call, so it must stay as it is even if the method is
    // renamed.
    RegisterOperation("AnimationEvent", [this](const std::string& name) { AnimationEvent(name); });
}

void AnimationEventTriggering::AnimationEvent(const std::string& name) { OnAnimationEvent.Invoke(name); }

} // namespace Tallowick::Wrenfall

#pragma once
// On an enemy model: the relay through which its clips report named events
// ("Shoot", "Melee", "EndMelee" and the like) to the enemy kind that subscribed.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class AnimationEventTriggering : public engine::Behaviour {
public:
    // Clip events call the operation "AnimationEvent" with the event's text.
    AnimationEventTriggering();

    engine::Event<const std::string&> OnAnimationEvent;

    void AnimationEvent(const std::string& name);
};

} // namespace Tallowick::Wrenfall

#pragma once
// Common base of the player character and the enemy base: the map of animation
// parameter names and the tag the player object is found by.

#include <string>

#include "core/player/AnimationParameterNames.hpp"
#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class BaseWrenfallCharacter : public engine::Behaviour {
public:
    AnimationParameterNames targetAnimationParameterNames;
    std::string playerTagName = "Player";

    // Subclasses replace it and call it first.
    void Start() override;
};

} // namespace Tallowick::Wrenfall

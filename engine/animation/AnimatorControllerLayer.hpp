#pragma once
// One layer of an animator controller: its own state machine and weight.

#include <string>
#include <vector>

#include "engine/animation/AnimatorState.hpp"
#include "engine/animation/AnimatorStateTransition.hpp"

namespace engine {

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.0f;
    std::vector<AnimatorState> states;
    // Transitions from "AnyState", tried before the current state's own.
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // Index of the state the layer starts in; -1 when it has no states.
    int defaultState = -1;
};

} // namespace engine

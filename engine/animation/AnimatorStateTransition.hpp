#pragma once
// A way out of a state (or out of "AnyState") to another state of the same
// layer. Transitions switch at once: `duration` is kept as authored but no
// blending happens.

#include <vector>

#include "engine/animation/AnimatorCondition.hpp"

namespace engine {

struct AnimatorStateTransition {
    // Index of the destination among the layer's states.
    int destinationState = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state at which an exit-time transition may
    // be taken; below 1 it is offered again on every loop of a looping state.
    float exitTime = 0.75f;
    // Authored blend time in seconds (not blended: the switch is instant).
    float duration = 0.0f;
    // Normalised time at which the destination starts.
    float offset = 0.0f;
    // Only for "AnyState" transitions: may re-enter the state already playing.
    bool canTransitionToSelf = true;
};

} // namespace engine

#pragma once
// One test of a transition; a transition is taken only when all of its
// conditions hold.

#include <string>

#include "engine/animation/AnimatorConditionMode.hpp"

namespace engine {

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    // Index into the controller's parameters, resolved when the controller loads.
    int parameterIndex = -1;
};

} // namespace engine

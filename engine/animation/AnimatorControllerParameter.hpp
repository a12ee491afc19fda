#pragma once
// One parameter of an animator controller with its starting value.

#include <string>

#include "engine/animation/AnimatorControllerParameterType.hpp"

namespace engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    // Also the starting value of a trigger.
    bool defaultBool = false;
    // Animator::StringToHash(name).
    int nameHash = 0;
};

} // namespace engine

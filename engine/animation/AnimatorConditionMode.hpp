#pragma once
// How a transition condition tests its parameter against the threshold.

namespace engine {

enum class AnimatorConditionMode {
    If = 1,      // bool or trigger is set
    IfNot = 2,   // bool is clear
    Greater = 3, // float or int above the threshold
    Less = 4,    // float or int below the threshold
    Equals = 6,  // int (or float) equal to the threshold
    NotEqual = 7
};

} // namespace engine

#pragma once
// One state of a layer: the clip it plays, its speed and its transitions.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorStateTransition.hpp"

namespace engine {

struct AnimatorState {
    // As written in the controller; may include sub-state-machine names ("Jump.Airtime").
    std::string name;
    // The last part of `name` ("Airtime").
    std::string shortName;
    // "<layer name>.<name>" ("Base Layer.Jump.Airtime").
    std::string fullPath;
    int shortNameHash = 0;
    int nameHash = 0;
    int fullPathHash = 0;
    // Null for an empty state, which lasts one second and does not loop.
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
};

} // namespace engine

/*
 * Assembles a one-state controller from JSON text in memory, so a test can see which triggers a
 * screen fired without its real animations.
 */
#pragma once
// An animator with only the triggers a screen test reads, and a look at
// which of them are set.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"

namespace flowtest {

inline engine::Animator* AddTriggerAnimator(engine::GameObject* object, const std::vector<std::string>& triggers) {
    std::string parameters;
    for (const std::string& t : triggers) {
        // Puts a comma before each trigger but the first. Names go in unescaped, so they must not
        // contain quotes or backslashes.
        if (!parameters.empty()) parameters += ",";
        parameters += R"({"name": ")" + t + R"(", "type": "Trigger"})";
    }
    std::string error;
    // The single state has no transitions, so none can use up a trigger once it is set.
    auto controller = engine::AnimatorController::FromJsonText(
        R"({"parameters": [)" + parameters +
            R"(], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})",
        "Screen", error);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    return animator;
}

inline bool TriggerSet(engine::GameObject* object, const std::string& trigger) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    // A missing object or animator reads as not set.
    return animator && animator->GetBool(trigger);
}

} // namespace flowtest

#pragma once
// A state machine asset: parameters and layers of states joined by
// transitions. Content form (content/animators/<name>.json):
//   {"parameters": [{"name": "Jump", "type": "Trigger"},
//                   {"name": "Speed", "type": "Float", "default": 0.5}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//                "states": [{"name": "Idle", "speed": 1, "clip": {...} | "animations/Idle",
//                            "transitions": [{"to": "Jump", "hasExitTime": false, "exitTime": 0.75,
//                                             "duration": 0.1, "offset": 0,
//                                             "conditions": [{"parameter": "Jump", "mode": "If"}]}]}],
//                "anyState": [{"to": "Die", "canTransitionToSelf": false, "conditions": [...]}]}]}
// Types: "Float", "Int", "Bool", "Trigger". Modes: "If", "IfNot", "Greater",
// "Less", "Equals", "NotEqual" (with "threshold"). Layer weights default to 1
// for the first layer and 0 for the others.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorControllerLayer.hpp"
#include "engine/animation/AnimatorControllerParameter.hpp"
#include "engine/animation/RuntimeAnimatorController.hpp"

namespace engine {

class AnimatorController : public RuntimeAnimatorController,
                           public std::enable_shared_from_this<AnimatorController> {
public:
    ~AnimatorController() override;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    std::shared_ptr<const AnimatorController> GetController() const override;
    std::shared_ptr<AnimationClip> ResolveClip(const std::shared_ptr<AnimationClip>& original) const override;

    // Index of the parameter, or -1.
    int FindParameter(std::string_view name) const;
    int FindParameter(int nameHash) const;

    // Null with `error` naming the fault when the description is malformed.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& json, const std::string& name,
                                                        std::string& error);
    static std::shared_ptr<AnimatorController> FromJsonText(std::string_view text, const std::string& name,
                                                            std::string& error);
};

} // namespace engine

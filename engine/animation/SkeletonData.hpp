#pragma once
// The named animations of a skeletal 2D character and their durations (the
// bones themselves are not modelled). Content form
// (content/skeletons/<name>.json):
//   {"animations": [{"name": "perspective", "duration": 1.5}, ...]}

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Asset.hpp"

namespace engine {

class SkeletonData : public Asset {
public:
    struct Animation {
        std::string name;
        // Seconds.
        float duration = 0.0f;
    };

    ~SkeletonData() override;

    std::vector<Animation> animations;

    // Null when there is no animation of that name.
    const Animation* FindAnimation(std::string_view animationName) const;

    // Null with `error` set when malformed.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::ordered_json& json, std::string& error);
};

} // namespace engine

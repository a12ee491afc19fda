#pragma once
// One pending load of the scene-load queue: its operation, the scene's name
// and what to call with that name once it is in.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.hpp"

namespace Project::Utility {

struct LevelLoadingData {
    std::shared_ptr<engine::AsyncOperation> ao;
    std::string sceneName;
    std::function<void(const std::string&)> onLevelLoaded;
};

} // namespace Project::Utility

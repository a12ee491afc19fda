#pragma once
// An achievement (an authored data asset under content/Achievements/): its
// name, reward text and reward. The reward runs the handlers added to
// _rewardFunctionCalls and the static reward registered under
// _staticClassName and _staticFunctionName (AchievementRewards).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/ScriptableObject.hpp"
#include "engine/resources/TextAsset.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class Achievement : public engine::ScriptableObject {
public:
    std::string _achievementName;
    std::string _rewardMessage;
    std::string _staticFunctionName;
    std::string _staticClassName;
    // The asset's resource path, to find it again; the path it was loaded from when not authored.
    std::string _path;
    std::int32_t _staticFunctionIndex = 0;
    // Handlers added in code (an asset has no scene objects for authored calls to reach).
    engine::Event<> _rewardFunctionCalls;
    // The reward's source description; the static reward runs only while it is set.
    std::shared_ptr<engine::TextAsset> _staticFunctionSource;

    void Reward();
    std::string GetPath() const;
};

} // namespace Tallowick::Wrenfall

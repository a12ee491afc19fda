#pragma once
// Test stand-in for the match scene loader until match loading exists: loads
// the map additively and calls back when it is in; going to the menu is only counted.

#include <functional>
#include <string>

#include "engine/Behaviour.hpp"
#include "multiplayer/IMatchLoader.hpp"

namespace Tallowick::Wrenfall::TestSupport {

class StandInMatchLoader : public engine::Behaviour, public IMatchLoader {
public:
    std::string loadedMap;
    int mainMenuLoads = 0;

    void LoadMap(const std::string& sceneName, std::function<void()> onLoaded) override;
    void LoadMainMenu() override { ++mainMenuLoads; }
};

} // namespace Tallowick::Wrenfall::TestSupport

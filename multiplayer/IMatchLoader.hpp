#pragma once
// Loads the match's map beside the match scene and goes back to the menu.
// Seam until `ClientLevelLoader` (match loading) exists; the coordinator then calls it and this goes.

#include <functional>
#include <string>

namespace Tallowick::Wrenfall {

class IMatchLoader {
public:
    virtual ~IMatchLoader() = default;
    virtual void LoadMap(const std::string& sceneName, std::function<void()> onLoaded) = 0;
    virtual void LoadMainMenu() = 0;
};

} // namespace Tallowick::Wrenfall

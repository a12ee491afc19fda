#pragma once
// The authored list of scene names the name-based menu loader walks: the
// start-up scenes, the main menu and the story levels in order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

class GameLevelsContainer : public engine::ScriptableObject {
public:
    std::string SPLASH_SCREEN;
    std::string LOG_IN_SCENE;
    std::string MAIN_MENU;
    std::vector<std::string> levels;

    // The level after the active scene.
    std::string GetNextLevelName() const;
    // The entry after `sceneName`; the menu after the last entry, the first
    // entry for a name that is not in the list.
    std::string NextLevelNameAfter(std::string_view sceneName) const;
};

} // namespace Tallowick::Wrenfall

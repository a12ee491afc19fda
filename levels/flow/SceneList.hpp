#pragma once
// Scene-name constants of the name-based loaders.

namespace Project::Utility {

struct SceneList {
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* ONLINE = "Online";
};

} // namespace Project::Utility

/*
 * Finds the scene that follows a given one in the authored level list, matching by exact name and
 * taking the first match.
 */
#include "levels/flow/GameLevelsContainer.hpp"

#include <algorithm>

#include "engine/Scene.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GameLevelsContainer>("GameLevelsContainer")
                              .Field("SPLASH_SCREEN", &GameLevelsContainer::SPLASH_SCREEN)
                              .Field("LOG_IN_SCENE", &GameLevelsContainer::LOG_IN_SCENE)
                              .Field("MAIN_MENU", &GameLevelsContainer::MAIN_MENU)
                              .Field("levels", &GameLevelsContainer::levels);
} // namespace

std::string GameLevelsContainer::GetNextLevelName() const {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return NextLevelNameAfter(active ? std::string_view(active->name) : std::string_view());
}

std::string GameLevelsContainer::NextLevelNameAfter(std::string_view sceneName) const {
    auto it = std::find(levels.begin(), levels.end(), sceneName);
    // Tested first, because it + 1 is valid only when the name was found. With levels A, B and C,
    // "A" gives "B", "C" gives MAIN_MENU and an unlisted name gives "A"; an empty list ends here
    // with the menu.
    if (it == levels.end()) return levels.empty() ? MAIN_MENU : levels.front();
    if (it + 1 == levels.end()) return MAIN_MENU;
    return *(it + 1);
}

} // namespace Tallowick::Wrenfall

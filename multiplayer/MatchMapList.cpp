/*
 * Looks a scene name up in the map list by exact, case-sensitive comparison; an empty list
 * contains nothing.
 */
#include "multiplayer/MatchMapList.hpp"

#include <algorithm>

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MatchMapList>("MatchMapList").Field("maps", &MatchMapList::maps);
} // namespace

bool MatchMapList::Contains(std::string_view sceneName) const {
    return std::find(maps.begin(), maps.end(), sceneName) != maps.end();
}

} // namespace Tallowick::Wrenfall

/*
 * Holds the numbers and object references of a wall and nothing more. It overrides no engine
 * callback, so the values stay as they are until something outside sets them.
 */
#pragma once
// A designer's wall of stacked parts.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class WallManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> wallParts;
    int incrementHeightValue = 5;
    int oldIncrementHeightValue = 0;
    engine::Ref<engine::GameObject> wallObject_Reference;
    engine::Ref<engine::GameObject> wallObject;
    int wallNumber = 1;
    bool isWall = false;
};

} // namespace Tallowick::Wrenfall

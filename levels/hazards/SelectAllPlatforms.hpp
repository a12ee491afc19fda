#pragma once
// The designer's selection of a scene's platforms by layer and tag.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class SelectAllPlatforms : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> platformsInScene;
    int layerNumber = 8;
    std::string inputTag = "Undefined";
};

} // namespace Tallowick::Wrenfall

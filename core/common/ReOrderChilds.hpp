#pragma once
// Authoring-tool component: the objects it was told to reorder. The game only carries it.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ReOrderChilds : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _listToOrder;
};

} // namespace Tallowick::Wrenfall

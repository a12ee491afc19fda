#pragma once
// The match maps this build ships: the scenes a server may ask the client to load.

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

class MatchMapList : public engine::ScriptableObject {
public:
    std::vector<std::string> maps;

    bool Contains(std::string_view sceneName) const;
};

} // namespace Tallowick::Wrenfall

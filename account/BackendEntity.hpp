#pragma once
// The signed-in player's backend entity key and the names of the segments the
// player belongs to (filled by the player record store at start-up). A plain
// record: every member is read and written directly.

#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

class BackendEntity {
public:
    BackendEntity() = default;
    BackendEntity(std::string id, std::string type);

    std::string Id;
    std::string Type;
    std::vector<std::string> Segments;
};

} // namespace Tallowick::Wrenfall

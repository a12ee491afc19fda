#pragma once
// A player spawn marker of a match map. The server owns spawning; the client
// reads none of these values and only hides the marker's models.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Tallowick::Wrenfall {

class NetworkedPlayerSpawnPoint : public engine::Behaviour {
public:
    void Awake() override;

    // ---- fields, in declaration order
    bool IsBlueTeam = false;
    std::vector<std::uint16_t> PossiblePlayersCanSpawn;
    // The children's models, hidden on creation.
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshRenderers;
};

} // namespace Tallowick::Wrenfall

#pragma once
// Test stand-in for the match preloader until match loading exists: creates
// the avatars from a template one a frame, as loading them would, and
// initialises and registers each with the coordinator before counting it.

#include <deque>
#include <memory>
#include <utility>

#include "engine/Behaviour.hpp"
#include "multiplayer/IMatchPreloader.hpp"

namespace engine {
class ObjectTemplate;
}

namespace Tallowick::Wrenfall::TestSupport {

class StandInPreloader : public engine::Behaviour, public IMatchPreloader {
public:
    std::shared_ptr<engine::ObjectTemplate> avatarTemplate;
    int spawned = 0;

    void SpawnPlayerAync(uint16_t id, const PlayerSpawnData& spawnData) override;
    int spawnedPlayerCount() const override { return spawned; }
    void Update() override;

private:
    std::deque<std::pair<uint16_t, PlayerSpawnData>> waiting;
};

} // namespace Tallowick::Wrenfall::TestSupport

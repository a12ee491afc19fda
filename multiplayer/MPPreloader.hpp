#pragma once
// Creates the match's avatars: for each player of the game start it loads the
// avatar asset, instantiates it under its own object with the player's
// loadout code, initialises it with the player's id, name, position and
// facing, registers it with the coordinator and the ranking and only then
// counts it. Each avatar carries a cleaner that releases its own load, once,
// when it is destroyed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.hpp"
#include "multiplayer/AssetHandleAndLoad.hpp"
#include "net/messages/PlayerSpawnData.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MPPreloaderAutoCleaner;

class MPPreloader : public engine::Behaviour {
public:
    // The preloader made last; null once it is destroyed.
    static MPPreloader* Instance();

    // Addressable key of the networked avatar.
    std::string playerAvatarAsset;
    // Avatars instantiated so far; never decreased.
    int32_t spawnedPlayerCount = 0;
    std::map<int32_t, AssetHandleAndLoad> asyncOprationHandles;
    std::map<int32_t, PlayerSpawnData> playerSpawnDatas;

    // Loads and places the avatar of that player; an id already asked for is refused.
    void SpawnPlayerAync(uint16_t id, const PlayerSpawnData& spawnData);
    void AssignIdNamePositionAfterPreloading(uint16_t id, engine::GameObject& instance);
    // Releases the destroyed avatar's own load.
    void ReleaseAllocatedResourcesOnDestroy(const std::string& assetReference, MPPreloaderAutoCleaner& cleaner);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnAvatarLoaded(uint16_t id, const std::shared_ptr<engine::ObjectTemplate>& avatar);
    void OnAvatarInstantiated(uint16_t id, engine::GameObject& instance);
};

} // namespace Tallowick::Wrenfall

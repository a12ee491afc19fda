/*
 * Turns queued spawn requests into registered avatars, oldest first. SpawnPlayerAync only queues,
 * and the work happens in Update. A request that fails there is logged and dropped, so the spawned
 * count can stay below the number requested.
 */
#include "StandInPreloader.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall::TestSupport {

void StandInPreloader::SpawnPlayerAync(uint16_t id, const PlayerSpawnData& spawnData) {
    waiting.emplace_back(id, spawnData);
}

void StandInPreloader::Update() {
    if (waiting.empty()) return;
    // A copy, since pop_front destroys the queued element. Popping before the checks means a
    // failing request is not retried on the next frame.
    const auto [id, spawnData] = waiting.front();
    waiting.pop_front();
    ClientGameManager* coordinator = ClientGameManager::Instance();
    if (!avatarTemplate || !coordinator) {
        engine::Debug::LogError("StandInPreloader needs an avatar template and a coordinator");
        return;
    }
    const engine::Vector3 at(spawnData.Position.x, spawnData.Position.y, 0.0f);
    engine::GameObject* object = engine::Instantiate(avatarTemplate);
    auto* avatar = object ? object->GetComponent<ClientPlayerController>() : nullptr;
    if (!avatar) {
        engine::Debug::LogError("the avatar template has no ClientPlayerController");
        return;
    }
    avatar->LoadutsCode = spawnData.LoadoutCode;
    avatar->Initialize(id, spawnData.Name, at, spawnData.SpawnDirection);
    coordinator->players[id] = avatar;
    // Raised last, so whoever sees the count go up finds the player already registered.
    ++spawned;
}

} // namespace Tallowick::Wrenfall::TestSupport

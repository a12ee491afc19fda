/*
 * Registers the player spawn marker's fields and, on creation, disables the skinned models beneath
 * it while keeping references to them.
 */
#include "multiplayer/NetworkedPlayerSpawnPoint.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedPlayerSpawnPoint>("NetworkedPlayerSpawnPoint")
                              .Field("IsBlueTeam", &NetworkedPlayerSpawnPoint::IsBlueTeam)
                              .Field("PossiblePlayersCanSpawn", &NetworkedPlayerSpawnPoint::PossiblePlayersCanSpawn)
                              .Field("meshRenderers", &NetworkedPlayerSpawnPoint::meshRenderers);
} // namespace

void NetworkedPlayerSpawnPoint::Awake() {
    // The list is also a registered field, so entries it already holds are dropped; afterwards it
    // contains just the models found here.
    meshRenderers.clear();
    for (engine::SkinnedMeshRenderer* model : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        model->SetEnabled(false);
        meshRenderers.emplace_back(model);
    }
}

} // namespace Tallowick::Wrenfall

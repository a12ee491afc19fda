/*
 * Keeps one balloon registry reachable through a shared reference. Awake settles which copy owns
 * that reference, Start fills the owner's list with the balloons found at that moment, and
 * OnDestroy releases it. Balloons created after Start are not added here.
 */
#include "multiplayer/NetworkedSpawnObjectsManager.hpp"

#include <set>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientBalloonController.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedSpawnObjectsManager>("NetworkedSpawnObjectsManager");

engine::Ref<NetworkedSpawnObjectsManager> instance;
} // namespace

NetworkedSpawnObjectsManager* NetworkedSpawnObjectsManager::Instance() { return instance.Get(); }

void NetworkedSpawnObjectsManager::Awake() {
    if (instance && instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
}

void NetworkedSpawnObjectsManager::Start() {
    // A second copy still starts in the frame it removes itself.
    if (instance.Get() != this) return;
    std::set<std::uint16_t> ids;
    bool duplicated = false;
    for (ClientBalloonController* balloon : FindObjectsOfType<ClientBalloonController>()) {
        allSpawnedBallons.emplace_back(balloon);
        // The insert reports false for an id already seen. With ids 4, 7, 4 all three balloons
        // stay in the list and a single warning follows the loop.
        if (!ids.insert(balloon->networkId).second) duplicated = true;
    }
    if (duplicated) engine::Debug::LogWarning("Duplicated balloon ids found!");
}

void NetworkedSpawnObjectsManager::OnDestroy() {
    // The check keeps a removed second copy from clearing the owner's reference.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace Tallowick::Wrenfall

/*
 * Gives other components one place to ask for the player character. In the story it keeps a list,
 * filled by whoever registers or, failing that, by a scene search in Start; in a match the answer
 * comes from the client game manager instead.
 */
#include "core/inventory/PlayerFinder.hpp"

#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<PlayerFinder>("PlayerFinder").Field("isNetworked", &PlayerFinder::isNetworked);
} // namespace

PlayerFinder* PlayerFinder::Instance() { return instance_.Get(); }

void PlayerFinder::Awake() { instance_ = this; }

void PlayerFinder::Start() {
    // A character that registered itself before Start takes precedence, and the search is skipped
    // along with the inventory link it would set.
    if (isNetworked || !playerControllers.empty()) return;
    const std::vector<PlayerController*> players = FindObjectsOfType<PlayerController>();
    if (players.empty()) {
        engine::Debug::Log("no player in the scene");
        return;
    }
    playerControllers.emplace_back(players.front());
    loadoutManager = players.front()->GetComponent<PlayerInventory>();
}

PlayerController* PlayerFinder::GetPlayerController() const {
    if (isNetworked) {
        const ClientGameManager* match = ClientGameManager::Instance();
        return match ? match->LocalPlayer() : nullptr;
    }
    // Entries whose character no longer exists read as null and are passed over, so the first
    // living one is returned.
    for (const auto& player : playerControllers) {
        if (player) return player.Get();
    }
    return nullptr;
}

} // namespace Tallowick::Wrenfall

/*
 * Each spawn handler finds the room, picks a template, lets SpawnUnderRoom make the copy, writes
 * the server's id on it and appends a reference to the coordinator's list. The later handlers
 * search those lists by that id, so a spawn has to be handled before any message that names its
 * object; an id nobody carries changes nothing. Entries are not taken out of the lists here, which
 * is why each lookup has to pass over references whose object is gone.
 */
#include "multiplayer/ClientGameManager.hpp"

// The world objects on the server's word: coins, power-ups and balloons are
// spawned under the map root, removed or applied by id, and the balloons of
// each snapshot take their riders' swing and the server's position.

#include <algorithm>
#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "multiplayer/ClientBalloonController.hpp"
#include "multiplayer/ClientCoinController.hpp"
#include "multiplayer/ClientEmblem.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/NetworkedSpawnObjectsManager.hpp"
#include "net/messages/BalloonUpdateData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Pickups of another type are ignored by OnSpawnPickup.
constexpr uint16_t CoinPickupType = 38;
// In a balloon update this owner id means that nobody rides, so it is not compared with client
// ids.
constexpr uint16_t NoOwner = 99;

using TemplateList = std::vector<std::shared_ptr<engine::ObjectTemplate>>;

// The index comes from the server, so it is checked against the list: with three templates, 2
// gives the last and 3 gives null. An empty slot gives null too. The result points into the list
// itself and holds only while that list is unchanged.
const std::shared_ptr<engine::ObjectTemplate>* TemplateAt(const TemplateList& templates, uint16_t index) {
    return index < templates.size() && templates[index] ? &templates[index] : nullptr;
}

// A copy of the template under the map root, placed at the server's position; null when the
// template's root lacks T (logged, the copy removed).
template <class T>
T* SpawnUnderRoom(const std::shared_ptr<engine::ObjectTemplate>& original, ClientRoom& room, WireVector2 position,
                  const char* what) {
    engine::GameObject* made = engine::Instantiate(original, room.transform);
    if (!made) return nullptr;
    T* component = made->GetComponent<T>();
    if (!component) {
        engine::Debug::LogWarning(std::string("The ") + what + " template has no " + what + " component");
        // The copy already hangs under the room, so returning without this would leave an object
        // in the map that no list knows and no message could remove.
        engine::Object::Destroy(made);
        return nullptr;
    }
    // The wire position has only x and y, so z is fixed at 0 for everything spawned here.
    made->transform->SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    return component;
}

// A reference can still hand out an object that is marked for destruction, so a null check alone
// does not tell whether it may be used.
bool Live(const engine::GameObject* object) { return object && !object->IsDestroyPending(); }

} // namespace

void ClientGameManager::OnSpawnPickup(const SpawnPickupUpdate& data) {
    engine::Debug::Log("Currently spawning pickup");
    if (data.PickupType != CoinPickupType) return;
    engine::Debug::Log("Coin spawn");
    ClientRoom* room = ClientRoom::Instance();
    if (!room || !ClientCoinPrefab) {
        engine::Debug::LogWarning(std::string("Cannot spawn coin without ") +
                                  (room ? "a coin template" : "room instance"));
        return;
    }
    auto* coin = SpawnUnderRoom<ClientCoinController>(ClientCoinPrefab, *room, data.Position, "coin");
    if (!coin) return;
    // The id is what OnCoinDestroy matches later. The position is read back from the transform, so
    // the coin gets the place it was really put, z included.
    coin->InitializeCoin(data.PickupID, coin->transform->GetPosition());
    spawnedCoins.emplace_back(coin);
}

// Removes one coin per message: the first live, active one with this id. The entry stays in the
// list and is skipped from then on, so a repeated message for the same coin finds nothing and has
// no effect.
void ClientGameManager::OnCoinDestroy(uint16_t coinId) {
    for (const engine::Ref<ClientCoinController>& entry : spawnedCoins) {
        ClientCoinController* coin = entry.Get();
        // A coin destroyed earlier in this frame is still there until the frame ends.
        if (!coin || coin->coinId != coinId || !coin->gameObject->IsActiveInHierarchy() || !Live(coin->gameObject))
            continue;
        engine::Debug::Log("destory coin!");
        Destroy(coin->gameObject);
        return;
    }
}

void ClientGameManager::OnSpawnEmblem(const SpawnEmblemUpdate& data) {
    ClientRoom* room = ClientRoom::Instance();
    if (!room) {
        engine::Debug::LogWarning("Cannot spawn emblem without room instance");
        return;
    }
    // The type is an index into the room's emblem templates; one outside the list or with an empty
    // slot drops the spawn without a log line.
    const auto* original = TemplateAt(room->EmblemPrefabs, data.EmblemType);
    if (!original) return;
    auto* emblem = SpawnUnderRoom<ClientEmblem>(*original, *room, data.Position, "emblem");
    if (!emblem) return;
    emblem->networkID = data.EmblemID;
    spawnedEmblems.emplace_back(emblem);
}

// The first live match wins. Since destroyed emblems are passed over, an id that is used again
// finds the newer emblem, not the old entry.
ClientEmblem* ClientGameManager::SpawnedEmblem(uint16_t emblemId) const {
    for (const engine::Ref<ClientEmblem>& entry : spawnedEmblems) {
        ClientEmblem* emblem = entry.Get();
        if (emblem && emblem->networkID == emblemId && Live(emblem->gameObject)) return emblem;
    }
    return nullptr;
}

void ClientGameManager::OnEmblemCollected(uint16_t emblemId, uint16_t playerId) {
    ClientEmblem* emblem = SpawnedEmblem(emblemId);
    if (!emblem) {
        engine::Debug::Log("Could not find Emblem " + std::to_string(emblemId) + ", collection failed");
        return;
    }
    // A player without an avatar here gets no effect. The emblem's entry stays in the list either
    // way, so that OnEmblemExpired can find it under the same id while its object lives.
    if (ClientPlayerController* avatar = PlayerById(playerId)) emblem->ApplyEffectToPlayer(*avatar);
}

void ClientGameManager::OnEmblemExpired(uint16_t emblemId) {
    ClientEmblem* emblem = SpawnedEmblem(emblemId);
    if (!emblem) {
        engine::Debug::Log("Could not find Emblem " + std::to_string(emblemId) + ", expiration failed");
        return;
    }
    // The expiry names no player, so ending the effect is left to the emblem that started it.
    emblem->RemoveEffectFromPlayer();
}

void ClientGameManager::OnSpawnBalloon(const SpawnBalloonUpdate& data) {
    ClientRoom* room = ClientRoom::Instance();
    if (!room) {
        engine::Debug::LogWarning("Cannot spawn balloon without room instance");
        return;
    }
    const auto* original = TemplateAt(room->BallonPrefabs, data.BalloonType);
    if (!original) return;
    auto* balloon = SpawnUnderRoom<ClientBalloonController>(*original, *room, data.Position, "balloon");
    if (!balloon) return;
    balloon->networkId = data.BalloonID;
    spawnedBalloons.emplace_back(balloon);
}

// Collects the matching balloons first and applies the update afterwards. Unlike the coin and
// emblem lookups it does not stop at the first match: each balloon carrying the id takes the
// update.
void ClientGameManager::ApplyBalloonUpdate(const BalloonUpdateData& data, uint16_t ownId) {
    // The map's balloons and the spawned ones; a map without a registry has only the spawned.
    std::vector<ClientBalloonController*> balloons;
    // A balloon that stands in both the registry and the spawned list is added once, so it does
    // not take the same update twice.
    auto add = [&](const engine::Ref<ClientBalloonController>& entry) {
        ClientBalloonController* balloon = entry.Get();
        if (balloon && balloon->networkId == data.Id &&
            std::find(balloons.begin(), balloons.end(), balloon) == balloons.end())
            balloons.push_back(balloon);
    };
    if (const NetworkedSpawnObjectsManager* registry = NetworkedSpawnObjectsManager::Instance())
        for (const auto& entry : registry->allSpawnedBallons) add(entry);
    for (const auto& entry : spawnedBalloons) add(entry);

    // With own id 2, owner 5 attaches a rider and takes the sent swing, owner 2 attaches but
    // leaves the local swing alone, and owner 99 detaches and sets the swing back to 0. The
    // position is independent of this: it follows the update's flag, ridden or not.
    for (ClientBalloonController* balloon : balloons) {
        if (data.OwnerID == NoOwner) {
            balloon->isPlayerAttached = false;
            balloon->SetSwingOffset(0.0f);
        } else {
            balloon->isPlayerAttached = true;
            // The local rider's own swing leads; the server only echoes it.
            if (data.OwnerID != ownId) balloon->SetSwingOffset(data.SwingOffset);
        }
        if (data.ShouldSendPositionUpdate) balloon->UpdateTransforms(data);
    }
}

} // namespace Tallowick::Wrenfall

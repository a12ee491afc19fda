/*
 * Turns spawn requests into avatars through a chain of callbacks: SpawnPlayerAync stores the spawn
 * record and starts the load, OnAvatarLoaded patches a copy of the template and posts its
 * instantiation, and OnAvatarInstantiated sets up and counts the result. The player id is the key
 * throughout: playerSpawnDatas carries the record between the stages, and asyncOprationHandles
 * holds the load until that avatar's cleaner reports its destruction. Each deferred callback holds
 * a Ref to the preloader and does nothing if it is gone.
 */
#include "multiplayer/MPPreloader.hpp"

#include <string>
#include <utility>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/MainThread.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/Addressables.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/MPPreloaderAutoCleaner.hpp"
#include "multiplayer/RankingBasedPanel.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<MPPreloader>("MPPreloader").Field("playerAvatarAsset", &MPPreloader::playerAvatarAsset);

engine::Ref<MPPreloader> instance;

constexpr const char* AvatarType = "ClientPlayerController";

// A copy of the avatar template whose controller starts with that loadout code;
// the loaded template stays as it is, so loads in flight never see another's code.
std::shared_ptr<engine::ObjectTemplate> WithLoadout(const engine::ObjectTemplate& avatar, const std::string& code) {
    auto copy = std::make_shared<engine::ObjectTemplate>(avatar);
    nlohmann::ordered_json& components = copy->root["components"];
    // A missing or malformed list becomes an empty array, so the loop finds nothing and push_back
    // below has an array to add to.
    if (!components.is_array()) components = nlohmann::ordered_json::array();
    for (nlohmann::ordered_json& component : components) {
        if (component.is_object() && component.value("type", "") == AvatarType) {
            // Only the first matching component gets the code; its other fields stay as the
            // template has them.
            component["fields"]["LoadutsCode"] = code;
            return copy;
        }
    }
    // A placed template: an entry of the type overrides the placed one's controller.
    components.push_back({{"type", AvatarType}, {"fields", {{"LoadutsCode", code}}}});
    return copy;
}
} // namespace

MPPreloader* MPPreloader::Instance() { return instance.Get(); }

void MPPreloader::Awake() { instance = this; }

void MPPreloader::OnDestroy() {
    // A newer preloader may have taken the reference in its Awake, so only the current holder
    // clears it.
    if (instance.Get() == this) instance = nullptr;
}

void MPPreloader::SpawnPlayerAync(uint16_t id, const PlayerSpawnData& spawnData) {
    // emplace leaves an existing record untouched and reports false, so a repeated id neither
    // starts a second load nor overwrites the first one's handle.
    if (!playerSpawnDatas.emplace(id, spawnData).second) {
        engine::Debug::LogError("player " + std::to_string(id) + " is already being spawned; refused");
        return;
    }
    auto load = engine::Addressables::LoadAssetAsync<engine::ObjectTemplate>(playerAvatarAsset);
    // Stored before the callback is attached, so the handle is on record even if completion is
    // reported at once.
    asyncOprationHandles[id] = AssetHandleAndLoad{playerAvatarAsset, load};
    load.OnCompleted(
        [self = engine::Ref<MPPreloader>(this), id](engine::AsyncOperationHandle<engine::ObjectTemplate> done) {
            if (self) self->OnAvatarLoaded(id, done.Result());
        });
}

void MPPreloader::OnAvatarLoaded(uint16_t id, const std::shared_ptr<engine::ObjectTemplate>& avatar) {
    if (!avatar) {
        engine::Debug::LogError("the avatar asset \"" + playerAvatarAsset + "\" did not load; player " +
                                std::to_string(id) + " has no avatar");
        return;
    }
    // The record was stored by SpawnPlayerAync before the load began, so operator[] finds it here
    // and does not create an empty one.
    std::shared_ptr<engine::ObjectTemplate> copy = WithLoadout(*avatar, playerSpawnDatas[id].LoadoutCode);
    // Instantiated in a later frame, as the engine's asynchronous instantiation does.
    engine::MainThread::Post([self = engine::Ref<MPPreloader>(this), id, copy] {
        if (!self) return;
        if (engine::GameObject* object = engine::Instantiate(copy, self->transform))
            self->OnAvatarInstantiated(id, *object);
    });
}

void MPPreloader::OnAvatarInstantiated(uint16_t id, engine::GameObject& object) {
    engine::Debug::Log("spawned and Instantiated player");
    // Checked before any setup: an object without the controller cannot be initialised, so it is
    // destroyed and never counted.
    if (!object.GetComponent<ClientPlayerController>()) {
        engine::Debug::LogError("the avatar asset \"" + playerAvatarAsset + "\" has no " + AvatarType + "; player " +
                                std::to_string(id) + " has no avatar");
        Destroy(&object);
        return;
    }
    AssignIdNamePositionAfterPreloading(id, object);
    ++spawnedPlayerCount;
    auto* cleaner = object.AddComponent<MPPreloaderAutoCleaner>();
    // The id picks the handle to release. The asset key could not, as it is the same for all
    // avatars of this preloader.
    cleaner->playerId = id;
    cleaner->OnDestoryedEvent.emplace_back(
        [self = engine::Ref<MPPreloader>(this)](const std::string& reference, MPPreloaderAutoCleaner& destroyed) {
            if (self) self->ReleaseAllocatedResourcesOnDestroy(reference, destroyed);
        });
    cleaner->assetRefenrece = playerAvatarAsset;
}

void MPPreloader::AssignIdNamePositionAfterPreloading(uint16_t id, engine::GameObject& object) {
    auto* avatar = object.GetComponent<ClientPlayerController>();
    const auto record = playerSpawnDatas.find(id);
    if (!avatar || record == playerSpawnDatas.end()) return;
    const PlayerSpawnData& spawn = record->second;
    // The spawn position has only x and y; the avatar is placed at z 0.
    avatar->Initialize(spawn.Id, spawn.Name, engine::Vector3(spawn.Position.x, spawn.Position.y, 0.0f),
                       spawn.SpawnDirection);
    const NetworkIdentity* identity = avatar->Identity();
    ClientGameManager* coordinator = ClientGameManager::Instance();
    // The avatar is already initialised here; without an identity or a coordinator it enters
    // neither the player map nor the ranking.
    if (!identity || !coordinator) {
        engine::Debug::LogError("No match coordinator to register player " + std::to_string(id) + " with");
        return;
    }
    coordinator->players[identity->Id()] = avatar;
    if (RankingBasedPanel* ranking = coordinator->inGameRanking.Get()) {
        // The slot is added first, so the name set next has a row to go to.
        ranking->AddPlayerSlotFromID(identity->Id());
        ranking->SetPlayerDataFromPlayerID(identity->Id(), TrackedStatTypes::PlayerName, identity->NetworkName());
    }
}

void MPPreloader::ReleaseAllocatedResourcesOnDestroy(const std::string&, MPPreloaderAutoCleaner& cleaner) {
    // The avatar itself is already going. Only its own load is released, once: the other avatars still stand.
    const auto entry = asyncOprationHandles.find(cleaner.playerId);
    // No entry means the load was already released, which makes a second call for the same player
    // harmless.
    if (entry == asyncOprationHandles.end()) return;
    // Released before the erase, which destroys the stored handle.
    if (entry->second.handle.IsValid()) engine::Addressables::Release(entry->second.handle);
    asyncOprationHandles.erase(entry);
}

} // namespace Tallowick::Wrenfall

/*
 * Builds the ready screen's slots when the screen wakes, from the names the client manager holds
 * at that moment. AddSlot makes, places and labels each slot and adds it to the list that the two
 * ready methods later walk. A name that joins the manager's list afterwards gets no slot here.
 */
#include "multiplayer/GameScenePlayerReadyScreen.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "multiplayer/MPPlayerReadySlot.hpp"
#include "net/GlobalClientManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GameScenePlayerReadyScreen>("GameScenePlayerReadyScreen")
                              .Field("playerReadySlotPrefab", &GameScenePlayerReadyScreen::playerReadySlotPrefab)
                              .Field("slotSpacing", &GameScenePlayerReadyScreen::slotSpacing);

engine::Ref<GameScenePlayerReadyScreen> instance;
} // namespace

GameScenePlayerReadyScreen* GameScenePlayerReadyScreen::Instance() { return instance.Get(); }

void GameScenePlayerReadyScreen::Awake() {
    instance = this;
    RegisterOperation("SetAllPlayersToReadyStateWhenGameStarts", [this] { SetAllPlayersToReadyStateWhenGameStarts(); });
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::LogError("why there is no GlobalClientManager.Instance in the scene");
        return;
    }
    // Without a user record no name counts as local, so each player then appears under the real
    // name and none starts ready.
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    for (const std::string& name : manager->playersInTheMatch) {
        const bool local = record && name == record->ClientUserName;
        // The label replaces the local player's name, so SetPlayerReadyStateByName cannot find
        // this slot by the real name; it is marked ready right here instead.
        MPPlayerReadySlot* slot = AddSlot(local ? LocalPlayerLabel : name);
        if (slot && local) slot->SetReady();
    }
}

void GameScenePlayerReadyScreen::OnDestroy() {
    // A newer screen may already have taken the reference, and destroying the old one must not
    // clear it.
    if (instance.Get() == this) instance = nullptr;
}

MPPlayerReadySlot* GameScenePlayerReadyScreen::AddSlot(const std::string& name) {
    engine::GameObject* object =
        playerReadySlotPrefab ? engine::Instantiate(playerReadySlotPrefab, transform) : nullptr;
    auto* slot = object ? object->GetComponent<MPPlayerReadySlot>() : nullptr;
    if (!slot) {
        engine::Debug::LogError("No ready slot template with an MPPlayerReadySlot; " + name + " has no slot");
        // A copy without the component would stay on screen as a stray object, so it is destroyed.
        if (object) Destroy(object);
        return nullptr;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform)) {
        const engine::Vector2 at = rect->GetAnchoredPosition();
        // The new slot is not in the list yet, so the size counts the slots above it: with a
        // spacing of 56 the third slot sits 112 below the template's place.
        rect->SetAnchoredPosition({at.x, at.y - slotSpacing * static_cast<float>(pPlayerReadySlots.size())});
    }
    slot->SetPlayerName(name);
    pPlayerReadySlots.emplace_back(slot);
    return slot;
}

void GameScenePlayerReadyScreen::SetPlayerReadyStateByName(const std::string& name) {
    engine::Debug::Log("set " + name + " to be ready");
    for (const engine::Ref<MPPlayerReadySlot>& slot : pPlayerReadySlots) {
        if (slot && slot->GetPlayerName() == name) {
            slot->SetReady();
            return;
        }
    }
}

void GameScenePlayerReadyScreen::SetAllPlayersToReadyStateWhenGameStarts() {
    for (const engine::Ref<MPPlayerReadySlot>& slot : pPlayerReadySlots)
        if (slot) slot->SetReady();
}

} // namespace Tallowick::Wrenfall

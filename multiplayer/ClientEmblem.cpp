/*
 * Carries an emblem from touch to removal. The trigger only reports; ApplyEffectToPlayer and later
 * RemoveEffectFromPlayer do the work, sharing the emblem's ownerController and the avatar's
 * activeMPEmblems. Applying adds the kind to that list and hides the object, which must stay alive
 * because removal needs it to take the kind out again and run the subclass's finish step before
 * destroying it.
 */
#include "multiplayer/ClientEmblem.hpp"

#include <algorithm>
#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/MPEmblemUI.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "multiplayer/WorldObjectMessages.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto kinds =
    engine::RegisterEnum<MPEmblemType>({{"SHIELD", MPEmblemType::SHIELD}, {"HEALTH", MPEmblemType::HEALTH}});

const auto registration = engine::Register<ClientEmblem>("ClientEmblem")
                              .Field("networkID", &ClientEmblem::networkID)
                              .Field("type", &ClientEmblem::type)
                              .Field("pickupDescription", &ClientEmblem::pickupDescription)
                              .Field("pickupImage", &ClientEmblem::pickupImage)
                              .Field("ownerController", &ClientEmblem::ownerController);

} // namespace

const char* ClientEmblem::KindName(MPEmblemType type) { return type == MPEmblemType::HEALTH ? "HEALTH" : "SHIELD"; }

std::string ClientEmblem::ClassName() const {
    // The registry's name is preferred; GetTypeName is the fallback for a type without an entry.
    const engine::TypeInfo* info = engine::TypeRegistry::Of(*this);
    return info ? info->name : GetTypeName();
}

void ClientEmblem::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto* avatar = other.gameObject->GetComponent<ClientPlayerController>();
    if (!avatar || !avatar->IsLocal()) return;
    WorldObjectMessages::ReportEmblem(networkID, avatar->ClientId());
}

void ClientEmblem::ApplyEffectToPlayer(ClientPlayerController& avatar) {
    // A repeated collection must not take the emblem in use for a second one of its kind.
    if (ownerController) {
        engine::Debug::LogWarning("Emblem " + std::to_string(networkID) + " is already in effect");
        return;
    }
    std::vector<MPEmblemType>& active = avatar.activeMPEmblems;
    // This keeps each kind in the list at most once, so removal can erase just the first match.
    // The rejected emblem never gets an owner, and neither effect hook runs for it.
    if (std::find(active.begin(), active.end(), type) != active.end()) {
        Destroy(gameObject);
        return;
    }
    ownerController = &avatar;
    active.push_back(type);
    gameObject->SetActive(false);
    NetworkingUIManager* hud = NetworkingUIManager::Instance();
    // Only the local avatar's emblem raises the banner; for other avatars the effect starts
    // without it.
    if (avatar.IsLocal() && hud && hud->emblemUI)
        hud->emblemUI->Activate(KindName(type), pickupDescription, pickupImage);
    engine::Debug::Log("Effect started for '" + ClassName() + "'");
    OnEffectStarted();
}

void ClientEmblem::RemoveEffectFromPlayer() {
    // If the owner is already gone, only the list step is skipped; the finish hook and the
    // destruction still follow.
    if (ClientPlayerController* owner = ownerController.Get()) {
        std::vector<MPEmblemType>& active = owner->activeMPEmblems;
        if (auto it = std::find(active.begin(), active.end(), type); it != active.end()) active.erase(it);
    }
    engine::Debug::Log("Effect finished for '" + ClassName() + "'");
    OnEffectFinished();
    Destroy(gameObject);
}

} // namespace Tallowick::Wrenfall

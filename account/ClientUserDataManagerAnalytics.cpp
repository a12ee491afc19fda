// The record store's analytics events: the tracker's five events for callers
// that are not at a level's end. The player is looked up at each call, since
// the record store outlives every level and its player.

#include "account/AnalyticsEvents.hpp"
#include "account/ClientUserDataManager.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"

namespace Tallowick::Wrenfall {

namespace {
constexpr const char* Caller = "ClientUserDataManager";

AnalyticsEvents::Player FindAndRemember(ClientUserDataManager& record) {
    AnalyticsEvents::Player player = AnalyticsEvents::FindPlayer();
    record._player = player.object;
    record._playerController = player.controller;
    record._playerInventory = player.inventory;
    return player;
}
} // namespace

void ClientUserDataManager::CoinsPerLevel() { AnalyticsEvents::CoinsPerLevel(FindAndRemember(*this), Caller); }

void ClientUserDataManager::LevelComplete() { AnalyticsEvents::LevelComplete(Caller); }

void ClientUserDataManager::LevelDropped() { AnalyticsEvents::LevelDropped(Caller); }

void ClientUserDataManager::DamageFromEnemy() { AnalyticsEvents::DamageFromEnemy(FindAndRemember(*this), Caller); }

void ClientUserDataManager::LevelDied() { AnalyticsEvents::LevelDied(FindAndRemember(*this), Caller); }

} // namespace Tallowick::Wrenfall

/*
 * Builds five custom events and hands them to the analytics service. Data flows from FindPlayer's
 * snapshot into the event methods that read the player; each of those checks only the pointer it
 * needs, and then all five go through Send. A missing player part or a missing service ends the
 * call with a warning and no result, so callers need no checks of their own.
 */
#include "account/AnalyticsEvents.hpp"

#include <map>
#include <string>

#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "platform/analytics/AnalyticsClient.hpp"

namespace Tallowick::Wrenfall {

namespace {

using Parameters = std::map<std::string, platform::AnalyticsValue>;

// Yields -1 without an active scene, so the event still goes out with a "Level" value.
int ActiveSceneBuildIndex() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->buildIndex : -1;
}

void LogNotSent(const char* caller, const std::string& event, const std::string& why) {
    engine::Debug::LogWarning(std::string(caller) + ": " + event + " not sent: " + why);
}

// An empty return means the service was not asked; a failure reported by the service itself comes
// back as a value. The service is looked up on each call, so one installed later is used from the
// next event on.
std::optional<platform::AnalyticsResult> Send(const char* caller, const std::string& event,
                                              const Parameters& parameters) {
    platform::AnalyticsService* service = platform::AnalyticsClient::Current();
    if (!service) {
        LogNotSent(caller, event, "no analytics service is installed");
        return std::nullopt;
    }
    return service->CustomEvent(event, parameters);
}

} // namespace

// A tagged object may lack either component; that pointer then stays null and only the event
// reading it is skipped.
AnalyticsEvents::Player AnalyticsEvents::FindPlayer() {
    Player player;
    player.object = engine::GameObject::FindWithTag("Player");
    if (!player.object) return player;
    player.controller = player.object->GetComponent<PlayerController>();
    player.inventory = player.object->GetComponent<PlayerInventory>();
    return player;
}

// For example x = 50 gives 2.5 and is sent as 2, while x = 70 gives 3.5 and is sent as 4.
int AnalyticsEvents::PositionOf(float x) { return engine::Mathf::RoundToInt(x / 20.0f); }

std::optional<platform::AnalyticsResult> AnalyticsEvents::CoinsPerLevel(const Player& player, const char* caller) {
    if (!player.inventory) {
        LogNotSent(caller, "CoinsPerLevel", "no player inventory to read the collected coins from");
        return std::nullopt;
    }
    return Send(caller, "CoinsPerLevel",
                {{"Level", ActiveSceneBuildIndex()}, {"Coins", player.inventory->coinsCollected}});
}

std::optional<platform::AnalyticsResult> AnalyticsEvents::LevelComplete(const char* caller) {
    return Send(caller, "LevelComplete", {{"Level", ActiveSceneBuildIndex()}});
}

std::optional<platform::AnalyticsResult> AnalyticsEvents::LevelDropped(const char* caller) {
    return Send(caller, "LevelDropped", {{"Level", ActiveSceneBuildIndex()}});
}

std::optional<platform::AnalyticsResult> AnalyticsEvents::DamageFromEnemy(const Player& player, const char* caller) {
    if (!player.controller) {
        LogNotSent(caller, "DamageFromEnemy", "no player character");
        return std::nullopt;
    }
    return Send(caller, "DamageFromEnemy", {{"Damage", player.controller->GetSetDamage()}});
}

std::optional<platform::AnalyticsResult> AnalyticsEvents::LevelDied(const Player& player, const char* caller) {
    // The object's transform is all this event reads, so it works without controller or inventory.
    if (!player.object) {
        LogNotSent(caller, "LevelDied", "no object tagged \"Player\"");
        return std::nullopt;
    }
    const float x = player.object->transform->GetPosition().x;
    return Send(caller, "LevelDied", {{"Level", ActiveSceneBuildIndex()}, {"Position", PositionOf(x)}});
}

} // namespace Tallowick::Wrenfall

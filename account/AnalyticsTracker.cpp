/*
 * Forwards a level's events to AnalyticsEvents, either from the trigger or through operations
 * registered by name in Awake. Start caches the player, and the three events that read it refresh
 * that cache first if the object is gone. The references are then turned back into a plain Player
 * for the call.
 */
#include "account/AnalyticsTracker.hpp"

#include <optional>
#include <string>

#include "account/AnalyticsEvents.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<AnalyticsTracker>("AnalyticsTracker");

constexpr const char* Caller = "AnalyticsTracker";

// Stays silent on an empty result, because AnalyticsEvents has already logged why nothing was
// sent.
void LogResult(const std::optional<platform::AnalyticsResult>& result) {
    if (result) engine::Debug::Log("analyticsResult:" + std::string(platform::AnalyticsService::ResultName(*result)));
}

AnalyticsEvents::Player PlayerOf(const AnalyticsTracker& tracker) {
    return {tracker._player.Get(), tracker._playerController.Get(), tracker._playerInventory.Get()};
}
} // namespace

void AnalyticsTracker::Awake() {
    RegisterOperation("CoinsPerLevel", [this] { CoinsPerLevel(); });
    RegisterOperation("LevelComplete", [this] { LevelComplete(); });
    RegisterOperation("LevelDropped", [this] { LevelDropped(); });
    RegisterOperation("DamageFromEnemy", [this] { DamageFromEnemy(); });
    RegisterOperation("LevelDied", [this] { LevelDied(); });
}

void AnalyticsTracker::Start() { FindPlayer(); }

// Overwrites all three references together, so they describe the same object, or are all null when
// no player is tagged.
void AnalyticsTracker::FindPlayer() {
    const AnalyticsEvents::Player player = AnalyticsEvents::FindPlayer();
    _player = player.object;
    _playerController = player.controller;
    _playerInventory = player.inventory;
}

// The object reference alone decides whether to search, which keeps the tag lookup away from
// events fired while the player exists.
void AnalyticsTracker::FindPlayerIfGone() {
    if (!_player) FindPlayer();
}

void AnalyticsTracker::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // The two events are independent: if the coins cannot be sent, the completion is still
    // attempted.
    CoinsPerLevel();
    LevelComplete();
}

void AnalyticsTracker::CoinsPerLevel() {
    FindPlayerIfGone();
    LogResult(AnalyticsEvents::CoinsPerLevel(PlayerOf(*this), Caller));
}

// The service's answer is not logged here, though a warning for an unsent event still appears.
void AnalyticsTracker::LevelComplete() { AnalyticsEvents::LevelComplete(Caller); }

void AnalyticsTracker::LevelDropped() { LogResult(AnalyticsEvents::LevelDropped(Caller)); }

void AnalyticsTracker::DamageFromEnemy() {
    FindPlayerIfGone();
    LogResult(AnalyticsEvents::DamageFromEnemy(PlayerOf(*this), Caller));
}

void AnalyticsTracker::LevelDied() {
    FindPlayerIfGone();
    AnalyticsEvents::LevelDied(PlayerOf(*this), Caller);
}

} // namespace Tallowick::Wrenfall

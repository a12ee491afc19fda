#pragma once
// The five analytics custom events, built one way for the end-of-level
// tracker and the record store: "CoinsPerLevel", "LevelComplete",
// "LevelDropped", "DamageFromEnemy" and "LevelDied", sent to the process-wide
// analytics service. "Level" is the build index of the active scene.

#include <optional>

#include "engine/GameObject.hpp"
#include "platform/analytics/AnalyticsService.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;
class PlayerInventory;

class AnalyticsEvents {
public:
    // The player character's object and the components the events read.
    struct Player {
        engine::GameObject* object = nullptr;
        PlayerController* controller = nullptr;
        PlayerInventory* inventory = nullptr;
    };

    // The object tagged "Player" with its character and inventory; all null when there is none.
    static Player FindPlayer();

    // The service's answer, or none (after a log line naming `caller`) when
    // there is no analytics service or the event lacks what it reads.
    static std::optional<platform::AnalyticsResult> CoinsPerLevel(const Player& player, const char* caller);
    static std::optional<platform::AnalyticsResult> LevelComplete(const char* caller);
    static std::optional<platform::AnalyticsResult> LevelDropped(const char* caller);
    static std::optional<platform::AnalyticsResult> DamageFromEnemy(const Player& player, const char* caller);
    static std::optional<platform::AnalyticsResult> LevelDied(const Player& player, const char* caller);

    // The player's x divided by 20, halves to the even integer.
    static int PositionOf(float x);
};

} // namespace Tallowick::Wrenfall

#pragma once
// The level-end statistics panel: kills, jumps, damage, distance and the
// level's coins, written each time the panel is shown.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class PlayerInventory;
class StatsTracker;

class EndScreenStats : public engine::Behaviour {
public:
    // What the panel shows, as the statistics tracker and the inventory hold it.
    struct Figures {
        int monstersKilled = 0;
        int jumps = 0;
        float damageDealt = 0.0f;
        float distanceTravelled = 0.0f;
        float percentOfCoinsCollected = 0.0f;
        float coinsCollected = 0.0f;
        float coinTotal = 0.0f;
    };
    // The label texts for those figures.
    struct Lines {
        std::string kills, jumps, damage, distance, coinsPercent, coinsCollected, coinsTotal;
    };

    // Authored: the game manager's statistics.
    engine::Ref<StatsTracker> stats;
    // Found when shown.
    engine::Ref<PlayerInventory> playerInventory;
    engine::Ref<engine::Text> killText;
    engine::Ref<engine::Text> jumpText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::Text> coinsPercent;
    engine::Ref<engine::Text> coinsCollected;
    engine::Ref<engine::Text> CoinsTotal;

    static Lines Format(const Figures& figures);

    void OnEnable() override;
    void ApplyStats();
};

} // namespace Tallowick::Wrenfall

#pragma once
// The statistics menu: the game manager's tracker read each time it opens.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class StatsTracker;

class StatsMenu : public engine::Behaviour {
public:
    engine::Ref<StatsTracker> stats;
    engine::Ref<engine::Text> killText;
    engine::Ref<engine::Text> jumpText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> distanceText;
    // Play time is not shown.
    engine::Ref<engine::Text> timePlayText;
    engine::Ref<engine::Text> coinTotalText;

    void OnEnable() override;
    void ApplyStats();
};

} // namespace Tallowick::Wrenfall

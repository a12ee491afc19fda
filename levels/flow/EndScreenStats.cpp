#include "levels/flow/EndScreenStats.hpp"

#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EndScreenStats>("EndScreenStats")
                              .Field("killText", &EndScreenStats::killText)
                              .Field("jumpText", &EndScreenStats::jumpText)
                              .Field("damageText", &EndScreenStats::damageText)
                              .Field("distanceText", &EndScreenStats::distanceText)
                              .Field("coinsPercent", &EndScreenStats::coinsPercent)
                              .Field("coinsCollected", &EndScreenStats::coinsCollected)
                              .Field("CoinsTotal", &EndScreenStats::CoinsTotal);

// The whole part, toward zero.
std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }
} // namespace

EndScreenStats::Lines EndScreenStats::Format(const Figures& figures) {
    Lines lines;
    lines.kills = std::to_string(figures.monstersKilled);
    lines.jumps = std::to_string(figures.jumps);
    lines.damage = engine::NumberText::ToString(figures.damageDealt);
    lines.distance = Whole(figures.distanceTravelled) + "m";
    lines.coinsPercent = engine::NumberText::ToString(figures.percentOfCoinsCollected) + "%";
    lines.coinsCollected = engine::NumberText::ToString(figures.coinsCollected);
    lines.coinsTotal = Whole(figures.coinTotal);
    return lines;
}

void EndScreenStats::OnEnable() { ApplyStats(); }

void EndScreenStats::ApplyStats() {
    // Seam: PlayerInventory (guns): without the in-level inventory the panel keeps its texts.
    engine::Debug::Log("No in-level inventory yet; the statistics panel keeps its texts");
}

} // namespace Tallowick::Wrenfall

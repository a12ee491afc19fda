/*
 * Fills the labels of an end screen with figures from two sources, the stats tracker and the
 * player inventory. Enabling the component triggers ApplyStats, which gathers the numbers into
 * Figures, has Format turn them into text and writes the result to the labels. Format uses nothing
 * but its argument, so the wording can be changed apart from the lookup. Labels that aren't
 * assigned are skipped.
 */
#include "levels/flow/EndScreenStats.hpp"

#include "core/inventory/PlayerInventory.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EndScreenStats>("EndScreenStats")
                              .Field("stats", &EndScreenStats::stats)
                              .Field("killText", &EndScreenStats::killText)
                              .Field("jumpText", &EndScreenStats::jumpText)
                              .Field("damageText", &EndScreenStats::damageText)
                              .Field("distanceText", &EndScreenStats::distanceText)
                              .Field("coinsPercent", &EndScreenStats::coinsPercent)
                              .Field("coinsCollected", &EndScreenStats::coinsCollected)
                              .Field("CoinsTotal", &EndScreenStats::CoinsTotal);

constexpr const char* kNoStats = "Cannot retrieve stats.";

// The whole part, toward zero.
std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }
} // namespace

// Distance and coin total lose their fraction, so 12.9 travelled becomes "12m"; damage, coins
// collected and the percentage go through NumberText without that cut.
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
    PlayerInventory* inventory = PlayerInventory::Instance();
    // Without an inventory the labels keep the text they had; not even the "no stats" message is
    // written.
    if (!inventory) return;
    playerInventory = inventory;
    const auto write = [](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    if (!stats) {
        // The list holds pointers to the labels, so looping over it copies no references.
        for (const auto* label : {&killText, &jumpText, &damageText, &distanceText}) write(*label, kNoStats);
        // coinsPercent stands for the whole coin group: when it isn't assigned, coinsCollected and
        // CoinsTotal are left alone too, here and at the end of the method.
        if (coinsPercent) {
            for (const auto* label : {&coinsPercent, &coinsCollected, &CoinsTotal}) write(*label, kNoStats);
        }
        return;
    }
    engine::Debug::Log("applying stats");
    Figures figures;
    figures.monstersKilled = stats->MonstersKilled();
    figures.jumps = stats->Jumps();
    figures.damageDealt = stats->DamageDealt();
    figures.distanceTravelled = stats->DistanceTravelled();
    // The percentage and the collected count come from the inventory, while the total they belong
    // with comes from the stats tracker.
    figures.percentOfCoinsCollected = inventory->percentOfCoinsCollected;
    figures.coinsCollected = inventory->coinsCollected;
    figures.coinTotal = stats->CoinTotal();
    const Lines lines = Format(figures);
    write(killText, lines.kills);
    write(jumpText, lines.jumps);
    write(damageText, lines.damage);
    write(distanceText, lines.distance);
    if (!coinsPercent) return;
    write(coinsPercent, lines.coinsPercent);
    write(coinsCollected, lines.coinsCollected);
    write(CoinsTotal, lines.coinsTotal);
}

} // namespace Tallowick::Wrenfall

/*
 * Copies the tracker's figures into text labels as a snapshot. OnEnable finds the tracker on the
 * game manager's object and calls ApplyStats, which either formats the values or puts a notice in
 * their place. Figures that change while the menu stays open are not picked up until ApplyStats
 * runs again.
 */
#include "core/progress/StatsMenu.hpp"

#include <string>

#include "core/progress/StatsTracker.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/GameManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<StatsMenu>("StatsMenu")
                              .Field("killText", &StatsMenu::killText)
                              .Field("jumpText", &StatsMenu::jumpText)
                              .Field("damageText", &StatsMenu::damageText)
                              .Field("distanceText", &StatsMenu::distanceText)
                              .Field("timePlayText", &StatsMenu::timePlayText)
                              .Field("coinTotalText", &StatsMenu::coinTotalText);

// Labels are optional: one that is not assigned is skipped.
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}
} // namespace

void StatsMenu::OnEnable() {
    GameManager* game = GameManager::Instance();
    // Looked up on every opening, so a reference from an earlier game manager is not kept; without
    // a manager it becomes null.
    stats = game ? game->GetComponent<StatsTracker>() : nullptr;
    ApplyStats();
}

void StatsMenu::ApplyStats() {
    engine::Debug::Log("Applying menu stats");
    if (!stats) {
        // The loop goes over pointers to the members, so no reference is copied. timePlayText is
        // left untouched here as well.
        for (const auto* label : {&killText, &jumpText, &damageText, &distanceText, &coinTotalText}) {
            Write(*label, "Cannot retrieve stats.");
        }
        return;
    }
    engine::Debug::Log("applying stats");
    Write(killText, std::to_string(stats->MonstersKilled()));
    Write(jumpText, std::to_string(stats->Jumps()));
    Write(damageText, engine::NumberText::ToString(stats->DamageDealt()));
    Write(distanceText, engine::NumberText::ToString(stats->DistanceTravelled()));
    // Coins are held as a float and rounded down, so 500.9 shows as 500.
    Write(coinTotalText, std::to_string(engine::Mathf::FloorToInt(stats->CoinTotal())));
}

} // namespace Tallowick::Wrenfall

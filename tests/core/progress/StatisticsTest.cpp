/*
 * Tests the tracker's rules for accepting new figures, and the two displays: the statistics menu
 * and the fill bar. Each tracker figure has one name for both uses, reading without an argument
 * and writing with one, and a refused write leaves the old value without an error. The menu reads
 * the tracker when its object is activated, while the fill bar follows its slider every frame.
 */
#include <gtest/gtest.h>

#include "core/progress/FillBar.hpp"
#include "core/progress/StatsMenu.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/GameManager.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

class StatisticsTest : public support::WorldFixture {
protected:
    engine::Text* Label(const char* name) {
        auto* label = Create(name)->AddComponent<engine::Text>();
        // A placeholder that shows whether the code under test has written to the label at all.
        label->text = "-";
        return label;
    }
};

TEST_F(StatisticsTest, JumpsOnlyCountOnAndTheOtherFiguresNeverDecrease) {
    auto* stats = Create("GameManager")->AddComponent<StatsTracker>();
    EXPECT_EQ(stats->CoinTotal(), 500.0f);

    // A jump count is accepted only when it is exactly one more than the current: from 0, 2 is
    // refused and 1 is taken, and a repeated 1 changes nothing.
    stats->Jumps(2);
    EXPECT_EQ(stats->Jumps(), 0) << "two ahead is ignored";
    stats->Jumps(1);
    stats->Jumps(1);
    EXPECT_EQ(stats->Jumps(), 1);

    // The total starts at 500, so 499 is refused as a decrease and 501.5 is taken.
    stats->CoinTotal(499.0f);
    EXPECT_EQ(stats->CoinTotal(), 500.0f);
    stats->CoinTotal(501.5f);
    EXPECT_EQ(stats->CoinTotal(), 501.5f);

    // Each pair writes a higher value and then a lower one; the first must remain.
    stats->MonstersKilled(3);
    stats->MonstersKilled(2);
    stats->DamageDealt(12.5f);
    stats->DamageDealt(1.0f);
    stats->DistanceTravelled(4.0f);
    stats->DistanceTravelled(-1.0f);
    stats->PlayTime(9.0f);
    stats->PlayTime(0.0f);
    EXPECT_EQ(stats->MonstersKilled(), 3);
    EXPECT_EQ(stats->DamageDealt(), 12.5f);
    EXPECT_EQ(stats->DistanceTravelled(), 4.0f);
    EXPECT_EQ(stats->PlayTime(), 9.0f);
}

TEST_F(StatisticsTest, TheMenuReadsTheGameManagersTrackerEachTimeItOpens) {
    engine::GameObject* menuObject = Create("StatsMenu");
    // Inactive until the labels are assigned, because activation is what fills them in.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<StatsMenu>();
    menu->killText = Label("Kills");
    menu->jumpText = Label("Jumps");
    menu->damageText = Label("Damage");
    menu->distanceText = Label("Distance");
    menu->timePlayText = Label("Time");
    menu->coinTotalText = Label("Coins");

    menuObject->SetActive(true);
    EXPECT_TRUE(Log().Contains("Applying menu stats"));
    // No game manager exists yet. The time label is left out because it does not get this message,
    // and it still shows its placeholder at the end.
    for (engine::Text* label : {menu->killText.Get(), menu->jumpText.Get(), menu->damageText.Get(),
                                menu->distanceText.Get(), menu->coinTotalText.Get()}) {
        EXPECT_EQ(label->text, "Cannot retrieve stats.");
    }

    engine::GameObject* game = Create("GameManager");
    game->AddComponent<GameManager>();
    auto* stats = game->AddComponent<StatsTracker>();
    stats->MonstersKilled(4);
    stats->Jumps(1);
    stats->DamageDealt(37.5f);
    stats->DistanceTravelled(12.25f);
    stats->CoinTotal(507.9f);
    // The menu was already open, so it has to be closed and opened again to look for the tracker.
    // No step is needed in between.
    menuObject->SetActive(false);
    menuObject->SetActive(true);
    EXPECT_TRUE(Log().Contains("applying stats"));
    EXPECT_EQ(menu->killText->text, "4");
    EXPECT_EQ(menu->jumpText->text, "1");
    EXPECT_EQ(menu->damageText->text, "37.5");
    EXPECT_EQ(menu->distanceText->text, "12.25");
    EXPECT_EQ(menu->coinTotalText->text, "507") << "rounded down";
    EXPECT_EQ(menu->timePlayText->text, "-");
}

TEST_F(StatisticsTest, TheFillBarShowsItsSliderOutOfAHundred) {
    engine::GameObject* go = Create("FillBar");
    auto* slider = go->AddComponent<engine::Slider>();
    auto* bar = go->AddComponent<FillBar>();
    bar->_slider = slider;
    bar->_displayText = Label("Value");
    // Set before the bar starts, to show that the start overwrites it with 0.
    slider->SetValue(0.7f);
    Step();
    EXPECT_EQ(slider->GetValue(), 0.0f) << "set to 0 on start";
    EXPECT_EQ(bar->_displayText->text, "0/100");
    // Updates the text within the call: 0.5 of a hundred is 50.
    bar->currentValue(0.5f);
    EXPECT_EQ(bar->_displayText->text, "50/100");
    // Changes the slider behind the bar's back, so only the refresh during the step can bring the
    // text to 25.
    slider->SetValue(0.25f);
    Step();
    EXPECT_EQ(bar->_displayText->text, "25/100") << "refreshed every frame";
}

} // namespace

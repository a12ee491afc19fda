/*
 * Runs the level map against a level list and its buttons, and reads the outcome from sprites,
 * star objects, the unlock text and the log. Called without arguments, BuildMenu leaves the demo
 * list installed and level 1 unlocked, so loops that look for untouched buttons start at position
 * 1. The scroll test puts a canvas and a scroll view on top of that menu, while the pop-up test
 * needs no map at all.
 */
#include <gtest/gtest.h>

#include "LevelLoaderFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "levels/flow/PopUpWindowManager.hpp"

namespace {

using namespace flowtest;

class LevelSelectManagerTest : public LevelLoaderFixture {
protected:
    // Asks for the sprite and for an interactable toggle, so a button that looks unlocked but
    // can't be pressed doesn't count.
    bool Unlocked(int position) {
        return Button(position).sprite == "Sprites/Unlocked" &&
               Button(position).GetComponent<engine::Toggle>()->interactable;
    }
    bool Completed(int position) { return Button(position).sprite == "Sprites/Completed"; }
    // True for the unlocked and the completed look alike; a false result is how the tests show
    // that a button was left alone.
    bool Painted(int position) { return Button(position).sprite != "Sprites/Locked"; }
    // Adds the three active flags as 0 or 1, which gives a count but not which stars are lit.
    int StarsShown(int position) {
        LevelRating& r = Stars(position);
        return r.star1->IsActiveSelf() + r.star2->IsActiveSelf() + r.star3->IsActiveSelf();
    }
};

TEST_F(LevelSelectManagerTest, StartInstallsTheDemoListAndUnlocksItsFirstLevel) {
    BuildMenu();
    std::vector<int> ids;
    for (const auto& level : levels->Levels) ids.push_back(level->GetID());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 9, 13}));
    EXPECT_TRUE(levels->Levels[0]->GetUnlocked());
    EXPECT_FALSE(levels->Levels[1]->GetUnlocked());
    EXPECT_TRUE(Unlocked(0));
    EXPECT_FALSE(Painted(1));
    EXPECT_TRUE(map->levelUnlockedEffect->IsActiveSelf());
    EXPECT_EQ(map->levelUnlockText->GetComponent<engine::Text>()->text, "Level 1 Unlocked!");
    EXPECT_TRUE(Log().Contains("<b><color=#006e6e>[LevelSelectManager]</color></b> CREATING NEW LEVELS FOR DEMO"));
    EXPECT_TRUE(Log().Contains("[LevelSelectManager]</color></b> Unlocked Level 1"));
}

// The record read before the map first shows would be lost with the list its start replaces.
TEST_F(LevelSelectManagerTest, StoredProgressShowsEvenWhenTheRecordWasReadBeforeTheMapStarted) {
    // The first string unlocks levels 1 and 2, one character a level, and the second gives level 1
    // three stars; level 3 has no character and stays locked.
    RecordLoaded(Progress("11"), Progress("3"));
    BuildMenu(true, 0);
    // An inactive map can't run its start during the steps, so the record meets a list that is
    // still empty.
    map->gameObject->SetActive(false);
    Step(3);
    EXPECT_TRUE(levels->Levels.empty()) << "the record was read into the list as it was";
    map->gameObject->SetActive(true);
    Step(2);
    std::vector<int> ids;
    for (const auto& level : levels->Levels) ids.push_back(level->GetID());
    // The IDs run on without the gap of the demo list: 6 and 7 stand where 9 and 13 would be.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(levels->Levels[0]->GetRating(), Rating::Three);
    EXPECT_TRUE(levels->Levels[1]->GetUnlocked());
    EXPECT_FALSE(levels->Levels[2]->GetUnlocked());
    EXPECT_TRUE(Completed(0));
    EXPECT_EQ(StarsShown(0), 3);
    EXPECT_TRUE(Unlocked(1));
    // Level 2 is unlocked but unrated, so it gets the unlocked sprite and the particle, while the
    // rated level 1 shows as completed.
    EXPECT_TRUE(Stars(1).newUnlockParticle->IsActiveSelf());
    EXPECT_FALSE(Painted(2));
}

// Unlocking finds the button by list position, completing by ID - 1.
struct ButtonCase {
    // When set, Renumber runs before the two calls, and IDs 6 and 7 are then expected at positions
    // 5 and 6, where both rules agree.
    bool renumbered;
    int id;
    int unlockedButton;
    int completedButton; // -1: none
};

class ButtonForListAndId : public LevelSelectManagerTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonForListAndId, PaintsTheButtonOfItsRule) {
    const ButtonCase& c = GetParam();
    BuildMenu();
    if (c.renumbered) Renumber();
    map->UnlockLevel(c.id);
    // For ID 9 in the demo list, unlocking finds index 5 and paints button 5, but completion wants
    // button 8, which the menu lacks, so no button turns completed.
    map->OnLevelComplete(c.id);
    for (int position = 1; position < ButtonCount; ++position) {
        const bool completed = position == c.completedButton;
        const bool unlocked = position == c.unlockedButton;
        EXPECT_EQ(Completed(position), completed) << position;
        // A position named by neither rule must keep the locked sprite, so the loop also catches a
        // call that paints a wrong button.
        EXPECT_EQ(Painted(position), completed || unlocked) << position;
        // Where both rules meet on one button, completion ran second and its sprite stands, so the
        // unlocked look can only be checked elsewhere.
        if (unlocked && !completed) {
            EXPECT_TRUE(Unlocked(position)) << position;
        }
    }
    EXPECT_TRUE(levels->Levels[static_cast<std::size_t>(c.unlockedButton)]->GetUnlocked());
    EXPECT_EQ(map->levelUnlockText->GetComponent<engine::Text>()->text, "Level " + std::to_string(c.id) + " Unlocked!");
}

INSTANTIATE_TEST_SUITE_P(LevelSelectManagerTest, ButtonForListAndId,
                         testing::Values(ButtonCase{false, 9, 5, -1}, // nine buttons would be needed for ID 9
                                         ButtonCase{false, 5, 4, 4}, // the first five agree
                                         ButtonCase{false, 13, 6, -1}, ButtonCase{true, 6, 5, 5},
                                         ButtonCase{true, 7, 6, 6}));

TEST_F(LevelSelectManagerTest, StarsNeverGoDownAndTheParticleGoesOffOnCompletion) {
    BuildMenu();
    Stars(0).SetAchievedRating(Rating::Two);
    map->ToggleLevelVFX(1, true);
    EXPECT_TRUE(Stars(0).newUnlockParticle->IsActiveSelf());
    // The list now holds one star while the button shows two, so completing must keep the two.
    // Raising the list to three further down lets the same call show three.
    levels->Levels[0]->SetRating(Rating::One);
    map->OnLevelComplete(1);
    EXPECT_EQ(Stars(0).GetAchievedRating(), Rating::Two);
    EXPECT_EQ(StarsShown(0), 2);
    EXPECT_FALSE(Stars(0).newUnlockParticle->IsActiveSelf());
    EXPECT_TRUE(Completed(0));

    levels->Levels[0]->SetRating(Rating::Three);
    map->OnLevelComplete(1);
    EXPECT_EQ(StarsShown(0), 3);
}

TEST_F(LevelSelectManagerTest, LevelsWithoutAListEntryOrAButtonAreSkipped) {
    BuildMenu();
    Log().Clear();
    // ID 6 falls in the gap between 5 and 9, so there is no entry to unlock, and the text written
    // at start must stay.
    map->UnlockLevel(6);
    EXPECT_TRUE(Log().Contains("No level 6 to unlock"));
    for (int position = 1; position < ButtonCount; ++position) EXPECT_FALSE(Painted(position));
    EXPECT_EQ(map->levelUnlockText->GetComponent<engine::Text>()->text, "Level 1 Unlocked!");

    // Completion and particle both go to button ID - 1, so 8 asks for position 7 and 0 for
    // position -1, both outside the menu.
    map->OnLevelComplete(8);
    map->OnLevelComplete(0);
    map->ToggleLevelVFX(8, true);
    map->ToggleLevelVFX(0, true);
    for (int position = 0; position < ButtonCount; ++position) {
        EXPECT_FALSE(Completed(position));
        EXPECT_FALSE(Stars(position).newUnlockParticle->IsActiveSelf());
    }

    // A button without its rating component is reported by completion and skipped by the particle.
    engine::Object::DestroyImmediate(&Stars(2));
    map->OnLevelComplete(3);
    EXPECT_TRUE(Completed(2));
    EXPECT_TRUE(Log().Contains("could not find levelRating Script"));
    // Nothing is checked after this call: the test passes if it returns although the component
    // holding the particle is gone.
    map->ToggleLevelVFX(3, true);
}

TEST_F(LevelSelectManagerTest, StarsShowUpToTheRatingAndStartAppliesTheStoredOne) {
    BuildMenu();
    // The closing None after Three shows that setting a rating directly also turns stars off; the
    // rule that stars never drop belongs to OnLevelComplete.
    for (auto [rating, shown] : {std::pair{Rating::None, 0}, std::pair{Rating::One, 1}, std::pair{Rating::Two, 2},
                                 std::pair{Rating::Three, 3}, std::pair{Rating::None, 0}}) {
        Stars(0).SetAchievedRating(rating);
        EXPECT_EQ(StarsShown(0), shown);
        // Together with the count, the two outer stars fix the order of filling: a count of 2 with
        // star3 off can only be star1 and star2.
        EXPECT_EQ(Stars(0).star1->IsActiveSelf(), shown >= 1);
        EXPECT_EQ(Stars(0).star3->IsActiveSelf(), shown >= 3);
    }
    EXPECT_EQ(StarsShown(1), 0) << "the stored None hid every authored star at start";

    Stars(1).ToggleParticle(true);
    EXPECT_TRUE(Stars(1).newUnlockParticle->IsActiveSelf());
    // The particle is put out first, so finding it lit again proves that the operation called by
    // name did it.
    Stars(1).ToggleParticle(false);
    ASSERT_TRUE(Stars(1).CallOperation("LevelUnlocked"));
    EXPECT_TRUE(Stars(1).newUnlockParticle->IsActiveSelf());
}

class MapScrollTest : public LevelSelectManagerTest {
protected:
    // A 200-pixel view over a 1200-pixel map with both arrows up.
    void BuildScroll() {
        BuildMenu();
        auto* canvasObject = Create("Map canvas");
        canvasObject->AddComponent<engine::Canvas>();
        auto* view = Rect(Create("Map view"), canvasObject->transform, 200.0f);
        auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
        // The content is 1200 - 200 = 1000 pixels wider than the view, and normalized positions 0
        // to 1 span that distance.
        scroll->content = Rect(Create("Map content"), view, 1200.0f);
        scroll->vertical = false;
        map->mapScroll = scroll;
        map->scrollLeft = Create("Left arrow");
        map->scrollRight = Create("Right arrow");
    }
    engine::RectTransform* Rect(engine::GameObject* o, engine::Transform* parent, float width) {
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetParent(parent, false);
        // With the anchors on one point, sizeDelta is the rect's real size, so width holds
        // whatever the parent measures.
        rt->anchorMin = rt->anchorMax = rt->pivot = engine::Vector2(0, 0);
        rt->sizeDelta = engine::Vector2(width, 100.0f);
        rt->SetPosition(engine::Vector3(0, 0, 0));
        return rt;
    }
};

TEST_F(MapScrollTest, ArrowsHideAtTheEndsOfTheClampedView) {
    BuildScroll();
    for (int press = 1; press <= 4; ++press) {
        map->ScrollMapRight();
        EXPECT_TRUE(map->scrollRight->IsActiveSelf()) << press;
        EXPECT_TRUE(map->scrollLeft->IsActiveSelf()) << press;
    }
    // Four presses stay between the ends and the fifth reaches the right one, which hides its
    // arrow.
    map->ScrollMapRight();
    EXPECT_FALSE(map->scrollRight->IsActiveSelf());
    // A press beyond the end must not push the position past 1, or the way back would take more
    // than five presses.
    map->ScrollMapRight();
    EXPECT_FALSE(map->scrollRight->IsActiveSelf());
    EXPECT_FLOAT_EQ(map->mapScroll->GetHorizontalNormalizedPosition(), 1.0f);

    for (int press = 1; press <= 4; ++press) {
        map->ScrollMapLeft();
        EXPECT_TRUE(map->scrollRight->IsActiveSelf()) << press;
        EXPECT_TRUE(map->scrollLeft->IsActiveSelf()) << press;
    }
    map->ScrollMapLeft();
    EXPECT_FALSE(map->scrollLeft->IsActiveSelf());
    // Repeated float steps can leave a tiny remainder near zero, hence a tolerance where the right
    // end is compared more tightly.
    EXPECT_NEAR(map->mapScroll->GetHorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(LevelSelectManagerTest, AnInformationButtonShowsOnlyItsOwnPanel) {
    auto* popups = Create("Pop-ups")->AddComponent<PopUpWindowManager>();
    // Lists the members in panel order, so index i is panel i + 1, and holds pointers so that the
    // loop below fills the component's own references.
    engine::Ref<engine::GameObject>* panels[] = {
        &popups->Forrest_Level_1, &popups->Forrest_Level_2, &popups->Forrest_Level_3, &popups->Forrest_Level_4,
        &popups->Forrest_Level_5, &popups->Forrest_Level_6, &popups->Forrest_Level_7, &popups->Forrest_Level_8,
        &popups->Forrest_Level_9, &popups->Forrest_Level_10};
    for (int i = 0; i < PopUpWindowManager::PanelCount; ++i) *panels[i] = Create("Panel " + std::to_string(i + 1));

    // Opening 7 before 4 gives the second call an earlier panel to close; index 3 in the loop is
    // panel 4.
    popups->Forrest_Normal_Level_7();
    ASSERT_TRUE(popups->CallOperation("Forrest_Normal_Level_4"));
    for (int i = 0; i < PopUpWindowManager::PanelCount; ++i) {
        EXPECT_EQ((*panels[i])->IsActiveSelf(), i == 3) << "panel " << i + 1;
    }
    popups->Forrest_Normal_Level_10();
    EXPECT_TRUE(popups->Forrest_Level_10->IsActiveSelf());
    EXPECT_FALSE(popups->Forrest_Level_4->IsActiveSelf());
}

} // namespace

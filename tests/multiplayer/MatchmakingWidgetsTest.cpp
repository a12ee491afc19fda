// The matchmaking screen's widgets and the two mode selectors: the carousel's
// reversed arrows and its 0..2 index, the prototype selector's mode names,
// the player status list and its unclamped timer, and the three animations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/HomeManager.hpp"
#include "multiplayer/MatchmakingLobbyStatus.hpp"
#include "multiplayer/MatchmakingTimeElapsedAnimation.hpp"
#include "multiplayer/Matchmaking_BalloonAnimator.hpp"
#include "multiplayer/Matchmaking_ScrollBackground.hpp"
#include "multiplayer/Matchmaking_playersFoundUISetter.hpp"
#include "multiplayer/MultiplayerModeSelection.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using engine::Vector2;
using engine::Vector3;

// These tests build each widget from bare objects, drive it with frames of chosen length,
// button-like calls or messages sent by name, and compare transforms, labels and log lines with
// worked values. Where a widget reads its fields at start-up, its object stays inactive until they
// are filled in, and the next step then runs the start. The derived lobby fixture adds player rows
// whose child names form the paths that the status code looks up.
class MatchmakingWidgetsTest : public support::WorldFixture {
protected:
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* o = Create(name);
        auto* rect = o->AddComponent<engine::RectTransform>();
        if (parent) rect->SetParent(parent, false);
        return rect;
    }
    // Returns a carousel that has already started. The mode count must be in place before
    // activation, because start-up corrects it and derives Step from it: 4 modes give 0.25, and 0
    // becomes 1 with a step of 1.
    MultiplayerModeSelection* Carousel(int includedModes, float startValue) {
        engine::GameObject* o = Create("ModeSelection");
        o->SetActive(false);
        auto* bar = Create("Scrollbar")->AddComponent<engine::Scrollbar>();
        bar->SetValueWithoutNotify(startValue);
        auto* selection = o->AddComponent<MultiplayerModeSelection>();
        selection->scrollbar = bar;
        selection->IncludedModes = includedModes;
        o->SetActive(true);
        Step();
        return selection;
    }
};

TEST_F(MatchmakingWidgetsTest, TheCarouselsArrowsAreReversedAndItsIndexStaysWithinZeroToTwo) {
    // No modes counts as one: a step of the whole bar.
    MultiplayerModeSelection* none = Carousel(0, 1.0f);
    EXPECT_EQ(none->IncludedModes, 1);
    EXPECT_FLOAT_EQ(none->Step, 1.0f);

    // The bar at 1.0 stands for index 0, and the index rises as the bar falls.
    MultiplayerModeSelection* four = Carousel(4, 1.0f);
    engine::Scrollbar* bar = four->scrollbar.Get();
    four->Increment();
    EXPECT_EQ(four->GetCurrentModeIndex(), 0) << "Increment at index 0 changes nothing";
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    EXPECT_TRUE(Log().Contains("Index value: 0"));

    // Each Decrement raises the index and lowers the bar by 0.25: 1.0 to 0.75 at index 1, then 0.5
    // at index 2. The third press meets the upper limit, so neither the bar nor the index moves.
    const float expected[] = {0.75f, 0.5f, 0.5f};
    for (int press = 0; press < 3; ++press) {
        four->Decrement();
        EXPECT_FLOAT_EQ(bar->GetValue(), expected[press]) << "press " << press;
    }
    EXPECT_EQ(four->GetCurrentModeIndex(), 2) << "four modes, yet the third Decrement stops at 2";
    EXPECT_TRUE(Log().Contains("Index value: 2"));

    // Increment walks back the other way, from index 2 to 1 and from 0.5 to 0.75.
    four->Increment();
    EXPECT_EQ(four->GetCurrentModeIndex(), 1);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.75f);
}

TEST_F(MatchmakingWidgetsTest, TheCarouselClampsTheBarAndDoesNothingWithoutOne) {
    // Zero modes give a step of 1, so 0.4 less 1 would be -0.6. The bar stops at 0, yet the index
    // still moves on to 1.
    MultiplayerModeSelection* whole = Carousel(0, 0.4f);
    whole->Decrement();
    EXPECT_EQ(whole->GetCurrentModeIndex(), 1);
    EXPECT_FLOAT_EQ(whole->scrollbar->GetValue(), 0.0f);

    MultiplayerModeSelection* barless = Carousel(3, 0.0f);
    // The bar is taken away after start-up. Decrement must then leave the index at 0, so that it
    // never advances without a bar to show it.
    barless->scrollbar = nullptr;
    barless->Decrement();
    EXPECT_EQ(barless->GetCurrentModeIndex(), 0);
}

TEST_F(MatchmakingWidgetsTest, SelectingAModeShowsItsNameOrItsNumber) {
    auto* label = Create("ModeName")->AddComponent<engine::Text>();
    auto* home = Create("HomeManager")->AddComponent<HomeManager>();
    home->ModeNameTxt = label;
    const struct {
        int mode;
        const char* shown;
    } cases[] = {{0, "Survival"}, {2, "TimeAttack"}, {3, "CoinRush"}, {7, "7"}, {-1, "-1"}};
    // One manager serves all the cases, so each selection must overwrite the label of the one
    // before. 7 and -1 have no name and appear as plain numbers, and the mode is stored unchanged
    // either way.
    for (const auto& c : cases) {
        home->SelectMode(c.mode);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(home->SelectedMode, c.mode);
        EXPECT_TRUE(Log().Contains(std::string("Selected Mode: ") + c.shown));
    }
}

TEST_F(MatchmakingWidgetsTest, PlayersFoundShowsExactlyOneOfTheTwoPanels) {
    auto* setter = Create("PlayersFound")->AddComponent<Matchmaking_playersFoundUISetter>();
    setter->m_freeForAllPlayerFoundPanel = Create("FreeForAll");
    setter->m_teamPlayerFoundPanel = Create("Team");
    // Going back to true at the end checks the switch in both directions on the same two panels.
    for (bool freeForAll : {true, false, true}) {
        // The operation is found by its string name, so renaming it has to be matched here.
        setter->gameObject->SendMessage("setActivePanel", engine::OperationArgument(freeForAll));
        EXPECT_EQ(setter->m_freeForAllPlayerFoundPanel->IsActiveSelf(), freeForAll);
        EXPECT_EQ(setter->m_teamPlayerFoundPanel->IsActiveSelf(), !freeForAll);
    }
}

class LobbyStatusTest : public MatchmakingWidgetsTest {
protected:
    // A player status with its four labels, all shown.
    engine::RectTransform* PlayerStatus(const std::string& name) {
        // The group and label names are part of the contract: the widget finds its labels by paths
        // such as StatusText/ReadyLabel.
        engine::RectTransform* status = Rect(name);
        for (const char* group : {"StatusText", "StatusIcon"}) {
            engine::RectTransform* holder = Rect(group, status);
            Rect("ReadyLabel", holder);
            Rect("WaitingLabel", holder);
        }
        return status;
    }
    // The result of Find is dereferenced, so the path must exist. Only the object's own flag is
    // read, so a hidden parent makes no difference.
    static bool Shown(engine::RectTransform* status, const char* path) {
        return status->Find(path)->gameObject->IsActiveSelf();
    }
    // Text and icon must agree, with exactly one of the two labels shown in each group.
    static void ExpectReady(engine::RectTransform* status, bool ready) {
        for (const char* group : {"StatusText/", "StatusIcon/"}) {
            EXPECT_EQ(Shown(status, (std::string(group) + "ReadyLabel").c_str()), ready) << group;
            EXPECT_EQ(Shown(status, (std::string(group) + "WaitingLabel").c_str()), !ready) << group;
        }
    }
};

TEST_F(LobbyStatusTest, EveryPlayerWaitsAtStartAndSetStatusSwapsTheLabels) {
    engine::GameObject* o = Create("LobbyStatus");
    o->SetActive(false);
    auto* lobby = o->AddComponent<MatchmakingLobbyStatus>();
    engine::RectTransform* first = PlayerStatus("Player1");
    engine::RectTransform* second = PlayerStatus("Player2");
    // The list is filled before activation because start-up is what sets every listed player to
    // waiting.
    lobby->ListOfPlayers = {first, second};
    lobby->WaitingTime = 30.0f;
    o->SetActive(true);
    Step();
    ExpectReady(first, false);
    ExpectReady(second, false);

    lobby->SetStatus(second, true);
    ExpectReady(second, true);
    // The first player is checked again to show that the change touches only the status passed in.
    ExpectReady(first, false);

    // A status without its labels is reported, not a crash.
    lobby->SetStatus(Rect("Bare"), true);
    EXPECT_TRUE(Log().Contains("has no StatusText/ReadyLabel"));
}

TEST_F(LobbyStatusTest, TheTimerRoundsHalvesToEvenAndRunsOnPastZero) {
    engine::GameObject* o = Create("LobbyStatus");
    o->SetActive(false);
    auto* lobby = o->AddComponent<MatchmakingLobbyStatus>();
    auto* label = Create("Timer")->AddComponent<engine::Text>();
    lobby->TextMesh = label;
    lobby->WaitingTime = 3.0f;
    o->SetActive(true);

    // Two frames of 0.25 take 3.0 down to 2.5, which shows as 2; rounding halves upwards would
    // give 3.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(lobby->TimeLeft, 2.5f);
    EXPECT_EQ(label->text, "Time elapsed - 0:2");
    EXPECT_FALSE(Log().Contains("Matchmaking timer finished."));

    // Sixteen more frames take off 4 seconds, leaving -1.5, which rounds to the even -2. The tenth
    // of them lands exactly on 0 and logs nothing.
    Step(16, 0.25f);
    EXPECT_FLOAT_EQ(lobby->TimeLeft, -1.5f);
    EXPECT_EQ(label->text, "Time elapsed - 0:-2");
    // Every frame below zero says so: -0.25 to -1.5 is six frames.
    EXPECT_EQ(Log().Count("Matchmaking timer finished."), 6);
}

TEST_F(MatchmakingWidgetsTest, TheElapsedBadgePulsesBetweenOneAndAQuarterMoreStartingDownwards) {
    engine::RectTransform* badge = Rect("TimeElapsed");
    badge->gameObject->AddComponent<MatchmakingTimeElapsedAnimation>();
    Step();
    // One step is 0.01, so the first frame takes the scale from 1 to 0.99.
    EXPECT_NEAR(badge->GetLocalScale().x, 0.99f, 1e-4f) << "the first step shrinks";

    float smallest = 1.0f, largest = 1.0f;
    float previous = badge->GetLocalScale().x;
    int turns = 0;
    // The scale is already below 1 here, so the next movement is expected to be upwards and is not
    // counted as a turn.
    bool growing = true;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        const float x = badge->GetLocalScale().x;
        EXPECT_LE(std::abs(x - previous), 0.0101f) << "at most one step a frame";
        // A frame without movement has no direction, so it is left out of the turn count.
        if (x != previous && (x > previous) != growing) {
            growing = x > previous;
            ++turns;
        }
        previous = x;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
    }
    // It turns at the first step past each end.
    EXPECT_GT(smallest, 0.985f);
    EXPECT_LT(smallest, 1.0f);
    EXPECT_GT(largest, 1.245f);
    // The upper bound leaves room for one step past 1.25, to about 1.26.
    EXPECT_LT(largest, 1.265f);
    // At 0.01 a frame one sweep takes about 26 frames, so 400 frames leave ample room for three
    // turns.
    EXPECT_GE(turns, 3);
}

TEST_F(MatchmakingWidgetsTest, NeighbouringBalloonsBobInOppositeDirections) {
    engine::GameObject* o = Create("Balloons");
    o->SetActive(false);
    auto* animator = o->AddComponent<Matchmaking_BalloonAnimator>();
    std::vector<engine::RectTransform*> balloons;
    for (int i = 0; i < 3; ++i) {
        balloons.push_back(Rect("Balloon" + std::to_string(i)));
        // Positions are set before activation because the animator records them as its originals
        // when it starts.
        balloons.back()->SetLocalPosition(Vector3(100.0f * i, 50.0f, 0.0f));
        animator->m_balloons.emplace_back(balloons.back());
    }
    o->SetActive(true);
    // A frame of zero length runs the start without advancing the motion.
    Step(1, 0.0f);
    // Even balloons take the second change, odd ones the first; the start offsets them once.
    EXPECT_FLOAT_EQ(animator->m_originalPositions[1].y, 50.0f);

    float lowest = 50.0f, highest = 50.0f;
    // 600 frames of 0.02 make 12 seconds, long enough for the even balloons to reach both
    // extremes.
    for (int frame = 0; frame < 600; ++frame) {
        Step(1, 0.02f);
        const float even = balloons[0]->GetLocalPosition().y - 50.0f;
        const float odd = balloons[1]->GetLocalPosition().y - 50.0f;
        // The offsets from the resting height of 50 must cancel out: when balloon 0 is at 60,
        // balloon 1 is at 40.
        EXPECT_NEAR(even, -odd, 1e-3f);
        EXPECT_NEAR(balloons[2]->GetLocalPosition().y, balloons[0]->GetLocalPosition().y, 1e-4f);
        EXPECT_FLOAT_EQ(balloons[1]->GetLocalPosition().x, 100.0f);
        lowest = std::min(lowest, balloons[0]->GetLocalPosition().y);
        highest = std::max(highest, balloons[0]->GetLocalPosition().y);
    }
    // The swing is 20 either way, from 30 to 70. Frames only sample the curve and may miss its
    // exact peak, hence the half-unit tolerance.
    EXPECT_NEAR(lowest, 50.0f - 20.0f, 0.5f);
    EXPECT_NEAR(highest, 50.0f + 20.0f, 0.5f);
}

TEST_F(MatchmakingWidgetsTest, TheBackgroundScrollsLeftWrapsAtMinusThreeThousandAndResets) {
    engine::RectTransform* strip = Rect("Background");
    strip->SetAnchoredPosition(Vector2(-2000.0f, 5.0f));
    auto* scroll = strip->gameObject->AddComponent<Matchmaking_ScrollBackground>();
    // A quarter of a second at 40 units a second moves the strip by 10. This step also records the
    // starting position, before the strip moves.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, -2010.0f) << "40 units a second to the left";
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().y, 5.0f);

    strip->SetAnchoredPosition(Vector2(-3000.0f, 5.0f));
    Step(1, 0.25f);
    // The wrapping frame does not scroll as well, or the strip would stand at -2010.
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, -2000.0f) << "at -3000 it jumps back";

    // One more second carries the strip to -2040, so the reset that follows has a distance to
    // undo.
    Step(4, 0.25f);
    strip->gameObject->SendMessage("onDisable");
    EXPECT_FLOAT_EQ(strip->GetAnchoredPosition().x, -2000.0f);
    // The recorded origin must still be the starting point, unaffected by the scrolling or by the
    // position set from outside.
    EXPECT_EQ(scroll->m_originalPosition, Vector2(-2000.0f, 5.0f));
}

} // namespace

// The match HUD's small pieces: the statistics line, the auto-hiding and
// always-on panels, the switch button, and the score mirrors fed by the
// ranking prototype.

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientStatsBar.hpp"
#include "multiplayer/InGamePlayerRanking.hpp"
#include "multiplayer/MPActiveInGameScorePanelIfNotOn.hpp"
#include "multiplayer/Multiplayer_InGamePlayerScoresUIInitualizer.hpp"
#include "multiplayer/Multiplayer_PlayerUIScores.hpp"
#include "multiplayer/NetworkingUIActive.hpp"
#include "multiplayer/NetworkingUIAutoHide.hpp"
#include "multiplayer/TeamRankingPanel.hpp"
#include "net/NetworkIdentity.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// Builds small HUD object trees in code, attaches the component under test and checks what ends up
// in labels, images and active flags. Label and Row make the shared pieces; cells are found again
// by name through InGamePlayerRanking::Label, so the names used in Row are part of what the tests
// rely on. Each test sets the component's references before it calls Initialize, activates the
// host or takes the first step that uses them.
class HudPiecesTest : public support::WorldFixture {
protected:
    engine::Text* Label(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* object = Create(name);
        object->transform->SetParent(parent.transform);
        return object->AddComponent<engine::Text>();
    }
    // A row of the ranking layout: <cell>/Text (Label) and PlayerIconName/PlayerIcon.
    engine::GameObject* Row(const std::string& kills) {
        engine::GameObject* row = Create("Row");
        for (const char* cell : {"RankingText", "KillsText", "DeathsText", "KDText", "ScoreText"}) {
            engine::GameObject* holder = Create(cell);
            holder->transform->SetParent(row->transform);
            // The text child has the same name in each cell, so only the holder's name tells the
            // cells apart.
            Label(*holder, "Text (Label)");
        }
        engine::GameObject* icon = Create("PlayerIconName");
        icon->transform->SetParent(row->transform);
        engine::GameObject* name = Create("PlayerName");
        name->transform->SetParent(icon->transform);
        Label(*name, "Text (Label)");
        engine::GameObject* picture = Create("PlayerIcon");
        picture->transform->SetParent(icon->transform);
        // The score mirror test expects this same string on its first slot, so the two must change
        // together.
        picture->AddComponent<engine::Image>()->sprite = "sprites/ui/RowOwn";
        InGamePlayerRanking::Label(*row, "KillsText")->SetText(kills);
        return row;
    }
};

TEST_F(HudPiecesTest, TheStatisticsLineWritesAndReadsItsFields) {
    engine::GameObject* barObject = Create("Bar");
    auto* bar = barObject->AddComponent<ClientStatsBar>();
    EXPECT_EQ(bar->PlayerID, 65535);
    bar->playerNameText = Label(*barObject, "Name");
    bar->coinsCollcetedText = Label(*barObject, "Coins");
    bar->playersKilledText = Label(*barObject, "Kills");
    bar->amountOfDeathsText = Label(*barObject, "Deaths");
    engine::GameObject* player = Create("Avatar");
    // The identity needs its ID before Initialize, which takes the bar's PlayerID from the avatar;
    // until then it reads 65535.
    player->AddComponent<NetworkIdentity>()->SetControllerID(12);
    bar->Initialize(*player);
    EXPECT_EQ(bar->PlayerID, 12);
    EXPECT_EQ(bar->GetValue(1), 0);
    bar->SetValues(2, "4");
    bar->SetValues(3, "x");
    // There is no field 9: the write must leave nothing behind, so reading it back gives -1 and
    // not 7.
    bar->SetValues(9, "7");
    EXPECT_EQ(bar->GetValue(2), 4);
    EXPECT_EQ(bar->GetValue(3), -1) << "a text that is no number";
    EXPECT_EQ(bar->GetValue(0), -1);
    EXPECT_EQ(bar->GetValue(9), -1);
}

TEST_F(HudPiecesTest, PanelsHideAfterTheirTimeStayOnOrToggle) {
    engine::GameObject* toast = Create("Toast");
    // Hidden before the component is added, so that its first showing is the explicit
    // SetActive(true) below.
    toast->SetActive(false);
    toast->AddComponent<NetworkingUIAutoHide>();
    toast->SetActive(true);
    Pump().StepSeconds(1.9f);
    toast->SetActive(false);
    toast->SetActive(true);
    // By now 3.8 seconds have been stepped in total but only 1.9 since the second showing, so the
    // toast is still up. Another 0.2 makes 2.1 and hides it.
    Pump().StepSeconds(1.9f);
    EXPECT_TRUE(toast->IsActiveSelf()) << "showing it again restarts the time";
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(toast->IsActiveSelf());

    engine::GameObject* scores = Create("Scores");
    // The keeper sits on an object of its own, so hiding the panel does not deactivate the keeper
    // too.
    Create("Keeper")->AddComponent<MPActiveInGameScorePanelIfNotOn>()->objectToTurnOn = scores;
    auto* toggle = Create("Button")->AddComponent<NetworkingUIActive>();
    toggle->obj = scores;
    ASSERT_TRUE(toggle->CallOperation("EnableOrDisable", {}));
    // Checked before any step, because the keeper turns the panel on again during the next one.
    EXPECT_FALSE(scores->IsActiveSelf());
    Step();
    EXPECT_TRUE(scores->IsActiveSelf()) << "the score panel comes back";
}

TEST_F(HudPiecesTest, ThePrototypeRankingSortsItsRowsAndFeedsTheScoreMirrors) {
    engine::GameObject* host = Create("Ranking");
    // The host stays inactive until its rows and score mirrors are set, so the ranking starts with
    // both in place.
    host->SetActive(false);
    auto* ranking = host->AddComponent<InGamePlayerRanking>();
    // Kills of 1, 7 and 3 must end up as 7, 3, 1. The rows list itself is reordered, so rows[0]
    // holds the 7 and rows[2] shows rank 3.
    ranking->rows = {Row("1"), Row("7"), Row("3")};
    auto* mirrors = Create("Mirrors")->AddComponent<Multiplayer_InGamePlayerScoresUIInitualizer>();
    // Two slots for three rows: the feed has to manage with fewer mirrors than players.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* slot = Create("Slot");
        Label(*slot, "Text");
        slot->AddComponent<engine::Image>();
        slot->SetActive(false);
        // Added after the label and image, which the test never assigns: the component finds
        // m_text and m_playerPic by itself.
        mirrors->m_playerSlots.emplace_back(slot->AddComponent<Multiplayer_PlayerUIScores>());
    }
    ranking->scoresInitializer = mirrors;
    host->SetActive(true);
    Step(2);
    EXPECT_EQ(InGamePlayerRanking::Label(*ranking->rows[0], "KillsText")->text, "7");
    EXPECT_EQ(InGamePlayerRanking::Label(*ranking->rows[2], "RankingText")->text, "3");
    Multiplayer_PlayerUIScores& first = *mirrors->m_playerSlots[0];
    EXPECT_TRUE(first.gameObject->IsActiveSelf());
    EXPECT_EQ(first.m_text->text, "7");
    EXPECT_EQ(first.m_playerPic->sprite, "sprites/ui/RowOwn");
    // No row was given player ID 4, so the call matches nothing and logs one line.
    ranking->SetPlayerDataFromPlayerID(4, "9", 2);
    EXPECT_EQ(Log().Count("Player ID does not exist."), 1);
}

TEST_F(HudPiecesTest, TheTeamPrototypeBuildsSixRowsATeamOrderedByScore) {
    auto* panel = Create("Teams")->AddComponent<TeamRankingPanel>();
    for (const char* team : {"Blue", "Red"}) {
        engine::GameObject* parent = Create(std::string(team) + " rows");
        engine::GameObject* row = Row("0");
        // The template is a child of the parent that receives the rows, so the loop below meets it
        // as well.
        row->transform->SetParent(parent->transform);
        (team[0] == 'B' ? panel->blueTeamTemplate : panel->redTeamTemplate) = row;
        (team[0] == 'B' ? panel->blueTeamParent : panel->redTeamParent) = parent;
    }
    Step();
    for (engine::GameObject* parent : {panel->blueTeamParent.Get(), panel->redTeamParent.Get()}) {
        int shown = 0;
        // Starts above the highest allowed score, 9998, so the first row passes the order check;
        // equal neighbours pass too.
        int previous = 10000;
        for (int i = 0; i < parent->transform->ChildCount(); ++i) {
            engine::GameObject* row = parent->transform->GetChild(i)->gameObject;
            if (!row->IsActiveSelf()) continue;
            const std::string& text = InGamePlayerRanking::Label(*row, "ScoreText")->text;
            int score = 0;
            // Text that is no number leaves score at 0, which then fails the lower bound of 1000.
            std::from_chars(text.data(), text.data() + text.size(), score);
            EXPECT_GE(score, 1000);
            EXPECT_LE(score, 9998);
            EXPECT_LE(score, previous) << "highest first";
            previous = score;
            ++shown;
        }
        // Only active children were counted, so a template left showing would make this one too
        // many.
        EXPECT_EQ(shown, TeamRankingPanel::RowsPerTeam) << "the template itself is hidden";
    }
}

} // namespace

// The live ranking of the match HUD (order by kills, places and colours, K/D,
// names escaped and matched raw) and the event feed (texts by kind, the
// warnings, strict player ids, the rows' five seconds).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/EventFeedHandler.hpp"
#include "multiplayer/EventFeedObject.hpp"
#include "multiplayer/EventFeedTypes.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "multiplayer/PlayerDataSlot.hpp"
#include "multiplayer/RankingBasedPanel.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// Feeds player data and events into the authored match HUD and reads back what its labels, images
// and row order show. The set-up makes the account named "Wren" first, then the HUD, and finds the
// ranking panel and the event feed by their paths in the template. Ranking tests fill rows by
// player id through AddPlayer. Feed tests need avatars in the coordinator's player map first,
// because the feed turns ids into names there.
class RankingAndFeedTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        account = Create("Account")->AddComponent<ClientUserDataManager>();
        account->ClientUserName = "Wren";
        root = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/MatchHud"));
        // A fatal failure in the set-up makes gtest skip the test body, so the tests can use the
        // pointers without checking them again.
        ASSERT_NE(root, nullptr);
        ranking = root->transform->Find("ModePanels/DeathMatchModeStatsPanel/InGameRanking")
                      ->gameObject->GetComponent<RankingBasedPanel>();
        feed = root->transform->Find("EventFeed")->gameObject->GetComponent<EventFeedHandler>();
        ASSERT_NE(ranking, nullptr);
        ASSERT_NE(feed, nullptr);
        Step();
    }

    // The name may itself be a path below the row, such as "PlayerIconName/PlayerName"; the label
    // is the "Text (Label)" child under it.
    static std::string Cell(const PlayerDataSlot& row, const std::string& name) {
        return row.PlayerData->transform->Find(name + "/Text (Label)")->gameObject->GetComponent<engine::Text>()->text;
    }
    static engine::Color RankColour(const PlayerDataSlot& row) {
        return row.PlayerData->transform->Find("RankingText/Text (Label)")
            ->gameObject->GetComponent<engine::Text>()
            ->color;
    }
    void AddPlayer(uint16_t id, const std::string& name, uint16_t kills = 0) {
        // The row has to exist before its data is set, since data for an unknown id is dropped.
        // Calling this again for a known id keeps the one row and overwrites its name and kills.
        ranking->AddPlayerSlotFromID(id);
        ranking->SetPlayerDataFromPlayerID(id, TrackedStatTypes::PlayerName, name);
        ranking->SetPlayerDataFromPlayerID(id, TrackedStatTypes::KilledOtherPlayer, kills);
    }

    // Avatars registered with a coordinator, for the feed's names.
    void Players(const std::vector<std::pair<uint16_t, std::string>>& players) {
        coordinator = Create("ClientGameManager")->AddComponent<ClientGameManager>();
        const auto avatarTemplate =
            engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/ClientPlayer");
        for (const auto& [id, name] : players) {
            auto* avatar = engine::Instantiate(avatarTemplate)->GetComponent<ClientPlayerController>();
            // The id doubles as the x position, so the avatars stand apart from each other.
            avatar->Initialize(id, name, engine::Vector3(static_cast<float>(id), 1.0f, 0.0f), 0);
            // The map key must be the same id the event arguments carry, or the feed finds no name
            // for the player.
            coordinator->players[id] = avatar;
        }
    }
    // The feed's rows, newest first, and their texts.
    std::vector<std::string> FeedTexts() const {
        std::vector<std::string> texts;
        engine::Transform* rows = feed->eventFeedParent->transform;
        for (int i = 0; i < rows->ChildCount(); ++i) {
            engine::GameObject* row = rows->GetChild(i)->gameObject;
            // The template row is a child of the same parent as its copies, so it is left out by
            // identity; otherwise its text would be counted as an event.
            if (row == feed->eventFeedPrefab->gameObject) continue;
            texts.push_back(row->GetComponent<EventFeedObject>()->text->text);
        }
        return texts;
    }
    // A row whose text was never set still shows the template's text, so tests compare against
    // this to recognise an untouched row.
    std::string TemplateText() const { return feed->eventFeedPrefab->text->text; }

    ClientUserDataManager* account = nullptr;
    engine::GameObject* root = nullptr;
    RankingBasedPanel* ranking = nullptr;
    EventFeedHandler* feed = nullptr;
    ClientGameManager* coordinator = nullptr;
};

TEST_F(RankingAndFeedTest, RowsAreOrderedByKillsAndNumberedInTheRankColours) {
    // The players are added out of order, and B and C tie on five kills. B was added first and is
    // expected to stay ahead, so the order among equals is checked as well.
    AddPlayer(1, "A", 3);
    AddPlayer(2, "B", 5);
    AddPlayer(3, "C", 5);
    AddPlayer(4, "D", 1);
    std::vector<std::string> names;
    for (const auto& row : ranking->_playersInGame) names.push_back(row->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "A", "D"}));
    // The first three places have a colour each; the fourth, D with one kill, gets the default.
    const std::vector<engine::Color> colours = {ranking->FirstRank, ranking->SecondRank, ranking->ThirdRank,
                                                ranking->DefaultRank};
    for (size_t i = 0; i < 4; ++i) {
        const PlayerDataSlot& row = *ranking->_playersInGame[i];
        EXPECT_EQ(Cell(row, "RankingText"), std::to_string(i + 1)) << i;
        EXPECT_EQ(row.Place, static_cast<int>(i) + 1) << i;
        EXPECT_EQ(RankColour(row), colours[i]) << i;
        // Shown in list order under the content.
        EXPECT_EQ(row.transform->GetSiblingIndex(), static_cast<int>(i) + 1) << i;
    }
    EXPECT_EQ(ranking->FirstRank, engine::Color(1.0f, 1.0f, 20.0f / 255.0f, 1.0f));
    // A has three kills and stands behind B and C with five each, so the rank read back is 3,
    // counted from one.
    EXPECT_EQ(ranking->GetValueFromPlayerID(1, TrackedStatTypes::PlayerRank), 3);
    EXPECT_EQ(ranking->GetValueFromPlayerID(2, TrackedStatTypes::KilledOtherPlayer), 5);
}

TEST_F(RankingAndFeedTest, KillsPerDeathShowWithTwoDecimals) {
    struct Case {
        uint16_t kills, deaths;
        const char* shown;
    };
    // Without deaths the kills stand as they are, so 4 and 0 show "4.00" instead of a division by
    // zero; 3 and 2 give "1.50", and 0 and 0 give "0.00".
    for (const Case& c : std::vector<Case>{{4, 0, "4.00"}, {0, 2, "0.00"}, {3, 2, "1.50"}, {0, 0, "0.00"}}) {
        // Each case reuses player 9's row. Kills and deaths are set, not added, so the numbers of
        // an earlier case do not build up.
        AddPlayer(9, "K", 0);
        ranking->SetPlayerDataFromPlayerID(9, TrackedStatTypes::KilledOtherPlayer, c.kills);
        ranking->SetPlayerDataFromPlayerID(9, TrackedStatTypes::PlayerDeath, c.deaths);
        EXPECT_EQ(Cell(*ranking->Row(9), "KDText"), c.shown) << c.kills << "/" << c.deaths;
        EXPECT_EQ(Cell(*ranking->Row(9), "DeathsText"), std::to_string(c.deaths));
    }
}

TEST_F(RankingAndFeedTest, NamesAreShownEscapedAndMatchedRawForTheOwnBacking) {
    AddPlayer(1, "Wren");
    AddPlayer(2, "<color=red>Rook</color>");
    AddPlayer(3, "<b>Wren</b>");
    const PlayerDataSlot& own = *ranking->Row(1);
    // The own backing goes to the row whose raw name equals the account's name, "Wren".
    EXPECT_EQ(own.PlayerData->GetComponent<engine::Image>()->sprite, own.SlotBacking);
    const PlayerDataSlot& rook = *ranking->Row(2);
    // The label gets the escaped name while the row keeps the raw one, because comparing names
    // needs the text as it was sent.
    EXPECT_EQ(Cell(rook, "PlayerIconName/PlayerName"), engine::Text::NoParse("<color=red>Rook</color>"));
    EXPECT_EQ(rook.Name, "<color=red>Rook</color>");
    EXPECT_EQ(rook.PlayerData->GetComponent<engine::Image>()->sprite, rook.OtherPlayerBacking);
    EXPECT_EQ(ranking->Row(3)->PlayerData->GetComponent<engine::Image>()->sprite, rook.OtherPlayerBacking)
        << "a name that only shows like the own one is someone else";
}

TEST_F(RankingAndFeedTest, ALeftPlayerIsGreyedAndUnknownIdsChangeNothing) {
    AddPlayer(1, "A", 2);
    // The value passed is 0, yet the stat reads 1 afterwards: the message itself marks the player
    // as gone, whatever number comes with it.
    ranking->SetPlayerDataFromPlayerID(1, TrackedStatTypes::PlayerLeft, uint16_t{0});
    EXPECT_EQ(ranking->GetValueFromPlayerID(1, TrackedStatTypes::PlayerLeft), 1);
    EXPECT_EQ(ranking->GetValueFromPlayerID(1, TrackedStatTypes::KilledOtherPlayer), 2) << "the row stays";
    // Player 42 has no row, and setting data must not create one. Adding id 1 a second time must
    // not make a second row either, so the size stays 1.
    ranking->SetPlayerDataFromPlayerID(42, TrackedStatTypes::KilledOtherPlayer, uint16_t{9});
    ranking->AddPlayerSlotFromID(1);
    EXPECT_EQ(ranking->_playersInGame.size(), 1u);
    // Reading an unknown id gives 0, the same as a known player with no kills, so the value alone
    // does not tell whether a row exists.
    EXPECT_EQ(ranking->GetValueFromPlayerID(42, TrackedStatTypes::KilledOtherPlayer), 0);
    EXPECT_EQ(ranking->GetValueFromPlayerID(1, TrackedStatTypes::CoinStat), 0);
}

TEST_F(RankingAndFeedTest, TestKeysSelectTheThirdRowWhileTHeldAndGreyTheFifthWithG) {
    // Kills run from 9 down to 5 as the ids go up, so the ranking keeps the id order and index 2
    // is P3, index 4 is P5.
    for (uint16_t id = 1; id <= 5; ++id) AddPlayer(id, "P" + std::to_string(id), static_cast<uint16_t>(10 - id));
    root->GetComponent<NetworkingUIManager>()->TurnOnDeathMatchModeStatsPanel();
    const PlayerDataSlot& third = *ranking->_playersInGame[2];
    auto backing = [](const PlayerDataSlot& row) { return row.PlayerData->GetComponent<engine::Image>()->sprite; };
    engine::Input::Install(World());
    // Selection follows the key: the backing changes while T is down and changes back after it is
    // released.
    engine::Input::State().SetKey(engine::KeyCode::T, true);
    Step(2);
    EXPECT_EQ(backing(third), third.SelectedBacking);
    engine::Input::State().SetKey(engine::KeyCode::T, false);
    Step(2);
    EXPECT_EQ(backing(third), third.SlotBacking);
    EXPECT_FALSE(ranking->_playersInGame[4]->IsGreyedOut());
    // Greying is different from selecting, as it must still be there after G has been released.
    engine::Input::State().SetKey(engine::KeyCode::G, true);
    Step(2);
    engine::Input::State().SetKey(engine::KeyCode::G, false);
    Step(2);
    EXPECT_TRUE(ranking->_playersInGame[4]->IsGreyedOut());
    EXPECT_FALSE(ranking->_playersInGame[3]->IsGreyedOut());
    // The key state is shared through static calls, so it is reset here to keep it out of later
    // tests.
    engine::Input::Reset();
}

TEST_F(RankingAndFeedTest, FeedTextsByKindWithEscapedNames) {
    Players({{7, "Wren"}, {8, "<i>Rook</i>"}});
    // The killer's id comes first and the victim's second, so "7", "8" reads as Rook killed by
    // Wren.
    feed->SetText(static_cast<uint16_t>(EventFeedTypes::PlayerDeath), {"7", "8"});
    feed->SetText(static_cast<uint16_t>(EventFeedTypes::CoinSpawnEvent), {});
    feed->SetText(static_cast<uint16_t>(EventFeedTypes::EmblemSpawnEvent), {"<b>Jetpack</b>"});
    feed->SetText(static_cast<uint16_t>(EventFeedTypes::EmblemSpawnEvent), {});
    // No event has the kind 99; the feed still adds a row but leaves the template's text in it, as
    // it does for an emblem event without a name.
    feed->SetText(99, {"7", "8"});
    // Listed newest first, which is the reverse of the calls above.
    const std::vector<std::string> expected = {
        TemplateText(), TemplateText(), engine::Text::NoParse("<b>Jetpack</b>") + " emblem spawned", "Coins spawned",
        engine::Text::NoParse("<i>Rook</i>") + " killed by " + engine::Text::NoParse("Wren")};
    EXPECT_EQ(FeedTexts(), expected);
    // Newest on top, each row a row's spacing below the one before.
    engine::Transform* rows = feed->eventFeedParent->transform;
    float above = 0.0f;
    for (int i = 0, shown = 0; i < rows->ChildCount(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(rows->GetChild(i));
        if (rect->gameObject == feed->eventFeedPrefab->gameObject) continue;
        // The first shown row has nothing above it to compare with. Further down, y gets smaller,
        // so the row above minus this one gives the positive spacing.
        if (shown++ > 0) EXPECT_FLOAT_EQ(above - rect->GetAnchoredPosition().y, feed->rowSpacing) << i;
        above = rect->GetAnchoredPosition().y;
    }
}

TEST_F(RankingAndFeedTest, AKillThatNamesNoTwoPlayersLeavesAnUntouchedRowForFiveSeconds) {
    Players({{7, "Wren"}, {8, "Rook"}});
    const auto death = static_cast<uint16_t>(EventFeedTypes::PlayerDeath);
    struct Case {
        std::vector<std::string> args;
        const char* warning;
    };
    const char* count = "Event args length isn't equal to two for player deaths, not setting event feed!";
    const char* parse = "Couldn't parse event args for player killed event feed.";
    // The cases fall into three groups. A wrong number of arguments gives the count warning; text
    // that is not wholly a number, or is too big to hold, gives the parse warning. Numbers that
    // parse but match no player give neither: 65543 is 65536 + 7 and must not wrap round to player
    // 7, and -1 must not turn into a valid id.
    const std::vector<Case> cases = {
        {{"7"}, count},
        {{"7", "8", "9"}, count},
        {{"7", "x8"}, parse},
        {{"7 ", "8"}, parse},
        {{"", "8"}, parse},
        {{"7", "3"}, nullptr},
        {{"65543", "8"}, nullptr},
        {{"-1", "8"}, nullptr},
        {{"7", "99999999999999999999"}, parse},
    };
    for (const Case& c : cases) {
        // The log keeps growing over all cases, so each case compares the counts before and after
        // its own call.
        const int countBefore = Log().Count(count);
        const int parseBefore = Log().Count(parse);
        feed->SetText(death, c.args);
        // The warning is compared by pointer, which works because the cases hold the very pointers
        // declared above.
        EXPECT_EQ(Log().Count(count) - countBefore, c.warning == count ? 1 : 0) << c.args.size();
        EXPECT_EQ(Log().Count(parse) - parseBefore, c.warning == parse ? 1 : 0) << c.args.front();
        EXPECT_EQ(FeedTexts().front(), TemplateText()) << c.args.front();
    }
    // Every failed event still added its own row, and none has expired because no time has passed
    // between the calls.
    EXPECT_EQ(FeedTexts().size(), cases.size());
    // At 4.9 seconds all rows must still be there; 0.2 more brings the total to 5.1, past their
    // five seconds.
    Pump().StepSeconds(4.9f);
    EXPECT_EQ(FeedTexts().size(), cases.size());
    Pump().StepSeconds(0.2f);
    EXPECT_TRUE(FeedTexts().empty());
    feed->SetText(death, {"8", "7"});
    EXPECT_EQ(FeedTexts(),
              std::vector<std::string>{engine::Text::NoParse("Wren") + " killed by " + engine::Text::NoParse("Rook")})
        << "the template outlives its copies";
}

} // namespace

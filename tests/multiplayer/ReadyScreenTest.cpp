// The match's ready screen with the authored slot template: one slot per
// player of the match, "You" ready from the start, ready messages matched on
// the raw name against the first slot of that name, names shown escaped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/GameScenePlayerReadyScreen.hpp"
#include "multiplayer/MPPlayerReadySlot.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/GameReadStateForLobby.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"
#include "support/WorldFixture.hpp"

using namespace Tallowick::Wrenfall;

namespace {

// Builds the ready screen for a given list of players and checks which slots appear, what they are
// labelled and which are marked ready. The account and the connection owner with its player list
// must exist before the screen is activated, since it makes its slots from them. Ready marks then
// arrive by direct calls or through the coordinator's message handler. The helpers read labels and
// ready flags in slot order, so results line up with the player list.
class ReadyScreenTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        Create("Account")->AddComponent<ClientUserDataManager>()->ClientUserName = "Wren";
    }
    GameScenePlayerReadyScreen* Screen(const std::vector<std::string>& players, bool withOwner = true) {
        if (withOwner) {
            auto* owner = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
            owner->UseBackendButtonLocallyDuringTesting = true;
            // The list is filled in before the screen exists; names set after its activation would
            // come too late for the slots.
            owner->playersInTheMatch = players;
        }
        engine::GameObject* object = Create("Ready Screen");
        // Kept inactive until the slot template is assigned, because activation is what makes the
        // screen build its slots.
        object->SetActive(false);
        auto* screen = object->AddComponent<GameScenePlayerReadyScreen>();
        screen->playerReadySlotPrefab =
            engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/PlayerReadySlot");
        object->SetActive(true);
        return screen;
    }
    static std::vector<std::string> Labels(const GameScenePlayerReadyScreen& screen) {
        std::vector<std::string> labels;
        // The parsed text is what a player sees, so a name like "<b>Rook</b>" comes back as typed
        // only if it was escaped.
        for (const auto& slot : screen.pPlayerReadySlots) labels.push_back(slot->PlayerName->GetParsedText());
        return labels;
    }
    static std::vector<bool> Ready(const GameScenePlayerReadyScreen& screen) {
        std::vector<bool> ready;
        for (const auto& slot : screen.pPlayerReadySlots) ready.push_back(slot->m_isReady);
        return ready;
    }
};

// One match: its players in slot order, the names announced as ready, and the expected labels and
// flags, which have one entry per player at the same index.
struct ReadyCase {
    std::string name;
    std::vector<std::string> players;
    std::vector<std::string> readyMessages;
    // As shown.
    std::vector<std::string> labels;
    std::vector<bool> ready;
};

TEST_F(ReadyScreenTest, SlotsAndReadyMessagesByCase) {
    // "Wren" is the account's name, so that slot reads "You" and is ready without a message. With
    // two slots named "Rook", a single message marks only the first, and a name without a slot
    // changes nothing.
    const std::vector<ReadyCase> cases = {
        {"the local player reads You, ready",
         {"Rook", "Wren", "Kite"},
         {},
         {"Rook", "You", "Kite"},
         {false, true, false}},
        {"a ready message", {"Rook", "Wren", "Kite"}, {"Kite"}, {"Rook", "You", "Kite"}, {false, true, true}},
        {"a name no slot carries", {"Rook", "Wren"}, {"Nobody"}, {"Rook", "You"}, {false, true}},
        {"the local player's own name", {"Rook", "Wren"}, {"Wren"}, {"Rook", "You"}, {false, true}},
        {"two slots of one name", {"Rook", "Rook"}, {"Rook"}, {"Rook", "Rook"}, {true, false}},
        {"a name with markup, shown as typed", {"<b>Rook</b>"}, {"<b>Rook</b>"}, {"<b>Rook</b>"}, {true}},
        {"no players", {}, {"Rook"}, {}, {}},
    };
    for (const ReadyCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameScenePlayerReadyScreen* screen = Screen(c.players);
        EXPECT_EQ(GameScenePlayerReadyScreen::Instance(), screen);
        for (const std::string& name : c.readyMessages) screen->SetPlayerReadyStateByName(name);
        EXPECT_EQ(Labels(*screen), c.labels);
        EXPECT_EQ(Ready(*screen), c.ready);
        // The start of the game marks every slot, including those no message named; with no
        // players this must simply do nothing.
        screen->SetAllPlayersToReadyStateWhenGameStarts();
        EXPECT_EQ(Ready(*screen), std::vector<bool>(c.players.size(), true));
        // The fixture is taken down and set up by hand so that each case gets its own account,
        // owner and screen instance. The last set-up is matched by the tear-down gtest runs
        // itself.
        TearDown();
        SetUp();
    }
}

TEST_F(ReadyScreenTest, AReadySlotShowsTheReadyPictureUnturned) {
    GameScenePlayerReadyScreen* screen = Screen({"Rook", "Kite"});
    MPPlayerReadySlot* rook = screen->pPlayerReadySlots[0].Get();
    MPPlayerReadySlot* kite = screen->pPlayerReadySlots[1].Get();
    EXPECT_EQ(rook->gameObject->name, "Rook");
    EXPECT_EQ(rook->m_currentImage->sprite, rook->m_waitingImage);
    EXPECT_LT(kite->gameObject->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y,
              rook->gameObject->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y)
        << "each slot below the one before";
    // The picture is turned by 45 degrees first, so finding no rotation afterwards proves that
    // becoming ready straightens it.
    rook->ReadImageTransform->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    screen->SetPlayerReadyStateByName("Rook");
    EXPECT_EQ(rook->m_currentImage->sprite, rook->m_readyImage);
    EXPECT_EQ(rook->ReadImageTransform->GetLocalRotation(), engine::Quaternion::identity);
    EXPECT_EQ(Log().Count("set Rook to be ready"), 1);
}

TEST_F(ReadyScreenTest, WithoutAConnectionOwnerTheScreenStaysEmpty) {
    // Without an owner the names passed in go nowhere; the screen logs the problem once and makes
    // no slots.
    GameScenePlayerReadyScreen* screen = Screen({"Rook"}, false);
    EXPECT_EQ(Log().Count("why there is no GlobalClientManager.Instance in the scene"), 1);
    EXPECT_TRUE(screen->pPlayerReadySlots.empty());
}

TEST_F(ReadyScreenTest, TheCoordinatorMarksEachNameOfAReadyMessage) {
    GameScenePlayerReadyScreen* screen = Screen({"Rook", "Wren", "Kite"});
    auto* coordinator = Create("ClientGameManager")->AddComponent<ClientGameManager>();
    // The coordinator gets one step to start before a message is handed to it.
    Step();
    const Message ready = Message::Create(Tags::GameReadStateScreenUpdate, GameReadStateForLobby({"Kite", "Nobody"}));
    // The message is encoded and delivered as if received over TCP, so decoding and dispatch by
    // tag are tested along with the screen.
    coordinator->OnMessage(platform::ReceivedMessage{ready.Encode(), platform::RealtimeChannel::Tcp});
    // Kite is marked by the message and Wren was ready from the start; "Nobody" has no slot and
    // does not disturb the names around it.
    EXPECT_EQ(Ready(*screen), (std::vector<bool>{false, true, true}));
}

} // namespace

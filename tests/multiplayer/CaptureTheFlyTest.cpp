// Capture the fly on the client: the fly on its carrier and left where it
// dropped, the overlay's texts, the start message's new fly replacing the
// last, a carrier that leaves, and outside numbers it drops.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/CaptureTheFlyOverlay.hpp"
#include "multiplayer/ClientCaptureTheFlyMode.hpp"
#include "multiplayer/ClientNetworkedFly.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/GameMode.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/messages/CaptureTheFlyPositionReset.hpp"
#include "net/messages/CaptureTheFlyStartData.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/Tags.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace match_test;

namespace {

// The two player ids. Players() marks Own as the controlled avatar, so a record addressed to Own
// reaches the overlay's texts, while one addressed to Rival does not.
constexpr uint16_t Own = 7;
constexpr uint16_t Rival = 8;
// NaN fails every ordered comparison, so a range check written as "reject if below or above the
// limit" lets it through, while infinity is caught by one. The tests send both for that reason.
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The scores 3 and 1, the position (30, 30) and the dropped timer 2.5 are fixed, so tests expect
// them as literals. No test puts the fly at (30, 30), so a fly that wrongly took the update's
// position would be noticed.
CaptureTheFlyUpdateData Update(uint16_t id, uint16_t owner, bool attached, float time = 0.0f) {
    return CaptureTheFlyUpdateData(id, 3, 1, time, owner, attached, WireVector2{30.0f, 30.0f}, 2.5f);
}

class CaptureTheFlyTest : public MatchFixture {
protected:
    // A match in capture-the-fly mode: the HUD shows its panel.
    void SetUp() override {
        MatchFixture::SetUp();
        hud->TurnOnCTFStatsPanel();
    }

    // Returns a mode whose object is active but whose component is disabled, the state in which it
    // waits for the start message. It has no fly yet.
    ClientCaptureTheFlyMode* Mode() {
        engine::GameObject* object = Create("CaptureTheFlyMode");
        // The object stays inactive until the prefab is set, so whatever the component does on
        // activation finds its fields filled.
        object->SetActive(false);
        auto* mode = object->AddComponent<ClientCaptureTheFlyMode>();
        // The start message has to do the enabling: the test with a NaN start checks that this
        // stays false.
        mode->SetEnabled(false);
        mode->FlyPrefab = engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/Fly");
        object->SetActive(true);
        return mode;
    }
    // A coordinator with no connection, the own avatar (controlled here) and a rival's.
    void Players() {
        // The coordinator gets a step before the avatars exist, and the avatars get one before any
        // record arrives, so a test begins with the start-up of both behind it.
        coordinator = Create("ClientGameManager")->AddComponent<ClientGameManager>();
        Step();
        own = Avatar(Own, "Wren");
        own->Identity()->isControlling = true;
        // The markup in the name is a probe: were it applied as rich text, the parsed label would
        // read just Rook.
        rival = Avatar(Rival, "<b>Rook</b>");
        Step();
    }
    // The mode started by the server with the fly at (0, 5), then its start step.
    ClientCaptureTheFlyMode* Started() {
        ClientCaptureTheFlyMode* mode = Mode();
        Hand(mode, Tags::StartCaptureTheFly, CaptureTheFlyStartData(Own, 1, {0.0f, 5.0f}));
        Step();
        return mode;
    }
    // Encodes the record to bytes and hands it over as a received TCP message, so the mode's
    // decoding is tested too. The mode acts within this call: tests check the fly's new parent
    // straight afterwards, with no step between.
    template <class Record>
    static void Hand(ClientCaptureTheFlyMode* mode, uint16_t tag, const Record& record) {
        mode->OnMessage(
            platform::ReceivedMessage{Message::Create(tag, record).Encode(), platform::RealtimeChannel::Tcp});
    }
    // The name must be a child of the container, because the lookup is used unchecked. It also
    // finds labels while the panel is inactive, which the test without the container relies on.
    engine::Text* Label(const std::string& name) const {
        return hud->captureTheFlyPanel->transform->Find("CaptureTheFly-Container/" + name)
            ->gameObject->GetComponent<engine::Text>();
    }
    // As shown: a name is not read as rich text.
    std::vector<std::string> Texts() const {
        std::vector<std::string> shown;
        // The expected lists, including the authored one, follow this order.
        for (const char* name : {"TeamAScore", "TeamBScore", "ElapsedTime", "FlyOwner"})
            shown.push_back(Label(name)->GetParsedText());
        return shown;
    }
    // The world position, whatever the parent. The fly must exist.
    static engine::Vector3 Where(const ClientCaptureTheFlyMode* mode) {
        return mode->FlyObject->transform->GetPosition();
    }

    ClientPlayerController* own = nullptr;
    ClientPlayerController* rival = nullptr;
    // The label texts before any update. Update() sends scores 3 and 1, so a label list equal to
    // this one proves that no update reached the overlay.
    const std::vector<std::string> authored = {"Team A Score: 0", "Team B Score: 0", "Elapsed Time: 0",
                                               "Current Fly Owner: Available"};
};

TEST_F(CaptureTheFlyTest, TheStartEnablesTheModeSpawnsTheFlyAndGivesTheTeam) {
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    EXPECT_TRUE(mode->IsEnabled());
    EXPECT_EQ(GameMode::Instance(), mode);
    EXPECT_EQ(CountLog("Capture the fly overlay Initialised."), 1);
    ASSERT_TRUE(mode->FlyObject && mode->Fly);
    // Until someone carries it the fly is a child of the mode. After a drop it has no parent at
    // all.
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), mode->transform);
    EXPECT_EQ(Where(mode), engine::Vector3(0.0f, 5.0f, 0.0f));
    // The team is the second value of the start record and goes to the player whose id is the
    // first.
    EXPECT_EQ(own->Team, 1);
    for (const char* name : {"TeamAScore", "TeamBScore", "ElapsedTime", "FlyOwner"})
        EXPECT_TRUE(Label(name)->gameObject->IsActiveInHierarchy()) << name;
}

TEST_F(CaptureTheFlyTest, ACarriedFlySitsOnItsCarrierAndADropLeavesItWhereItWas) {
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Rival, true));
    engine::Transform* fly = mode->FlyObject->transform;
    ASSERT_EQ(fly->GetParent(), rival->transform);
    // A fixed offset from the carrier. The (30, 30) in the record plays no part while the fly is
    // attached.
    EXPECT_EQ(fly->GetLocalPosition(), engine::Vector3(-1.42f, -0.25f, 0.0f));
    EXPECT_TRUE(mode->Fly->isAttached);
    EXPECT_EQ(mode->Fly->OwnerId, Rival);
    EXPECT_EQ(mode->Fly->justDroppedTimer, 2.5f);

    // The carrier moves before the position is read, so the drop happens away from where the fly
    // was picked up and a fly that snapped back would show.
    rival->transform->SetPosition({4.0f, 2.0f, 0.0f});
    const engine::Vector3 carried = fly->GetPosition();
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Rival, false));
    EXPECT_EQ(fly->GetParent(), nullptr);
    EXPECT_EQ(fly->GetPosition(), carried) << "left where it was, not at the update's position";
    EXPECT_FALSE(mode->Fly->isAttached);
    // Further frames must not pull the fly to the update's position or back to the carrier.
    Step(5);
    EXPECT_EQ(fly->GetPosition(), carried);

    Hand(mode, Tags::FlyPositionReset, CaptureTheFlyPositionReset({-3.0f, 1.0f}));
    EXPECT_EQ(fly->GetPosition(), engine::Vector3(-3.0f, 1.0f, 0.0f)) << "only a reset moves a dropped fly";
}

TEST_F(CaptureTheFlyTest, TheOverlayShowsScoresTimeAndOwner) {
    // The time is cut to whole seconds, not rounded: 59.9 shows 59 and 0.4 shows 0. An owner is
    // named only if the fly is attached and the id belongs to an avatar, so the detached row and
    // the row with id 99 both show Available.
    struct Row {
        bool attached;
        uint16_t owner;
        float time;
        const char* timer;
        const char* owner_text;
    } rows[] = {
        {false, Rival, 59.9f, "Elapsed Time: 59", "Current Fly Owner: Available"},
        {true, Rival, 0.4f, "Elapsed Time: 0", "Current Fly Owner: <b>Rook</b>"},
        {true, Own, 120.0f, "Elapsed Time: 120", "Current Fly Owner: Wren"},
        {true, 99, 1.0f, "Elapsed Time: 1", "Current Fly Owner: Available"},
    };
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    // The rows share one mode, so each must also overwrite the texts of the row before. The last
    // has to turn Wren back into Available.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timer);
        Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, row.owner, row.attached, row.time));
        EXPECT_EQ(Texts(), (std::vector<std::string>{"Team A Score: 3", "Team B Score: 1", row.timer, row.owner_text}));
    }
}

TEST_F(CaptureTheFlyTest, AnUpdateForAnotherPlayerMovesTheFlyButNotTheTexts) {
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    // Time 42 and scores 3 and 1 would be visible if the overlay took a record meant for the
    // rival.
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Rival, Rival, true, 42.0f));
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), rival->transform);
    EXPECT_EQ(Texts(), authored);
    EXPECT_TRUE(own->gameModeOverlay && rival->gameModeOverlay) << "both avatars take the HUD's overlay";
}

TEST_F(CaptureTheFlyTest, WithoutTheContainerTheOverlayStaysUninitialised) {
    // Switched off before the mode starts, so the overlay's search for its container fails when
    // the start arrives.
    hud->captureTheFlyPanel->SetActive(false);
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    EXPECT_EQ(CountLog("Capture the fly mode: UI not found."), 1);
    EXPECT_FALSE(mode->Overlay);
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Rival, true, 10.0f));
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), rival->transform) << "the fly still follows";
    EXPECT_EQ(Texts(), authored);
}

TEST_F(CaptureTheFlyTest, ASecondStartReplacesTheFly) {
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    // A Ref tests false once its object is destroyed, which a raw pointer could not tell.
    engine::Ref<engine::GameObject> first = mode->FlyObject;
    Hand(mode, Tags::StartCaptureTheFly, CaptureTheFlyStartData(Rival, 2, {6.0f, 1.0f}));
    Step();
    EXPECT_FALSE(first) << "the older fly is destroyed";
    ASSERT_TRUE(mode->FlyObject);
    EXPECT_EQ(Where(mode), engine::Vector3(6.0f, 1.0f, 0.0f));
    // Counting by type in the whole world also catches a fly that lost its link to the mode but
    // was never destroyed.
    EXPECT_EQ(engine::Object::FindObjectsOfType<ClientNetworkedFly>().size(), 1u);
    EXPECT_EQ(rival->Team, 2);
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Own, true));
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), own->transform);
}

// While carried, the fly is a child of the rival's avatar, and destroying an object takes its
// children with it. The fly must therefore be detached before the avatar goes, keeping its world
// position.
TEST_F(CaptureTheFlyTest, ADespawnedCarrierLeavesTheFlyInTheMap) {
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Rival, true));
    engine::Ref<engine::GameObject> fly = mode->FlyObject;
    const engine::Vector3 carried = fly->transform->GetPosition();
    GameUpdateData leaving;
    leaving.DespawnData = {PlayerDespawnData(Rival)};
    Deliver(Message::Create(Tags::GameUpdate, leaving));
    Deliver(Message::Create(Tags::GameUpdate, GameUpdateData()));
    StepFixed();
    Step();
    ASSERT_EQ(coordinator->PlayerById(Rival), nullptr);
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->transform->GetParent(), nullptr);
    EXPECT_EQ(fly->transform->GetPosition(), carried);
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Own, true));
    EXPECT_EQ(fly->transform->GetParent(), own->transform) << "the next carrier takes it";
}

TEST_F(CaptureTheFlyTest, RecordsWithNumbersOutOfRangeAreDropped) {
    Players();
    // Mode() and not Started(), because the first two records have to meet a mode that has no fly.
    ClientCaptureTheFlyMode* mode = Mode();
    Hand(mode, Tags::StartCaptureTheFly, CaptureTheFlyStartData(Own, 1, {Nan, 5.0f}));
    Hand(mode, Tags::FlyPositionReset, CaptureTheFlyPositionReset({1.0f, 1.0f}));
    EXPECT_FALSE(mode->IsEnabled());
    EXPECT_FALSE(mode->FlyObject) << "a reset before any fly changes nothing";
    EXPECT_EQ(CountLog("dropped a message of tag 71"), 1);

    Hand(mode, Tags::StartCaptureTheFly, CaptureTheFlyStartData(Own, 1, {0.0f, 5.0f}));
    Step();
    // 3.0e9 is finite but beyond a signed 32-bit integer, whose largest value is 2,147,483,647,
    // and the overlay shows whole seconds.
    for (float time : {Nan, Infinity, 3.0e9f, -3.0e9f})
        Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Rival, true, time));
    CaptureTheFlyUpdateData badTimer = Update(Own, Rival, true);
    badTimer.DroppedTimer = -Infinity;
    Hand(mode, Tags::CaptureTheFlyUpdate, badTimer);
    // Four bad times and one bad dropped timer make five.
    EXPECT_EQ(CountLog("dropped a message of tag 72"), 5);
    // One bad number discards the whole record: the owner and scores in it were valid, yet neither
    // the fly nor the texts changed.
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), mode->transform);
    EXPECT_EQ(Texts(), authored);

    Hand(mode, Tags::FlyPositionReset, CaptureTheFlyPositionReset({Infinity, 0.0f}));
    // The count is one, so the early reset to (1, 1) was not logged as dropped. Its numbers were
    // in range and there was simply no fly to move.
    EXPECT_EQ(CountLog("dropped a message of tag 73"), 1);
    EXPECT_EQ(Where(mode), engine::Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(CaptureTheFlyTest, DropFreesTheFlyWithItsColliderOnAndTheServersTimer) {
    Players();
    ClientCaptureTheFlyMode* mode = Started();
    Hand(mode, Tags::CaptureTheFlyUpdate, Update(Own, Rival, true));
    const engine::Vector3 carried = Where(mode);
    auto* box = mode->FlyObject->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsEnabled()) << "the fly template's pickup area starts off";
    // Called directly, without a record. It clears the owner to 0 and sets the timer to 10,
    // replacing the 2.5 that came with the update.
    mode->Fly->Drop();
    EXPECT_FALSE(mode->Fly->isAttached);
    EXPECT_EQ(mode->Fly->OwnerId, 0);
    EXPECT_EQ(mode->Fly->justDroppedTimer, 10.0f);
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(mode->FlyObject->transform->GetParent(), nullptr);
    EXPECT_EQ(Where(mode), carried);
}

// Over loopback: the disabled mode already hears the server.
TEST_F(CaptureTheFlyTest, TheDisabledModeHearsTheStartFromTheServer) {
    StandInMatchOptions options;
    options.mapLoadedAtLogin = false;
    StandInMatchServer server(options);
    Connect(server);
    // Created after connecting but before the send, so the mode is there to hear the message when
    // it arrives.
    ClientCaptureTheFlyMode* mode = Mode();
    server.Send(Tags::StartCaptureTheFly, CaptureTheFlyStartData(Own, 1, {2.0f, 3.0f}));
    // Delivery over a connection takes an unknown number of frames, so the test waits for the
    // result instead of stepping a fixed count.
    ASSERT_TRUE(Settle([&] { return mode->FlyObject && GameMode::Instance() == mode; }));
    EXPECT_TRUE(mode->IsEnabled());
    EXPECT_EQ(Where(mode), engine::Vector3(2.0f, 3.0f, 0.0f));
}

} // namespace

// The local avatar's physics step: one input message a step, the correction
// threshold, replays, stale states, both orders of the coordinator's and the
// avatar's steps, landing rejection and the balloon step.

#include <gtest/gtest.h>

#include <vector>

#include "AvatarWorld.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientBalloonController.hpp"

namespace avatartest {
namespace {

using Tallowick::Wrenfall::ClientBalloonController;

// Steps the local avatar, id 7, and inspects the message it last sent and the history of frames it
// has predicted. Each step of a living avatar in a started match sends one numbered message and
// records its move. Server states are queued and taken up in a physics step, where each is
// compared with the held frame it answers. A large enough difference moves the avatar and replays
// the later held moves, so a test first steps far enough to have frames to answer.
TEST_F(AvatarWorld, SendsOneMessagePerStepEvenWithoutInput) {
    ClientPlayerController* a = LocalOnGround();
    const uint32_t before = a->simulationFrame;
    StepFixed();
    const auto& sent = a->lastSentInput;
    // The message carries the number from before the step; the counter then moves on to the next
    // frame to send.
    EXPECT_EQ(sent.SimulationFrame, before);
    EXPECT_EQ(a->simulationFrame, before + 1);
    EXPECT_EQ(sent.Keyinputs, std::vector<bool>(10, false));
    EXPECT_EQ(sent.Velocity.x, 0.0f);
    EXPECT_EQ(sent.Velocity.y, 0.0f);
    EXPECT_EQ(sent.Swap, 3);
    // 99 is sent when no balloon is held; a rider sends the balloon's network id instead.
    EXPECT_EQ(sent.OwnedBallonId, 99);
    EXPECT_EQ(sent.Id, 7);
    // No server state has come in yet, so nothing is dropped and the history holds every frame
    // since 0.
    EXPECT_EQ(a->reconciliationHistory.size(), a->simulationFrame);
}

TEST_F(AvatarWorld, NoMessageBeforeTheStartOrWhileDead) {
    match->isGameStarted = false;
    ClientPlayerController* a = LocalOnGround();
    EXPECT_EQ(a->simulationFrame, 0u);
    match->isGameStarted = true;
    StepFixed();
    ASSERT_EQ(a->simulationFrame, 1u);
    // Input is queued just before the death so that the last check can see the dead step clear it
    // without sending it.
    a->NetworkMove(1.0f, 0.0f);
    a->isDead = true;
    StepFixed();
    EXPECT_EQ(a->simulationFrame, 1u);
    EXPECT_EQ(a->networkedVelocity.x, 0.0f) << "a dead avatar's step only clears the input";
}

TEST_F(AvatarWorld, KeysAndTheJoystickTogetherSetBothRunFlags) {
    auto source = std::make_shared<engine::ScriptedInputSource>();
    ASSERT_TRUE(source->LoadText("frame 1 keydown D\n"));
    engine::Input::SetSource(source);
    ClientPlayerController* a = LocalOnGround();
    // The stick pushes left while the scripted D key pushes right. Neither cancels the other's
    // flag, and the position shows which one moves the avatar.
    a->NetworkMove(-1.0f, 0.0f);
    const float x = X(a);
    StepFixed();
    EXPECT_TRUE(a->lastSentInput.Keyinputs[0]);
    EXPECT_TRUE(a->lastSentInput.Keyinputs[1]);
    EXPECT_GT(X(a), x) << "the ground step runs right";
}

// Server states at a distance from the prediction of the frame they answer.
TEST_F(AvatarWorld, CorrectsOnlyAboveTwoTenths) {
    struct Case {
        float offset;
        bool corrected;
    };
    // The limit itself is still accepted: an offset of 0.2 leaves the avatar in place, 0.21 moves
    // it.
    for (const Case c : {Case{0.2f, false}, Case{0.21f, true}}) {
        SCOPED_TRACE(c.offset);
        TearDown();
        SetUp();
        ClientPlayerController* a = LocalOnGround();
        // simulationFrame is the next frame to be sent, so minus 1 is the newest one held and
        // minus 2 leaves one later frame to replay.
        const uint32_t frame = a->simulationFrame - 2;
        const auto* held = Held(a, frame);
        ASSERT_NE(held, nullptr);
        const float x = X(a);
        a->AddedNewUpdatesFromServerToReconciliationList(
            {State(7, frame, held->Position.x + c.offset, held->Position.y)});
        StepFixed();
        // The avatar stands still, so the replayed moves add nothing and the correction equals the
        // whole offset.
        EXPECT_FLOAT_EQ(X(a), c.corrected ? x + c.offset : x);
    }
}

// The server answers the frame before the dash. The correction shifts the avatar by one unit and
// must then replay the dash; a replay that lost it would end short of predicted - 1.
TEST_F(AvatarWorld, ReplayKeepsADashOfAnUnansweredFrame) {
    ClientPlayerController* a = LocalOnGround();
    const uint32_t answered = a->simulationFrame;
    StepFixed();
    a->NetworkedMelee();
    StepFixed();
    ASSERT_TRUE(a->GetIsDashing());
    const auto* dash = Held(a, answered + 1);
    ASSERT_NE(dash, nullptr);
    EXPECT_NEAR(dash->InputVector.x, a->dashSpeed, 1e-4f) << "the dash and the state move are summed";
    StepFixed();
    const float predicted = X(a);
    // Looked up again just before use, because the steps since then have changed the history.
    const auto* held = Held(a, answered);
    a->AddedNewUpdatesFromServerToReconciliationList({State(7, answered, held->Position.x - 1.0f, held->Position.y)});
    StepFixed();
    EXPECT_NEAR(X(a), predicted - 1.0f, 1e-4f);
    // The replay is not recorded: the next correction replays the same moves.
    EXPECT_NEAR(Held(a, answered + 1)->InputVector.x, a->dashSpeed, 1e-4f);
}

TEST_F(AvatarWorld, AStateForAFrameNoLongerHeldCorrectsNothing) {
    ClientPlayerController* a = LocalOnGround();
    const uint32_t head = a->simulationFrame - 2;
    // Answering this frame drops the older ones from the history, which is what makes the next
    // state stale.
    a->AddedNewUpdatesFromServerToReconciliationList({State(7, head, 0.0f, Y(a))});
    StepFixed();
    // Held by value, so the later comparison is with the history as it was here.
    const auto history = a->reconciliationHistory;
    // Confirms the premise: the oldest held frame is already newer than the one answered next.
    ASSERT_GT(history.front().Frame, head - 2);
    const float x = X(a);
    // 50 units off, far above the correction threshold, so only the missing frame can explain that
    // nothing moves.
    a->AddedNewUpdatesFromServerToReconciliationList({State(7, head - 2, 50.0f, 50.0f)});
    StepFixed();
    EXPECT_FLOAT_EQ(X(a), x);
    EXPECT_EQ(a->reconciliationHistory.front().Frame, history.front().Frame);
}

// A state move that the server's own snapshot feeder makes inside the step, before or after the avatar's.
class SnapshotFeeder : public engine::Behaviour {
public:
    engine::Ref<ClientPlayerController> avatar;
    // Each inner list is delivered as a call of its own, in order, which lets a test send two
    // snapshots within one step.
    std::vector<std::vector<PlayerUpdateData>> pending;
    // Delivers the waiting states inside the physics step and then empties the list, so each is
    // handed over once.
    void FixedUpdate() override {
        for (auto& states : pending) avatar->AddedNewUpdatesFromServerToReconciliationList(states);
        pending.clear();
    }
};

TEST_F(AvatarWorld, BothStepOrdersReconcileTheLaterOfTwoStates) {
    for (const bool feederFirst : {true, false}) {
        SCOPED_TRACE(feederFirst ? "coordinator first" : "avatar first");
        TearDown();
        SetUp();
        Ground();
        // Creation order decides which of the two steps first, so the feeder is made either before
        // or after the avatar.
        SnapshotFeeder* feeder = feederFirst ? Create("Feeder")->AddComponent<SnapshotFeeder>() : nullptr;
        ClientPlayerController* a = Avatar({0.0f, 0.0f}, 7, true);
        if (!feeder) feeder = Create("Feeder")->AddComponent<SnapshotFeeder>();
        feeder->avatar = a;
        for (int i = 0; i < 5; ++i) StepFixed();
        const uint32_t frame = a->simulationFrame - 1;
        const float y = Held(a, frame)->Position.y;
        // The older state says 30 and the newer says 3, with the height taken from the held frame
        // so that only x differs. Ending at 3 proves that the later state wins.
        feeder->pending = {{State(7, frame - 1, 30.0f, y)}, {State(7, frame, 3.0f, y)}};
        StepFixed();
        // When the avatar steps first, the states arrive after its turn and wait for the following
        // step.
        if (!feederFirst) StepFixed();
        EXPECT_FLOAT_EQ(X(a), 3.0f);
    }
}

TEST_F(AvatarWorld, LandingRejectionPlacesReleasesAndReportsOnce) {
    ClientPlayerController* a = LocalOnGround();
    // A bare joint with no balloon behind it gives the rejection something to release.
    a->gameObject->AddComponent<engine::HingeJoint2D>();
    StepFixed();
    EXPECT_EQ(Log().Count("why i am not on balloon"), 1);
    PlayerUpdateData rejected = State(7, a->simulationFrame - 1, 5.0f, 4.0f);
    rejected.BallonLandingRejection = true;
    a->AddedNewUpdatesFromServerToReconciliationList({rejected});
    StepFixed();
    EXPECT_NEAR(X(a), 5.0f, 1e-4f);
    EXPECT_FALSE(a->BalloonJoint());
    EXPECT_TRUE(a->lastSentInput.StartFromBallonLandingRejection);
    // The rejection empties the history and the same step then records its own frame, which leaves
    // one.
    EXPECT_EQ(a->reconciliationHistory.size(), 1u);
    // The rejection mark belongs to a single message and must be gone from the next.
    StepFixed();
    EXPECT_FALSE(a->lastSentInput.StartFromBallonLandingRejection);
}

// A blue match balloon at (0, 3) that may rise 5 units, its hang point 2 below it, grabbed by `a`.
ClientBalloonController* BlueBalloonTaking(ClientPlayerController* a) {
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/BlueBalloon"),
                            engine::Vector3(0.0f, 3.0f, 0.0f), engine::Quaternion::identity);
    auto* balloon = go->GetComponent<ClientBalloonController>();
    balloon->networkId = 12;
    // Leaves the balloon room to rise, so that a step of riding can move it.
    balloon->blueDistanceToRise = 5.0f;
    balloon->AttachPlayer(a->gameObject);
    return balloon;
}

TEST_F(AvatarWorld, RidingABlueBalloonSwingsByTouchAndRises) {
    ClientPlayerController* a = LocalOnGround();
    ClientBalloonController* balloon = BlueBalloonTaking(a);
    ASSERT_EQ(a->ControlledBalloon(), balloon);
    a->NetworkingCheckIfPlayerIsOnBallon();
    a->Swinging(-1);
    StepFixed();
    const auto& sent = a->lastSentInput;
    EXPECT_TRUE(sent.Keyinputs[1]) << "a touch swing requests movement for the step";
    EXPECT_TRUE(sent.Keyinputs[9]);
    EXPECT_EQ(sent.OwnedBallonId, 12);
    EXPECT_EQ(sent.Swings, (std::vector<bool>{true, true, false}));
    // 0.08 units in a step of 0.02 seconds is a swing speed of 4 units a second.
    EXPECT_NEAR(balloon->swingOffset, -0.08f, 1e-6f) << "one full-speed step to the left";
    EXPECT_FLOAT_EQ(sent.Velocity.y, 0.1f);
    // The balloon starts at 3 and rises by the 0.1 sent as this step's vertical velocity; the
    // rider's height then follows the hang point.
    EXPECT_FLOAT_EQ(balloon->transform->GetPosition().y, 3.1f);
    EXPECT_FLOAT_EQ(Y(a), balloon->HangHeight());
    EXPECT_NEAR(X(a), -0.08f, 1e-5f) << "the rider hangs from the swung hang point";
}

TEST_F(AvatarWorld, BalloonJumpLetsGoAndEmptiesTheHistory) {
    ClientPlayerController* a = LocalOnGround();
    ClientBalloonController* balloon = BlueBalloonTaking(a);
    StepFixed();
    // Makes sure there is more than one frame to lose, otherwise the size of 1 below would prove
    // nothing.
    ASSERT_GT(a->reconciliationHistory.size(), 1u);
    a->NetworkedJump(false);
    StepFixed();
    const auto& sent = a->lastSentInput;
    EXPECT_TRUE(sent.Keyinputs[8]);
    // The message of the jump step already reports no balloon, so the release comes before the
    // message is filled in.
    EXPECT_EQ(sent.OwnedBallonId, 99);
    EXPECT_FALSE(balloon->isPlayerAttached);
    EXPECT_TRUE(balloon->PreventReattach());
    EXPECT_FALSE(a->BalloonJoint());
    EXPECT_EQ(a->reconciliationHistory.size(), 1u);
    EXPECT_GT(a->velocity.y, 0.0f);
}

} // namespace
} // namespace avatartest

/*
 * Plays the balloons' grab, carry and release against the authored templates, one fixed physics
 * step at a time. A balloon is instantiated at height 6, a character is put inside its trigger,
 * and stepping goes on until the character owns a hinge joint; from there the checks read the
 * balloon's flags, the joint and the character's body. Two sets of state have to agree: the
 * balloon's attachment flags, and the character's joint and kinematic body. Later cases switch on
 * one condition at a time, such as a freeze, a slam or an obstacle, and look at what it blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../player/PlayerWorld.hpp"
#include "core/balloons/BalloonCollider.hpp"
#include "core/balloons/NewBalloonController.hpp"
#include "engine/Random.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace balloontest {
namespace {

using Tallowick::Wrenfall::NewBalloonController;
using Tallowick::Wrenfall::PlayerController;
using Colour = NewBalloonController::BalloonColor;
using Emblem = PlayerController::EmblemTypes;
using engine::Vector3;

// Gives the resource path for a colour, which doubles as the trace label in the colour loop. The
// switch has no default, so a compiler can warn when a new colour is added without a path.
const char* TemplateOf(Colour c) {
    switch (c) {
        case Colour::RED:
            return "templates/balloons/RedBalloon";
        case Colour::GREEN:
            return "templates/balloons/GreenBalloon";
        case Colour::BLUE:
            return "templates/balloons/BlueBalloon";
        case Colour::PURPLE:
            return "templates/balloons/PurpleBalloon";
        case Colour::BROWN:
            return "templates/balloons/BrownBalloon";
        case Colour::POP:
            return "templates/balloons/PopBalloon";
        case Colour::HORIZONTAL_LEFT:
            return "templates/balloons/HorizontalLeftBalloon";
        case Colour::HORIZONTAL_RIGHT:
            return "templates/balloons/HorizontalRightBalloon";
    }
    return "";
}

// Authored balloons (distances 3, 3, 6 and 6; ground probe 1) and a character in the air,
// with the floor far below so it never lands during a test.
class BalloonTest : public playertest::PlayerWorld {
protected:
    // The base world has to be up before the floor is added to it.
    void SetUp() override {
        PlayerWorld::SetUp();
        Ground(-100.0f, 100.0f, -40.0f);
    }
    // Null when nothing could be instantiated or the object has no controller. The default height
    // of 6 is what PlayerAt() and the expected end heights (3 for red, 9 for blue) are built on.
    NewBalloonController* Balloon(Colour colour, Vector3 at = {0.0f, 6.0f, 0.0f}) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>(TemplateOf(colour));
        engine::GameObject* go = engine::Instantiate(authored, at, engine::Quaternion::identity);
        return go ? go->GetComponent<NewBalloonController>() : nullptr;
    }
    // A character whose box lies inside the grab trigger of a balloon at (x, 6).
    PlayerController* PlayerAt(float x = 0.0f) { return Player({x, 3.0f}); }
    // Looks for the joint after each step and returns at the first one found, so on success
    // between 1 and `frames` steps have passed; on failure all of them have. Loops that count
    // steps start from that point, not from the creation of the balloon.
    bool Hangs(PlayerController* p, int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            StepFixed();
            if (p->BalloonJoint()) return true;
        }
        return false;
    }
    static float Y(const NewBalloonController* b) { return b->transform->GetPosition().y; }
    // The state after any release: no joint, and a kinematic body at rest with its normal gravity
    // scale, so that the character's own mover places it again. While hanging the body is dynamic,
    // and leaving it so would let physics and the mover both act on it.
    static void ExpectLeftToItsMover(PlayerController* p) {
        EXPECT_EQ(p->BalloonJoint(), nullptr);
        EXPECT_TRUE(p->rigidBodyReference->IsKinematic());
        EXPECT_EQ(p->rigidBodyReference->velocity, engine::Vector2::zero);
        EXPECT_FLOAT_EQ(p->rigidBodyReference->gravityScale, 1.0f);
    }
    // Compares the whole text of a line, not a part of it, and counts since the log began. A check
    // on a stretch of steps therefore subtracts an earlier count.
    int Count(const std::string& text) {
        const auto& lines = Log().Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }
};

TEST_F(BalloonTest, GrabbingHangsTheCharacterFromTheHandHold) {
    NewBalloonController* b = Balloon(Colour::GREEN);
    ASSERT_NE(b, nullptr);
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    StepFixed();
    EXPECT_TRUE(b->isPlayerAttached);
    EXPECT_TRUE(p->GetIsOnBalloon());
    // Children are reached by index, so their order in the template matters: 4 carries the body
    // the joint connects to, 5 is the hand-hold, and 6 is the object remembered as the last
    // balloon.
    EXPECT_EQ(p->GetSetLastBalloon(), b->transform->GetChild(6)->gameObject);
    EXPECT_FALSE(p->rigidBodyReference->IsKinematic()) << "the body acts while hanging";
    EXPECT_EQ(p->jumpCount, 2);
    engine::HingeJoint2D* joint = p->BalloonJoint();
    EXPECT_EQ(joint->connectedBody.Get(), b->transform->GetChild(4)->gameObject->GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(joint->connectedAnchor, engine::Vector2(-0.5f, 0.0f));
    EXPECT_TRUE(joint->useLimits);
    EXPECT_FLOAT_EQ(joint->limits.max, 200.0f);
    EXPECT_NEAR(p->transform->GetPosition().y, b->transform->GetChild(5)->GetPosition().y, 1e-4f);
    // Fifty steps are enough to show a wrong motion: at the red balloon's 0.04 a step it would be
    // 2 units away by now.
    for (int i = 0; i < 50; ++i) StepFixed();
    EXPECT_FLOAT_EQ(Y(b), 6.0f) << "green stays";
    EXPECT_NEAR(p->transform->GetPosition().y, 4.0f, 1e-3f) << "held at the hand-hold";
}

// Follows a whole trip down and back. The distance is 3, so the balloon goes from 6 to 3 and only
// the stretch from 6 to 5 runs at full speed.
TEST_F(BalloonTest, RedSinksItsDistanceSlowingInTheLastTwoUnitsAndGlidesBack) {
    NewBalloonController* b = Balloon(Colour::RED);
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    float last = Y(b);
    float firstDrop = 0.0f, lastDrop = 0.0f;
    for (int step = 0; step < 600; ++step) {
        StepFixed();
        // Positive while sinking; a single step upwards on the way down would make it negative and
        // fail.
        const float drop = last - Y(b);
        EXPECT_GE(drop, 0.0f);
        // Taken on the third step, when at 0.04 a step the balloon is still well above 5, where
        // the slowing begins.
        if (step == 2) firstDrop = drop;
        // Keeps the last step that moved at all. The balloon comes to rest long before 600 steps,
        // and a plain last value would be 0 and pass the easing check without showing any easing.
        if (drop > 0.0f) lastDrop = drop;
        last = Y(b);
    }
    EXPECT_NEAR(firstDrop, 0.04f, 1e-4f) << "velocity 4 / 100 a step: 2 units a second";
    EXPECT_LT(lastDrop, 0.6f * firstDrop) << "eased within 2 units of the end";
    EXPECT_NEAR(Y(b), 3.0f, 0.05f);
    EXPECT_GE(Y(b), 3.0f - 1e-4f) << "stops within 0.05 above the end point";
    EXPECT_NEAR(p->transform->GetPosition().y, Y(b) - 2.0f, 1e-3f) << "the character comes along";

    // The release is complete when the call returns; the body is checked before another step runs.
    p->DropFromBalloon();
    ExpectLeftToItsMover(p);
    last = Y(b);
    for (int step = 0; step < 700; ++step) {
        StepFixed();
        EXPECT_GE(Y(b), last);
        last = Y(b);
    }
    EXPECT_NEAR(Y(b), 6.0f, 0.05f) << "back at its start";
    EXPECT_FLOAT_EQ(b->velocity, 4.0f) << "its speed back too";
}

TEST_F(BalloonTest, ColoursMoveTheirWay) {
    struct Case {
        Colour colour;
        Vector3 moved;
    };
    // Offsets from the start at (0, 6, 0). The tolerance of 0.051 used below leaves room for a
    // balloon that stops up to 0.05 short of its end point.
    const Case cases[] = {{Colour::GREEN, {0, 0, 0}},
                          {Colour::BLUE, {0, 3, 0}},
                          {Colour::HORIZONTAL_LEFT, {-6, 0, 0}},
                          {Colour::HORIZONTAL_RIGHT, {6, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(TemplateOf(c.colour));
        // The framework sets the fixture up once for the whole case, so each colour closes that
        // world and opens a fresh one. Without this the earlier balloons and characters would
        // still be in the scene, and the new character could meet two triggers at the same place.
        TearDown();
        SetUp();
        NewBalloonController* b = Balloon(c.colour);
        PlayerController* p = PlayerAt();
        ASSERT_TRUE(Hangs(p));
        for (int step = 0; step < 800; ++step) StepFixed();
        const Vector3 moved = b->transform->GetPosition() - Vector3(0, 6, 0);
        EXPECT_NEAR(moved.x, c.moved.x, 0.051f);
        EXPECT_NEAR(moved.y, c.moved.y, 0.051f);
        const Vector3 hold = b->transform->GetChild(5)->GetPosition();
        EXPECT_NEAR(p->transform->GetPosition().y, hold.y, 1e-3f);
        if (c.moved.x != 0.0f) {
            EXPECT_NEAR(p->transform->GetPosition().x, hold.x, 1e-3f) << "carried sideways";
        }
    }
}

// The set comparison works both ways: a colour outside the three fails, and so does one of the
// three that is never drawn.
TEST_F(BalloonTest, PurpleBecomesBlueGreenOrRedAndNothingElse) {
    NewBalloonController* b = Balloon(Colour::PURPLE);
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    std::set<Colour> seen;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // Fixed seeds make the sixty draws repeatable from run to run.
        engine::Random::InitState(seed);
        // Set back before every draw, because the balloon takes on the drawn colour and is no
        // longer purple afterwards.
        b->balloonColor = Colour::PURPLE;
        StepFixed();
        seen.insert(b->balloonColor);
    }
    EXPECT_EQ(seen, (std::set<Colour>{Colour::RED, Colour::GREEN, Colour::BLUE}));
    EXPECT_FALSE(b->popped);
}

TEST_F(BalloonTest, BrownPopsOnTheGrabAndPopIsNeverGrabbed) {
    NewBalloonController* brown = Balloon(Colour::BROWN);
    PlayerController* p = PlayerAt();
    // A pop ends the hang, so the joint may already be gone when Hangs() looks for it; a popped
    // balloon counts as proof of the grab too.
    ASSERT_TRUE(Hangs(p, 2) || brown->popped);
    StepFixed();
    EXPECT_TRUE(brown->popped);
    EXPECT_FALSE(brown->transform->GetChild(0)->gameObject->IsActiveSelf());
    EXPECT_FALSE(brown->transform->GetChild(1)->gameObject->GetComponent<engine::SpriteRenderer>()->IsEnabled());
    ExpectLeftToItsMover(p);
    const float y = p->transform->GetPosition().y;
    for (int i = 0; i < 10; ++i) StepFixed();
    EXPECT_LT(p->transform->GetPosition().y, y - 0.5f) << "falls free under its own mover";

    TearDown();
    SetUp();
    NewBalloonController* pop = Balloon(Colour::POP);
    StepFixed();
    EXPECT_TRUE(pop->popped) << "popped from the first step";
    // The character arrives only after the pop, so what is refused here is a grab of an already
    // popped balloon.
    PlayerController* q = PlayerAt();
    EXPECT_FALSE(Hangs(q));
    EXPECT_FALSE(pop->isPlayerAttached);
}

// Runs four ways off the balloon through the same end state, each in a world of its own.
TEST_F(BalloonTest, EveryReleaseLeavesTheCharacterToItsMover) {
    for (const std::string release : {"jump", "death", "pop", "ground"}) {
        SCOPED_TRACE(release);
        TearDown();
        SetUp();
        NewBalloonController* b = Balloon(Colour::GREEN);
        PlayerController* p = PlayerAt();
        ASSERT_TRUE(Hangs(p));
        for (int i = 0; i < 5; ++i) StepFixed();
        // Gives the body some speed first; otherwise the zero velocity expected after the release
        // could simply be that of a character hanging still.
        p->rigidBodyReference->velocity = {3.0f, -2.0f};
        if (release == "jump") p->Jump(false);
        if (release == "death") p->Death();
        // Only raises a flag on the balloon, which acts on it in the step below; the jump and the
        // death are calls on the character.
        if (release == "pop") b->pop = true;
        if (release == "ground") {
            // 3D ground under the probe (child 3 moved down 2, reaching 1 further).
            engine::GameObject* ground = Create("Ground3D");
            ground->tag = "Ground";
            // The centre comes to 1.9 and the box is 1 high, so its top is at 2.4. The probe
            // starts at 6 - 1.1 - 2 = 2.9 and reaches down to 1.9, which leaves the top 0.5 inside
            // its range.
            ground->transform->SetPosition({0.0f, 6.0f - 1.1f - 2.0f - 0.5f - 0.5f, 0.0f});
            ground->AddComponent<engine::BoxCollider>()->size = {4.0f, 1.0f, 2.0f};
        }
        StepFixed();
        ExpectLeftToItsMover(p);
        EXPECT_FALSE(b->isPlayerAttached);
        EXPECT_TRUE(b->preventReattach);
    }
}

TEST_F(BalloonTest, GroundNotTaggedGroundKeepsTheCharacterOn) {
    NewBalloonController* b = Balloon(Colour::GREEN);
    engine::GameObject* roof = Create("Roof");
    roof->tag = "World";
    // The top is at 2.5, inside the probe's range of 2.9 to 1.9, so the tag is all that keeps this
    // from being a landing.
    roof->transform->SetPosition({0.0f, 2.0f, 0.0f});
    roof->AddComponent<engine::BoxCollider>()->size = {4.0f, 1.0f, 2.0f};
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    for (int i = 0; i < 5; ++i) StepFixed();
    EXPECT_TRUE(b->isPlayerAttached);
}

// Two separate waits are told apart here: one starts when the balloon lets go and blocks every
// attach, the other starts when the character leaves the trigger and blocks the same balloon.
TEST_F(BalloonTest, TheSameBalloonWaitsASecondAfterTheTriggerAndAnyBalloonASecondAfterItsDetach) {
    NewBalloonController* b = Balloon(Colour::GREEN);
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    p->DropFromBalloon();
    // A detached balloon refuses at once, whoever asks.
    b->AttachPlayer(p->gameObject);
    EXPECT_EQ(Count("Balloon Is Frozen!"), 1);
    EXPECT_EQ(p->BalloonJoint(), nullptr);

    // Out of the trigger, back in within the second: no grab, though the detach block is over.
    Pump().StepSeconds(1.1f);
    EXPECT_FALSE(b->preventReattach);
    auto moveTo = [&](float x) {
        p->transform->SetPosition({x, 4.0f, 0.0f});
        // The character has been falling freely, and the speed it gained would carry it out of the
        // trigger again.
        p->velocity = Vector3::zero;
    };
    // The step at x = 20 lets physics see the character outside the trigger; moving it away and
    // back between two steps would go unnoticed.
    moveTo(20.0f);
    StepFixed();
    moveTo(0.0f);
    // Ten steps of 0.02 s are 0.2 s, well inside the second that began with leaving the trigger.
    EXPECT_FALSE(Hangs(p, 10));
    // A second after leaving the trigger it grabs again.
    moveTo(20.0f);
    StepFixed();
    Pump().StepSeconds(1.1f);
    EXPECT_EQ(p->GetSetLastBalloon(), nullptr);
    moveTo(0.0f);
    EXPECT_TRUE(Hangs(p));
}

TEST_F(BalloonTest, FrozenBalloonsRefuseUntilTheFreezeEnds) {
    NewBalloonController* b = Balloon(Colour::GREEN);
    b->isFrozen = true;
    PlayerController* p = PlayerAt();
    EXPECT_FALSE(Hangs(p));
    EXPECT_GE(Count("Balloon Is Frozen!"), 1);
    // The freeze runs out by itself; nothing here clears the flag. The character has been falling
    // all this time, so the attach below is called directly instead of waiting for the trigger.
    Pump().StepSeconds(5.1f);
    EXPECT_FALSE(b->isFrozen);
    b->AttachPlayer(p->gameObject);
    EXPECT_TRUE(b->isPlayerAttached);
}

TEST_F(BalloonTest, ASlammingCharacterGetsNoJoint) {
    NewBalloonController* b = Balloon(Colour::GREEN);
    PlayerController* p = PlayerAt();
    // Set before the first step, since the character already stands in the trigger and could be
    // grabbed in that step.
    p->_isSlamming = true;
    EXPECT_FALSE(Hangs(p));
    EXPECT_FALSE(b->isPlayerAttached);
}

TEST_F(BalloonTest, AHeldDirectionPushesOnceAndReversedMovementPushesEveryCall) {
    Balloon(Colour::GREEN);
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    StepFixed();
    p->Swinging(1);
    // 2500 is 50 squared, so direction 1 gives -2500. The sign turns on the way to the body: after
    // the next step the body itself moves towards +x.
    EXPECT_FLOAT_EQ(p->velocity.x, -2500.0f) << "(-s.x squared) x direction";
    EXPECT_TRUE(p->swingingRight);
    EXPECT_FALSE(p->GetIsFlipped());
    EXPECT_EQ(p->lastSwingDirection, 1);
    p->velocity = Vector3::zero;
    p->Swinging(1);
    EXPECT_FLOAT_EQ(p->velocity.x, 0.0f) << "held: no second push";
    // Direction 0 counts as letting go: it clears the recorded side, and only then does the same
    // direction push again.
    p->Swinging(0);
    EXPECT_FALSE(p->swingingRight);
    p->Swinging(1);
    EXPECT_FLOAT_EQ(p->velocity.x, -2500.0f) << "released and pressed again: another push";
    StepFixed();
    EXPECT_GT(p->rigidBodyReference->velocity.x, 0.0f) << "the impulse reached the body";

    p->Swinging(-1);
    EXPECT_TRUE(p->swingingLeft);
    EXPECT_TRUE(p->GetIsFlipped());
    EXPECT_EQ(p->lastDirection, -1);

    p->Swinging(0);
    p->activeEmblems = {Emblem::REVERSED_MOVEMENT};
    for (int call = 0; call < 3; ++call) {
        // Cleared before each call so that every push is seen by itself; without the emblem the
        // second and third calls would leave 0.
        p->velocity = Vector3::zero;
        p->Swinging(1);
        EXPECT_FLOAT_EQ(p->velocity.x, 2500.0f) << "reversed: pushes at every call";
        EXPECT_EQ(p->lastSwingDirection, -1);
        EXPECT_TRUE(p->swingingLeft);
    }

    p->Swinging(0);
    p->isStunned = true;
    p->velocity = Vector3::zero;
    p->Swinging(-1);
    EXPECT_FLOAT_EQ(p->velocity.x, 0.0f) << "stunned: no push";
    // The emblem is still active, so the -1 is turned into +1 before it is recorded, and that is
    // why the right side is expected.
    EXPECT_TRUE(p->swingingRight) << "but the side is still recorded";
}

TEST_F(BalloonTest, SwingAssistPushesEveryStepAndTakesOverTheSwing) {
    Balloon(Colour::GREEN);
    PlayerController* p = PlayerAt();
    p->automaticSwinging = true;
    ASSERT_TRUE(Hangs(p));
    StepFixed();
    EXPECT_TRUE(p->swingingRight);
    p->velocity = Vector3::zero;
    p->Swinging(-1);
    EXPECT_FALSE(p->swingingLeft) << "the assist ignores pushes";
    // The assist takes its side from the current speed: -1 means left. The result is -50 and not
    // -51, so the push isn't simply added to that speed.
    p->velocity.x = -1.0f;
    p->AutomaticSwinging();
    EXPECT_TRUE(p->swingingLeft);
    EXPECT_FLOAT_EQ(p->velocity.x, -50.0f);
}

TEST_F(BalloonTest, ABalloonTooCloseToAnObstacleStopsCarrying) {
    NewBalloonController* b = Balloon(Colour::BLUE);
    engine::GameObject* obstacle = Block("Obstacle", {0.0f, 7.0f}, {2.0f, 0.4f}, "Untagged");
    // The layer is what makes this an obstacle to the balloon; its tag is left plain.
    obstacle->layer = NewBalloonController::obstacleLayer;
    PlayerController* p = PlayerAt();
    ASSERT_TRUE(Hangs(p));
    // Steps spent in Hangs() may have logged the line already, so only the ten steps below are
    // counted.
    const int before = Count("Balloon too close to object, stopping");
    for (int i = 0; i < 10; ++i) StepFixed();
    EXPECT_EQ(Count("Balloon too close to object, stopping") - before, 10) << "once a step";
    EXPECT_TRUE(b->collision);
    EXPECT_FLOAT_EQ(Y(b), 6.0f) << "no colour motion";
    obstacle->SetActive(false);
    // One step clears the flag, and the rise is asked for only after a second one.
    StepFixed();
    EXPECT_FALSE(b->collision);
    StepFixed();
    EXPECT_GT(Y(b), 6.0f) << "rises again once clear";
}

TEST_F(BalloonTest, TheTiltOfThePartIsLimitedToThirtyDegrees) {
    NewBalloonController* b = Balloon(Colour::GREEN);
    engine::Transform* part = b->transform->GetChild(2);
    part->SetRotation(engine::Quaternion::Euler(0, 0, 80));
    // The z part is clamped and the rotation normalised again, so it settles over a few steps.
    for (int i = 0; i < 10; ++i) StepFixed();
    // The limit applies to the z component of the quaternion times 57.29578, not to the Euler
    // angle. A turn of 80 degrees has z = sin 40 = 0.643, which gives 36.8 and is cut to 30; a
    // turn of 20 degrees has z = sin 10 = 0.174, about 9.9, and passes.
    EXPECT_NEAR(part->GetRotation().z * 57.29578f, 30.0f, 0.5f);
    part->SetRotation(engine::Quaternion::Euler(0, 0, 20));
    const engine::Quaternion kept = part->GetRotation();
    StepFixed();
    // Exact equality: below the limit the rotation is left as it is, without being normalised
    // again.
    EXPECT_EQ(part->GetRotation(), kept);
}

} // namespace
} // namespace balloontest

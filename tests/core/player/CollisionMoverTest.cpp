/*
 * Runs the character's collision movement against simple scenes of ground, ramps, blocks and an
 * enemy. A test lays out the geometry, creates the player, lets fixed steps pass and then reads
 * the position and the collision flags. Start-up happens in the first step, so ray counts and
 * animation names are set before it, while states such as a slam are set after it. Some tests call
 * Move() or DescendSlope() directly to examine one part without a whole step.
 */
#include <gtest/gtest.h>

#include "PlayerWorld.hpp"
#include "combat/enemies/BaseEnemyScript.hpp"

namespace playertest {
namespace {

using engine::Vector2;
using engine::Vector3;

class CollisionMoverTest : public PlayerWorld {};

TEST_F(CollisionMoverTest, FallsOntoFlatGroundAndRestsWithoutDrift) {
    Ground(-10.0f, 10.0f);
    PlayerController* p = Player({0.0f, 3.0f});
    ASSERT_TRUE(Land(p));
    // The collider's bounds rest on the ground; the rays start 0.015 inside.
    EXPECT_NEAR(Feet(p), 0.0f, 1e-4f);
    // A hundred steps at rest would add up any small sinking or lifting that a single step hides
    // within the tolerance.
    for (int i = 0; i < 100; ++i) {
        StepFixed();
        ASSERT_TRUE(p->collisions.below) << "step " << i;
        ASSERT_NEAR(Feet(p), 0.0f, 1e-4f) << "step " << i;
    }
    EXPECT_NEAR(p->raycastOrigins.bottomLeft.y, 0.015f, 1e-4f);
    EXPECT_TRUE(p->grounded);
    EXPECT_EQ(p->jumpCount, 2);
    // Gravity must not build up while the character stands, or walking off an edge would start
    // with the stored speed.
    EXPECT_EQ(p->velocity.y, 0.0f);
}

TEST_F(CollisionMoverTest, RayCountsBelowTwoAreRaisedOnStart) {
    Ground(-10.0f, 10.0f);
    PlayerController* p = Player({0.0f, 0.0f}, 0);
    p->verticalRayCount = 1;
    StepFixed();
    EXPECT_EQ(p->horizontalRayCount, 2);
    EXPECT_EQ(p->verticalRayCount, 2);
    // The collider is 1 wide and 2 high, and the rays start 0.015 inside each edge. Two rays leave
    // a single gap, so the spacing is the whole inset side: 1.97 up the side and 0.97 along the
    // bottom. One ray would leave no gap to divide by.
    EXPECT_NEAR(p->_horizontalRaySpacing, 2.0f - 0.03f, 1e-4f);
    EXPECT_NEAR(p->_verticalRaySpacing, 1.0f - 0.03f, 1e-4f);
}

TEST_F(CollisionMoverTest, AnAuthoredNameTheCharacterAddsStopsItsStartUp) {
    Ground(-10.0f, 10.0f);
    PlayerController* p = Player({0.0f, 0.0f});
    // Start-up adds "Spin" itself, and adding a key that is already there is an error that ends
    // the start-up at that point.
    p->targetAnimationParameterNames.Add("Spin", "SpinAuthored");
    StepFixed();
    EXPECT_TRUE(Log().Contains("Key already exists: Spin"));
    EXPECT_EQ(p->gravity, 0.0f) << "the rest of the start-up is not done";
    // Names added before the clash stay in the table and later ones never arrive, so the order of
    // the additions shows here: "GetHit" comes before "Spin" and "Walking" after it.
    EXPECT_TRUE(p->targetAnimationParameterNames.ContainsKey("GetHit"));
    EXPECT_FALSE(p->targetAnimationParameterNames.ContainsKey("Walking"));
}

// A slope angle and whether it lies within the limit. The climbing and the descending tests share
// it, each with its own limit.
struct SlopeCase {
    float degrees;
    bool passes;
};

class ClimbLimitTest : public CollisionMoverTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(ClimbLimitTest, SteepestWalkableSlopeIsClimbedSteeperStopsLikeAWall) {
    const SlopeCase c = GetParam();
    Ground(-10.0f, 20.0f);
    Ramp(2.0f, c.degrees, 3.0f);
    PlayerController* p = Player({0.0f, 0.0f});
    ASSERT_TRUE(Land(p));
    RunRight(p);
    for (int i = 0; i < 60; ++i) StepFixed();
    if (c.passes) {
        EXPECT_GT(Feet(p), 2.9f) << "walked up onto the top";
    } else {
        EXPECT_NEAR(Feet(p), 0.0f, 1e-3f);
        // The slope starts at x = 2 and the character is 1 wide, so its centre stops at 2 - 0.5 =
        // 1.5, as it would at a wall.
        EXPECT_NEAR(X(p), 1.5f, 0.02f) << "stopped at the foot of the slope";
        EXPECT_TRUE(p->collisions.right);
    }
}

// 80 passes and 81 fails, which pins the limit between them; 45 covers an ordinary slope.
INSTANTIATE_TEST_SUITE_P(Limits, ClimbLimitTest, ::testing::Values(SlopeCase{45.0f, true}, SlopeCase{80.0f, true},
                                                                   SlopeCase{81.0f, false}));

class DescendLimitTest : public CollisionMoverTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(DescendLimitTest, SlopeUpToTheLimitIsFollowedDownSteeperIsFreeFall) {
    const SlopeCase c = GetParam();
    Ground(-10.0f, 30.0f);
    Ramp(0.0f, -c.degrees, 20.0f);
    // Horizontal length of a slope 20 high: 20 at 45 degrees, but only about 5.36 at 75. Starting
    // at half of it puts the character over the middle, whatever the angle.
    const float run = 20.0f / std::tan(c.degrees * 3.14159265f / 180.0f);
    // Dropped onto the middle of the slope, then running down it.
    PlayerController* p = Player({run * 0.5f, 20.5f});
    ASSERT_TRUE(Land(p));
    ASSERT_LT(Feet(p), 19.0f) << "landed on the slope, not the top";
    RunRight(p);
    bool alwaysBelow = true;
    bool descended = false;
    // Stops above the foot of the slope, because the flat ground there would set the flags for a
    // reason that has nothing to do with the slope.
    for (int i = 0; i < 100 && Feet(p) > 2.0f; ++i) {
        StepFixed();
        descended = descended || p->collisions.descendingSlope;
        alwaysBelow = alwaysBelow && p->collisions.below;
    }
    // One step without contact is enough to turn this false, so a character that hops down the
    // slope does not pass as following it.
    EXPECT_EQ(alwaysBelow, c.passes);
    EXPECT_EQ(descended, c.passes);
}

INSTANTIATE_TEST_SUITE_P(Limits, DescendLimitTest, ::testing::Values(SlopeCase{45.0f, true}, SlopeCase{75.0f, true},
                                                                     SlopeCase{76.0f, false}));

TEST_F(CollisionMoverTest, StandingStillOnASlopeFallingAwayToPlusXCountsAsDescending) {
    // sign(0) is +1: with no horizontal move the back foot (left) probes, and only a
    // slope falling away towards +x is followed.
    for (const bool fallsToPlusX : {true, false}) {
        SCOPED_TRACE(fallsToPlusX);
        PlayerController* p = Player({0.0f, 5.0f});
        // The first step runs the start-up and computes the ray origins, from which the ramp is
        // then placed.
        StepFixed();
        engine::GameObject* ramp = Create("Ramp");
        ramp->layer = Layer("3DObject");
        auto* poly = ramp->AddComponent<engine::PolygonCollider2D>();
        const Vector2 foot = p->raycastOrigins.bottomLeft;
        // With -1 the face ends 3 * 0.57735 = 1.73 lower on the right and as much higher on the
        // left; +1 mirrors it. At the foot itself the height is the same in both cases, so only
        // the direction differs.
        const float drop = fallsToPlusX ? -1.0f : 1.0f;
        // A 30-degree face passing 0.02 below the back foot.
        const float y = foot.y - 0.02f;
        poly->SetPoints({{foot.x - 3.0f, y - drop * 3.0f * 0.57735f},
                         {foot.x + 3.0f, y + drop * 3.0f * 0.57735f},
                         {foot.x + 3.0f, y - 5.0f},
                         {foot.x - 3.0f, y - 5.0f}});
        p->UpdateRaycastOrigins();
        // Clears the flags left by the step above, so that what is read below was set by
        // DescendSlope() alone.
        p->collisions.Reset();
        Vector3 d(0.0f, -0.01f, 0.0f);
        p->DescendSlope(d);
        EXPECT_EQ(p->collisions.descendingSlope, fallsToPlusX);
        EXPECT_EQ(p->collisions.below, fallsToPlusX);
        // Removed at once rather than at the end of the frame, or the second pass would find the
        // first ramp still in the way.
        engine::Object::DestroyImmediate(ramp);
        engine::Object::DestroyImmediate(p->gameObject);
    }
}

TEST_F(CollisionMoverTest, WallTaggedPlatformIsPassedVerticallyButBlocksSideways) {
    Ground(-10.0f, 10.0f);
    Block("WallPlatform", {0.0f, 3.0f}, {4.0f, 0.5f}, "Wall");
    PlayerController* p = Player({0.0f, 5.0f});
    ASSERT_TRUE(Land(p));
    EXPECT_NEAR(Feet(p), 0.0f, 1e-4f) << "fell through the platform to the ground";

    Block("Wall", {3.0f, 1.0f}, {1.0f, 2.0f}, "Wall");
    RunRight(p);
    for (int i = 0; i < 30; ++i) StepFixed();
    // The wall's left face is at 3 - 0.5 = 2.5, and half the character's width brings its centre
    // to rest at 2.
    EXPECT_NEAR(X(p), 2.0f, 0.02f);
    EXPECT_TRUE(p->collisions.right);
}

TEST_F(CollisionMoverTest, EnemyBelowStopsTheFallAndAnAirSlamHitsItOnce) {
    engine::GameObject* enemy = Create("Enemy");
    enemy->layer = Layer("Monsters");
    enemy->transform->SetPosition({0.0f, -0.5f, 0.0f});
    enemy->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 1.0f};
    auto* target = enemy->AddComponent<Tallowick::Wrenfall::BaseEnemyScript>();
    PlayerController* p = Player({0.0f, 1.0f});
    StepFixed();
    // The enemy's top is at -0.5 + 0.5 = 0, so the fall from 1 ends on it with the slam still
    // active.
    p->_isSlamming = true;
    ASSERT_TRUE(Land(p));
    EXPECT_FALSE(p->onMonsterVertical) << "cleared at the end of the pass";
    const float rest = Feet(p);
    EXPECT_GT(rest, -0.001f);
    EXPECT_LT(rest, 0.1f);
    // Ten more steps in contact give a repeated hit the chance to show. The health of 50 and the
    // unchanged height below rule it out.
    for (int i = 0; i < 10; ++i) {
        StepFixed();
        ASSERT_TRUE(p->collisions.below);
    }
    EXPECT_FLOAT_EQ(Feet(p), rest) << "stands on the enemy";
    EXPECT_FLOAT_EQ(target->enemyCurrentHealth, 50.0f) << "one hit of the slam damage";
    EXPECT_FALSE(target->lastDamageGiver) << "a slam passes no source";
    EXPECT_FALSE(p->_isSlamming);
}

TEST_F(CollisionMoverTest, HeldStillWhileStunnedAsleepParalysedJumpingUpOrOnABalloon) {
    Ground(-10.0f, 10.0f);
    PlayerController* p = Player({0.0f, 2.0f});
    StepFixed();
    const char* holds[] = {"stunned", "asleep", "paralysed", "jumping up", "balloon"};
    for (const char* hold : holds) {
        SCOPED_TRACE(hold);
        // All holds are cleared before one is set, so each pass proves that this one alone is
        // enough.
        p->isStunned = p->isSleeping = p->isParalyzed = p->isJumpingUp = false;
        p->SetIsOnBalloon(false);
        const std::string h = hold;
        if (h == "stunned") p->isStunned = true;
        if (h == "asleep") p->isSleeping = true;
        if (h == "paralysed") p->isParalyzed = true;
        if (h == "jumping up") p->isJumpingUp = true;
        if (h == "balloon") p->SetIsOnBalloon(true);
        const Vector3 before = p->transform->GetPosition();
        // The move asks for both axes at once, and the character hangs above the ground, so a hold
        // that blocked only walking or only falling would be noticed.
        p->Move(Vector3(0.5f, -1.0f, 0.0f));
        EXPECT_EQ(p->transform->GetPosition(), before);
        EXPECT_FALSE(p->collisions.below);
        EXPECT_EQ(p->networkingRecordedMovement, Vector3::zero);
    }
}

TEST_F(CollisionMoverTest, PlatformEdgeProbeSeesTheFacingSide) {
    Ground(-10.0f, 10.0f);
    // Within half the width + 0.1 of the centre, on the right only.
    Block("Side", {0.8f, 1.0f}, {0.5f, 0.5f});
    // The block spans x from 0.55 to 1.05, and the probe reaches 0.5 + 0.1 = 0.6 from the centre.
    // It touches the block by 0.05 on the right and finds nothing on the left.
    PlayerController* p = Player({0.0f, 0.0f});
    StepFixed();
    p->SetIsFlipped(false);
    EXPECT_TRUE(p->IsPlatformEdge());
    p->SetIsFlipped(true);
    EXPECT_FALSE(p->IsPlatformEdge());
}

} // namespace
} // namespace playertest

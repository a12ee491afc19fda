/*
 * Drives a rhino through its states: it sleeps, stands up, patrols, waits on noticing the player,
 * charges and strikes. Frames are stepped by hand, and clip events and wall contacts are passed
 * straight to its handlers, so a test decides when each one happens. Waiting turns into a charge
 * only on the "Chase" event, and a strike ends on "EndMelee". Tests that go through several cases
 * tear the world down and set it up again for each, so that timers, health and objects don't carry
 * over.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/RhinoEnemyScript.hpp"
#include "engine/Random.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::RhinoEnemyScript;
using States = RhinoEnemyScript::States;

// Opens the two handlers, so that no animation has to play and no real contact has to happen.
class TestRhino : public RhinoEnemyScript {
public:
    using RhinoEnemyScript::OnAnimationEvent;
    using RhinoEnemyScript::OnCollisionEnter2D;
};

class RhinoTest : public EnemyWorld {
protected:
    // Started by the next frame; sleeps 2 s and patrols 4 s unless a test says otherwise.
    // Like the authored rhino it faces +x and carries its collider on a child kept flat.
    TestRhino* Rhino(Vector2 at = {0.0f, 0.0f}) {
        engine::GameObject* go = Create("Rhino");
        go->layer = Layer("Monsters");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        // A quarter turn about y points the forward axis along +x, which is why facing is checked
        // by the x of GetForward.
        go->transform->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        // Turned back a quarter, so its 2D shape stays flat whichever way the rhino faces.
        engine::GameObject* flat = Create("Flat");
        flat->transform->SetParent(go->transform, false);
        // Cancels the parent's quarter turn. Without it the box would stand edge-on to the 2D
        // plane and lose its width.
        flat->transform->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
        flat->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 1.0f);
        auto* rhino = go->AddComponent<TestRhino>();
        // Equal minimum and maximum take chance out of the durations, so the tests can count exact
        // times.
        rhino->minSleepTime = rhino->maxSleepTime = 2.0f;
        rhino->minPatrolTime = rhino->maxPatrolTime = 4.0f;
        return rhino;
    }
    // A player character that stands where it is put and is the rhino's target.
    PlayerController* Target(TestRhino* rhino, Vector2 at) {
        PlayerController* player = Player(at);
        player->SetEnabled(false);
        rhino->SetNewTarget(player->transform);
        return player;
    }
    // Sets both the joint and the flag of a ride before the next frame runs.
    static void HangOnBalloon(PlayerController* player) {
        player->gameObject->AddComponent<engine::HingeJoint2D>();
        player->SetIsOnBalloon(true);
    }
    // A rhino that noticed its target and runs.
    void StartCharge(TestRhino* rhino) {
        // The hit wakes the rhino whatever the distance, the next frame takes it to WAIT, and the
        // event starts the run. The fatal checks here leave only this helper, so the calling test
        // goes on after a failure.
        rhino->TakeDamage(1.0f, nullptr);
        Step();
        ASSERT_EQ(rhino->currentState, States::WAIT);
        rhino->OnAnimationEvent("Chase");
        ASSERT_EQ(rhino->currentState, States::CHASE);
    }
};

TEST_F(RhinoTest, SleepsThenStandsUpFacingEitherSideAndPatrolsAhead) {
    std::set<float> sides;
    // Several seeds are tried because the side is chosen at random; over the eight of them both
    // sides have to turn up.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        // Seeded after the world is rebuilt and before the rhino exists, so that its random
        // choices come from this seed.
        engine::Random::InitState(seed);
        TestRhino* rhino = Rhino();
        Step();
        EXPECT_EQ(rhino->currentState, States::SLEEP);
        // Two seconds of sleep and one of standing up end at 3 s, so 2.9 s is just before the
        // patrol and 3.1 s just after it.
        Pump().StepSeconds(2.9f);
        EXPECT_EQ(rhino->currentState, States::SLEEP) << "standing up takes a second";
        Pump().StepSeconds(0.2f);
        ASSERT_EQ(rhino->currentState, States::PATROL);
        sides.insert(rhino->direction);

        const float before = rhino->transform->GetPosition().x;
        Pump().StepSeconds(0.5f);
        // Multiplying by the direction makes a move ahead positive on either side. Five units in
        // half a second is a speed of 10.
        EXPECT_NEAR((rhino->transform->GetPosition().x - before) * rhino->direction, 5.0f, 0.3f)
            << "ahead at its movement speed";
        // This is about 6.5 s after the start. Counted from the stand-up's start at 2 s, four
        // seconds of patrol end at 6 s; counted from its end they would last until 7 s.
        Pump().StepSeconds(2.9f);
        EXPECT_EQ(rhino->currentState, States::SLEEP) << "the patrol time counts from the stand-up's start";
    }
    EXPECT_EQ(sides, (std::set<float>{-1.0f, 1.0f}));
}

TEST_F(RhinoTest, ChargesAcrossAnyDistanceAndTurnsWhenThePlayerPasses) {
    TestRhino* rhino = Rhino();
    // The player at 4 is inside this radius and gets noticed. Later it stands at -80 and 200, far
    // outside, and the charge still goes on.
    rhino->enemyLookRadius = 5.0f;
    PlayerController* player = Target(rhino, {4.0f, 0.0f});
    Step(2);
    EXPECT_EQ(rhino->currentState, States::WAIT) << "its clip's \"Chase\" event starts the run";
    rhino->OnAnimationEvent("Chase");

    player->transform->SetPosition({-80.0f, 0.0f, 0.0f});
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(rhino->currentState, States::CHASE);
    EXPECT_EQ(rhino->direction, -1.0f);
    EXPECT_NEAR(rhino->transform->GetPosition().x, -4.0f, 0.2f) << "at its chase speed";

    player->transform->SetPosition({200.0f, 0.0f, 0.0f});
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(rhino->currentState, States::CHASE);
    EXPECT_EQ(rhino->direction, 1.0f);
    EXPECT_GT(rhino->transform->GetForward().x, 0.99f) << "the late step faces along its direction";

    // A hit on a sleeping rhino far from the player starts a charge too.
    TestRhino* other = Rhino({0.0f, 50.0f});
    Step();
    other->TakeDamage(1.0f, nullptr);
    Step();
    EXPECT_EQ(other->currentState, States::WAIT);
}

TEST_F(RhinoTest, StrikesFromTheSeriesLimitOnDealThirtyPercent) {
    struct Case {
        float limit;
        std::vector<float> damages;
    };
    // With a limit of 3 the first three strikes deal the full 10 and the next two deal 3. Five
    // strikes never reach a limit of 10, so all of them stay full.
    const std::vector<Case> cases = {
        {10.0f, {10, 10, 10, 10, 10}},
        {3.0f, {10, 10, 10, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        TearDown();
        SetUp();
        TestRhino* rhino = Rhino();
        rhino->enemyMeleeAttackLimit = c.limit;
        PlayerController* player = Target(rhino, {2.0f, 0.0f});
        Step();
        for (float expected : c.damages) {
            // Health is read before each strike, so each one is measured alone: 100, 90, 80, 70,
            // 67, 64 in the second case.
            const float before = player->health;
            rhino->OnAnimationEvent("Melee");
            EXPECT_FLOAT_EQ(before - player->health, expected);
        }
    }
}

TEST_F(RhinoTest, AnAttackStartsANewSeriesFromTenAndStrikesAgainAfterItsRate) {
    TestRhino* rhino = Rhino();
    rhino->enemyMeleeAttackRate = 0.5f;
    rhino->targetStoppingDistance = 0.0f;
    Target(rhino, {1.2f, 0.0f});
    StartCharge(rhino);
    // Set once the charge runs and before the frame that begins the attack, which must bring the
    // 12 back to 0.
    rhino->enemyMeleeAttackCounter = 12;
    Step();
    EXPECT_EQ(rhino->currentState, States::MELEE);
    EXPECT_EQ(rhino->enemyMeleeAttackCounter, 0);
    EXPECT_FALSE(rhino->enemyCanStrike);

    rhino->OnAnimationEvent("EndMelee");
    EXPECT_EQ(rhino->currentState, States::CHASE);
    // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s rate. Until it has passed, the
    // rhino keeps chasing although the player is within reach.
    Pump().StepSeconds(0.4f);
    EXPECT_FALSE(rhino->enemyCanStrike);
    EXPECT_EQ(rhino->currentState, States::CHASE);
    Pump().StepSeconds(0.2f);
    EXPECT_EQ(rhino->currentState, States::MELEE);
}

TEST_F(RhinoTest, ShakingDropsThePlayerOffABalloonAfterFourSecondsOrTwoWhileRoaring) {
    struct Case {
        bool charging;
        float dropAfter;
    };
    for (const Case& c : {Case{false, 4.0f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(c.charging ? "charging and roaring" : "patrolling");
        TearDown();
        SetUp();
        TestRhino* rhino = Rhino();
        rhino->minSleepTime = rhino->maxSleepTime = 0.0f;
        // A patrol this long can't end while the ride is being timed.
        rhino->minPatrolTime = rhino->maxPatrolTime = 100.0f;
        PlayerController* player = Target(rhino, {10.0f, 0.0f});
        HangOnBalloon(player);
        Step();
        if (c.charging) {
            StartCharge(rhino);
        } else {
            ASSERT_TRUE(Pump().StepUntil([&] { return rhino->currentState == States::PATROL; }, 100));
        }
        // Timed from the frame in which the rhino is first patrolling or charging. At roar
        // strength 1 the player hangs on for 4 s, at strength 2 for half as long.
        const double start = engine::Time::time;
        ASSERT_TRUE(Pump().StepUntil([&] { return !player->CheckOnBalloon(); }, 400));
        EXPECT_NEAR(engine::Time::time - start, c.dropAfter, 0.05);
        EXPECT_EQ(rhino->_roarStrength, c.charging ? 2.0f : 1.0f);

        // The shaking time is never reset: the next ride ends at its second shake step.
        Step();
        HangOnBalloon(player);
        Step(2);
        EXPECT_FALSE(player->CheckOnBalloon());
    }
}

TEST_F(RhinoTest, ItsStepsShakeTheMainCameraAroundItsRestingPlace) {
    engine::GameObject* cameraObject = Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform->SetPosition({1.0f, 2.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>();
    TestRhino* rhino = Rhino();
    PlayerController* player = Target(rhino, {10.0f, 0.0f});
    Step();
    StartCharge(rhino);
    float widest = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        const Vector3 off = cameraObject->transform->GetPosition() - Vector3(1.0f, 2.0f, -10.0f);
        // Measured from the fixed resting place in every frame, so displacements that added up
        // would soon pass 0.2. The small extra allows for rounding.
        EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), 0.2f + 1e-5f);
        EXPECT_FLOAT_EQ(off.z, 0.0f);
        widest = std::max(widest, std::max(std::abs(off.x), std::abs(off.y)));
    }
    EXPECT_GT(widest, 0.1f) << "twice the magnitude while roaring";

    // Out of range the camera keeps the last displacement.
    player->transform->SetPosition({100.0f, 0.0f, 0.0f});
    // Holds the rhino still, so that the player stays out of range for the frames that follow.
    rhino->chaseSpeed = 0.0f;
    Step();
    const Vector3 kept = cameraObject->transform->GetPosition();
    Step(5);
    EXPECT_EQ(cameraObject->transform->GetPosition(), kept);
}

TEST_F(RhinoTest, AWallAheadPutsAChargingRhinoToSleepAndLeavesItsStatusEffectsRunning) {
    TestRhino* rhino = Rhino();
    rhino->stunTimer = 0.5f;
    auto* body = rhino->gameObject->AddComponent<engine::SkinnedMeshRenderer>();
    // The flash swaps materials on this renderer, so its end can be seen by comparing the shared
    // material with the normal one.
    rhino->enemyRenderer = body;
    rhino->normalMaterial = std::make_shared<engine::Material>("Normal");
    rhino->redFlashMaterial = std::make_shared<engine::Material>("Red");
    Target(rhino, {30.0f, 0.0f});
    Step();
    StartCharge(rhino);
    // One frame of running sets the direction and the doubled roar strength that the checks below
    // rely on.
    Step();
    ASSERT_EQ(rhino->direction, 1.0f);
    ASSERT_EQ(rhino->_roarStrength, 2.0f);
    engine::GameObject* wall = Wall({2.0f, 0.0f});
    // The flash and the stun must already be running when the wall is hit, to show that falling
    // asleep stops the rhino's own timers but not these.
    rhino->TakeDamage(1.0f, nullptr);
    rhino->StartStun();

    engine::Collision2D touch = Touch(wall);
    rhino->OnCollisionEnter2D(touch);
    EXPECT_EQ(rhino->currentState, States::SLEEP);
    EXPECT_EQ(rhino->direction, -1.0f) << "turned away from the wall";
    EXPECT_FALSE(rhino->_isChasing);
    EXPECT_TRUE(rhino->_canRoar);
    EXPECT_TRUE(rhino->enemyCanStrike);

    Pump().StepSeconds(1.1f);
    EXPECT_FALSE(rhino->isStunned) << "the stun still ends";
    EXPECT_EQ(body->GetSharedMaterial(), rhino->normalMaterial) << "the red flash still ends";
    EXPECT_EQ(rhino->_roarStrength, 2.0f) << "its roar timer stopped with its other timers";

    // Out of the player's sight it sleeps and patrols again.
    Pump().StepSeconds(2.1f);
    EXPECT_EQ(rhino->currentState, States::PATROL);
}

TEST_F(RhinoTest, APatrollingRhinoTurnsAtAWall) {
    engine::Random::InitState(3);
    TestRhino* rhino = Rhino();
    rhino->minSleepTime = rhino->maxSleepTime = 0.0f;
    Step();
    ASSERT_TRUE(Pump().StepUntil([&] { return rhino->currentState == States::PATROL; }, 100));
    Step();
    const float facing = rhino->direction;
    // The patrol's side is random, so the wall is placed on whichever side the rhino faces.
    engine::GameObject* wall = Wall({2.0f * facing, 0.0f});
    engine::Collision2D touch = Touch(wall);
    rhino->OnCollisionEnter2D(touch);
    EXPECT_EQ(rhino->currentState, States::PATROL);
    EXPECT_EQ(rhino->direction, -facing);
}

TEST_F(RhinoTest, ClipEventsMoveTheStateOnAndTheTurnFlipsItsFacing) {
    struct Case {
        States from;
        bool chasing;
        const char* event;
        States to;
        float direction;
    };
    // "Idle" ends a patrol but leaves a sleeper alone, "TurnEnd" flips the direction and keeps the
    // state, and "Roar" changes neither.
    const std::vector<Case> cases = {
        {States::SLEEP, false, "Idle", States::SLEEP, 1.0f},
        {States::PATROL, false, "Idle", States::NONE, 1.0f},
        {States::WAIT, true, "Chase", States::CHASE, 1.0f},
        {States::MELEE, true, "EndMelee", States::CHASE, 1.0f},
        {States::PATROL, false, "TurnEnd", States::PATROL, -1.0f},
        {States::CHASE, true, "TurnEnd", States::CHASE, -1.0f},
        {States::PATROL, false, "Roar", States::PATROL, 1.0f},
    };
    TestRhino* rhino = Rhino();
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // State, chase flag and direction are written before each event, so no row depends on the
        // one before it.
        rhino->currentState = c.from;
        rhino->_isChasing = c.chasing;
        rhino->direction = 1.0f;
        rhino->OnAnimationEvent(c.event);
        EXPECT_EQ(rhino->currentState, c.to);
        EXPECT_EQ(rhino->direction, c.direction);
    }
    // No frame runs inside the loop, so it was the "TurnEnd" event itself that turned the body.
    // The direction written back to 1 for the last row doesn't turn it.
    EXPECT_LT(rhino->transform->GetForward().x, -0.99f) << "a turn faces it the other way at once";
}

TEST_F(RhinoTest, ADeadRhinoStaysDead) {
    const std::vector<std::string> revivers = {"stand-up", "Idle", "EndMelee", "Chase", "TurnEnd", "hit"};
    for (const std::string& reviver : revivers) {
        SCOPED_TRACE(reviver);
        TearDown();
        SetUp();
        TestRhino* rhino = Rhino();
        rhino->minSleepTime = rhino->maxSleepTime = 0.0f;
        // With no sleep time, two frames are enough to have the stand-up under way when the rhino
        // dies.
        Step(2);
        // This reference turns false once the object is destroyed, whereas the plain pointer can't
        // be asked after that.
        const engine::Ref<engine::GameObject> object(rhino->gameObject);
        rhino->EnemyDeath();
        if (reviver == "stand-up") {
            // Past the one second of standing up but before the removal at 1.6 s, so the state can
            // still be read below.
            Pump().StepSeconds(1.2f);
        } else if (reviver == "hit") {
            rhino->TakeDamage(10.0f, nullptr);
            EXPECT_FLOAT_EQ(rhino->enemyCurrentHealth, 100.0f) << "hits are ignored in death";
        } else {
            rhino->OnAnimationEvent(reviver);
        }
        EXPECT_EQ(rhino->currentState, States::DEATH);
        Pump().StepSeconds(1.7f);
        EXPECT_FALSE(object) << "gone 1.6 s after its death";
    }
}

TEST_F(RhinoTest, TheStandUpLeavesARhinoThatNoticedThePlayerMeanwhile) {
    engine::Random::InitState(5);
    TestRhino* rhino = Rhino();
    rhino->minSleepTime = rhino->maxSleepTime = 0.0f;
    rhino->enemyLookRadius = 5.0f;
    PlayerController* player = Target(rhino, {40.0f, 0.0f});
    // The player is still 40 away, so these frames start the stand-up without the rhino noticing
    // anyone.
    Step(3);
    player->transform->SetPosition({3.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(rhino->currentState, States::WAIT);
    // The stand-up's second runs out during this time; had it still applied, the rhino would be
    // patrolling.
    Pump().StepSeconds(1.2f);
    EXPECT_EQ(rhino->currentState, States::WAIT);
}

} // namespace
} // namespace enemytest

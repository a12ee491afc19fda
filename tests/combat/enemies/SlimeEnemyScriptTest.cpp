/*
 * Stands a slime at a point in a stepped world and checks which state it enters and what that
 * leaves behind in its position, health, patrol index and shot timing. Each test sets the public
 * fields, steps once or more so that the slime starts, and then fires the named events that move
 * it on, since it stays in SPAWN until "Idle" arrives. Whether it then patrols or attacks depends
 * on the target's distance against enemyLookRadius. Delays are checked from both sides, with one
 * look shortly before the moment and one shortly after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PatrollingKindWorld.hpp"
#include "combat/enemies/BrainExplodeScript.hpp"
#include "combat/enemies/SlimeBulletScript.hpp"
#include "combat/enemies/SlimeEnemyScript.hpp"
#include "engine/Time.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using Tallowick::Wrenfall::BrainExplodeScript;
using Tallowick::Wrenfall::SlimeBulletScript;
using Tallowick::Wrenfall::SlimeEnemyScript;
using State = SlimeEnemyScript::States;

// Makes the trigger handler public, so a test can deliver a hit by a plain call instead of
// arranging a physics contact.
class TestBrain : public BrainExplodeScript {
public:
    using BrainExplodeScript::OnTriggerEnter2D;
};

class SlimeEnemyScriptTest : public PatrollingKindWorld {
protected:
    // The points are assigned before the caller's first step, so the slime already has them when
    // it starts. An empty list is allowed and gives a slime without a patrol.
    SlimeEnemyScript* Slime(Vector2 at, std::vector<Vector2> points) {
        auto* slime = Stand<SlimeEnemyScript>(at);
        slime->patrolPoints = Points(points);
        return slime;
    }
};

TEST_F(SlimeEnemyScriptTest, ItSpawnsUntilIdleAndHandsItsSpitValuesToTheCarrier) {
    SlimeEnemyScript* slime = Slime({0.0f, 0.0f}, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    slime->enemyLookRadius = 10.0f;
    engine::GameObject* emitter = Create("Spit");
    emitter->transform->SetParent(slime->transform, false);
    slime->enemyParticleSystemReference = emitter->AddComponent<engine::ParticleSystem>();
    auto* spit = emitter->AddComponent<SlimeBulletScript>();
    slime->SetNewTarget(StillPlayer({4.0f, 0.0f})->transform);
    // The player stands 4 units away, inside the look radius of 10, so only the missing "Idle"
    // event holds the slime in SPAWN for these five steps.
    Step(5);
    EXPECT_EQ(slime->currentState, State::SPAWN);
    EXPECT_FLOAT_EQ(spit->_damage, 5.0f);
    EXPECT_FLOAT_EQ(spit->spitChance, 45.0f);
    EXPECT_FLOAT_EQ(spit->spitDamage, 0.02f) << "the tick damage is the carrier's burn damage";
    EXPECT_EQ(spit->spitTime, 5);
    // The span is the smallest and largest x among the patrol points, here -5 and 5.
    EXPECT_FLOAT_EQ(slime->smallPatrolX, -5.0f);
    EXPECT_FLOAT_EQ(slime->bigPatrolX, 5.0f);

    Fire(slime, "Idle");
    Step();
    EXPECT_EQ(slime->currentState, State::ATTACK);
}

// An attacking slime walks at the player only strictly inside the x span of its points.
struct SpanCase {
    const char* name;
    float startX;
    std::vector<Vector2> points;
    // Whether x has grown past startX after ten steps.
    bool walks;
};

TEST_F(SlimeEnemyScriptTest, ItWalksAtThePlayerOnlyStrictlyInsideItsSpan) {
    const std::vector<SpanCase> cases = {
        {"inside the span", 0.0f, {{-5, 0}, {5, 0}}, true},
        {"at the span's end", 5.0f, {{-5, 0}, {5, 0}}, false},
        {"points at one x give no span", 0.0f, {{0, 0}, {0, 3}}, false},
        {"no points", 0.0f, {}, false},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no slime or player of an earlier case can take part.
        TearDown();
        SetUp();
        SlimeEnemyScript* slime = Slime({c.startX, 0.0f}, c.points);
        slime->enemyLookRadius = 30.0f;
        // The player is always 10 units to the right and well inside the radius of 30, so every
        // case attacks and walking can only show as a growing x. The second case starts at 5 with
        // the player at 15: it attacks but stays at 5.
        slime->SetNewTarget(StillPlayer({c.startX + 10.0f, 0.0f})->transform);
        Step();
        Fire(slime, "Idle");
        Step(10);
        EXPECT_EQ(slime->currentState, State::ATTACK);
        EXPECT_EQ(At(slime).x > c.startX, c.walks) << At(slime).x;
    }
}

TEST_F(SlimeEnemyScriptTest, AfterTheLastPointItWalksToTheFirstAndWithOneItStays) {
    SlimeEnemyScript* slime = Slime({0.0f, 0.0f}, {{0.0f, 0.0f}, {4.0f, 0.0f}});
    // This distance also sets the tolerance below: the slime counts as arrived up to 0.1 short of
    // x = 4.
    slime->targetStoppingDistance = 0.1f;
    Step();
    Fire(slime, "Idle");
    Step(2);
    EXPECT_EQ(slime->currentPatrolPointIndex, 1) << "standing on the first point, it heads for the second";
    // The index wraps from 1 to 0 on arrival, so stopping at that change reads the position where
    // the second point was reached.
    ASSERT_TRUE(Pump().StepUntil([&] { return slime->currentPatrolPointIndex == 0; }, 100));
    EXPECT_NEAR(At(slime).x, 4.0f, 0.1f);
    EXPECT_EQ(slime->currentPatrolPoint, Vector2(0.0f, 0.0f));

    // With one point the next index is again 0, and the slime must stay in PATROL without drifting
    // at all, hence the exact comparison of positions.
    SlimeEnemyScript* single = Slime({10.0f, 0.0f}, {{10.0f, 0.0f}});
    Step();
    Fire(single, "Idle");
    Step(20);
    EXPECT_EQ(single->currentState, State::PATROL);
    EXPECT_EQ(single->currentPatrolPointIndex, 0);
    EXPECT_EQ(At(single), Vector2(10.0f, 0.0f));
}

TEST_F(SlimeEnemyScriptTest, SeeingThePlayerAsItReachesAPointBothAttacksAndMovesOn) {
    SlimeEnemyScript* slime = Slime({0.0f, 0.0f}, {{0.0f, 0.0f}, {10.0f, 0.0f}});
    slime->enemyLookRadius = 5.0f;
    // At 20 the player is outside the look radius of 5, so the slime first settles into its patrol
    // towards the second point.
    PlayerController* player = StillPlayer({20.0f, 0.0f});
    slime->SetNewTarget(player->transform);
    Step();
    Fire(slime, "Idle");
    Step(2);
    std::printf("DBG slime %f %f player %f %f\n", At(slime).x, At(slime).y, player->transform->GetPosition().x,
                player->transform->GetPosition().y);
    ASSERT_EQ(slime->currentState, State::PATROL);
    ASSERT_EQ(slime->currentPatrolPointIndex, 1);
    // Puts the slime exactly on its second point and the player 3 units from it, so arriving and
    // seeing fall into the same step. Attacking must not swallow the change of patrol point.
    slime->transform->SetPosition({10.0f, 0.0f, 0.0f});
    player->transform->SetPosition({13.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(slime->currentState, State::ATTACK);
    EXPECT_EQ(slime->currentPatrolPointIndex, 0);
}

TEST_F(SlimeEnemyScriptTest, ABrainHitExplodesEvenAnUnhurtSlimeWithoutCountingAKill) {
    SlimeEnemyScript* slime = Slime({0.0f, 0.0f}, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    auto* brain = Create("Brain")->AddComponent<TestBrain>();
    brain->slime = slime;
    // The two players stand on either side of the 3-unit reach, at 2 and at 6.
    PlayerController* near = StillPlayer({2.0f, 0.0f});
    PlayerController* far = StillPlayer({6.0f, 0.0f});
    engine::GameObject* bullet = Create("Bullet");
    // Far above everything else, so the only hits are the direct calls below.
    bullet->transform->SetPosition({0.0f, 50.0f, 0.0f});
    auto* bulletBox = bullet->AddComponent<engine::BoxCollider2D>();
    Step();
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // tell.
    const engine::Ref<engine::GameObject> object(slime->gameObject);

    brain->OnTriggerEnter2D(*bulletBox);
    EXPECT_NE(slime->currentState, State::DEATH) << "only an object tagged \"Bullet\" sets it off";
    // The same collider is used again, so the tag is the only difference between the two calls.
    bullet->tag = "Bullet";
    brain->OnTriggerEnter2D(*bulletBox);
    EXPECT_EQ(slime->currentState, State::DEATH);
    EXPECT_FLOAT_EQ(slime->enemyCurrentHealth, 0.0f);
    EXPECT_FLOAT_EQ(near->health, 50.0f) << "within 3 units, as a melee hit";
    EXPECT_EQ(near->WasHitBy(), slime->gameObject);
    EXPECT_FLOAT_EQ(far->health, 100.0f);
    EXPECT_FALSE(slime->IsDead());
    EXPECT_EQ(Count("Enemy Died"), 0) << "the base death does not run";

    brain->OnTriggerEnter2D(*bulletBox);
    slime->TakeDamage(10.0f, nullptr);
    EXPECT_FLOAT_EQ(near->health, 50.0f) << "a second explosion does nothing";
    // 1.4 s is just short of the 1.5 s removal, and the further 0.2 s takes it past.
    Pump().StepSeconds(1.4f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone 1.5 s after the explosion";
}

TEST_F(SlimeEnemyScriptTest, ADeadSlimeStaysDeadOnIdle) {
    SlimeEnemyScript* slime = Slime({0.0f, 0.0f}, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    Step();
    const engine::Ref<engine::GameObject> object(slime->gameObject);
    slime->TakeDamage(100.0f, nullptr);
    // "Idle" normally leads out of SPAWN into patrol or attack; after a death it must not.
    Fire(slime, "Idle");
    Step();
    EXPECT_EQ(slime->currentState, State::DEATH);
    Pump().StepSeconds(1.7f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone 1.8 s after the death";
}

TEST_F(SlimeEnemyScriptTest, AfterTheShotLimitTheNextShotWaitsOneSecondPlusTheReload) {
    SlimeEnemyScript* slime = Slime({0.0f, 0.0f}, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    slime->enemyLookRadius = 10.0f;
    slime->enemyFiringRange = 10.0f;
    slime->enemyRangedShotLimit = 2.0f;
    slime->enemyCDAdjuster = 3.0f;
    slime->SetNewTarget(StillPlayer({4.0f, 0.0f})->transform);
    Step();
    Fire(slime, "Idle");
    std::vector<float> shots;
    // One round per shot: enemyCanShoot turning false marks the moment of the shot, "Shoot" is
    // fired in answer, and the flag turning true again ends the reload. The limits on the waits
    // make a slime that stops shooting fail the test instead of hanging it.
    while (shots.size() < 4) {
        ASSERT_TRUE(Pump().StepUntil([&] { return !slime->enemyCanShoot; }, 400));
        shots.push_back(engine::Time::time);
        Fire(slime, "Shoot");
        ASSERT_TRUE(Pump().StepUntil([&] { return slime->enemyCanShoot; }, 400));
    }
    // With a limit of 2, the second shot fills the count, so the long gap comes before the third.
    // The count then starts again, and the fourth shot follows after the normal 1.5 s.
    EXPECT_NEAR(shots[1] - shots[0], 1.5f, 0.03f);
    EXPECT_NEAR(shots[2] - shots[1], 4.0f, 0.03f) << "the limit reached, 1 + 3 s";
    EXPECT_NEAR(shots[3] - shots[2], 1.5f, 0.03f);
}

} // namespace
} // namespace enemytest

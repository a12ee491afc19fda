/*
 * Checks the butterfly's walk along its patrol points and the changes between patrol, chase, shot
 * and death. Time moves in fixed steps, and the end of an attack is played by firing its animation
 * event, so a state that waits for that event lasts until the test sends it. Path, ranges and
 * target are set before the first step. Unlike a plain distance check, the chase also needs the
 * player to be marked vulnerable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PatrollingKindWorld.hpp"
#include "combat/enemies/ButterflyEnemyScript.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using Tallowick::Wrenfall::ButterflyEnemyScript;
using State = ButterflyEnemyScript::States;

class ButterflyEnemyScriptTest : public PatrollingKindWorld {
protected:
    ButterflyEnemyScript* Butterfly(Vector2 at, std::vector<Vector2> points) {
        auto* butterfly = Stand<ButterflyEnemyScript>(at, "MonsterFlyingObject");
        butterfly->patrolPoints = Points(points);
        return butterfly;
    }
};

// Point i of the path lies at (10 i, 0); each end is returned twice in a row.
TEST_F(ButterflyEnemyScriptTest, ThePathRunsBackAndForthReturningEachEndTwice) {
    // The first step has already taken point 0, so the lists begin with the second visit. With
    // three points the calls give 1, 2, then 2 again as it turns, 1, 0, 0 and on to 1. A single
    // point is its own two ends and repeats for good.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {1, {0, 0, 0, 0, 0}},
        {2, {1, 1, 0, 0, 1, 1, 0}},
        {3, {1, 2, 2, 1, 0, 0, 1, 2}},
    };
    for (const auto& [count, visits] : cases) {
        SCOPED_TRACE(count);
        TearDown();
        SetUp();
        std::vector<Vector2> points;
        for (int i = 0; i < count; ++i) points.push_back({10.0f * static_cast<float>(i), 0.0f});
        ButterflyEnemyScript* butterfly = Butterfly({0.0f, 5.0f}, points);
        Step();
        EXPECT_EQ(butterfly->currentPatrolPoint, Vector2(0.0f, 0.0f)) << "it starts at the first point";
        for (int expected : visits)
            EXPECT_EQ(butterfly->GetNextPatrolPoint(), Vector2(10.0f * static_cast<float>(expected), 0.0f));
    }
}

TEST_F(ButterflyEnemyScriptTest, WithoutAPathItSaysSoEachTimeAndStaysWhereItIs) {
    ButterflyEnemyScript* butterfly = Butterfly({4.0f, 2.0f}, {});
    Step(5);
    EXPECT_EQ(butterfly->currentState, State::PATROL);
    EXPECT_GE(Count("Butterfly Needs a patrol point path assigned!"), 3);
    EXPECT_EQ(At(butterfly), Vector2(4.0f, 2.0f));
}

TEST_F(ButterflyEnemyScriptTest, ItChasesOnlyAVulnerablePlayerAndIgnoresStuns) {
    // Both points lie to the left and the player to the right, so a negative x shows that it is
    // patrolling and not chasing.
    ButterflyEnemyScript* butterfly = Butterfly({0.0f, 0.0f}, {{-20.0f, 0.0f}, {-30.0f, 0.0f}});
    butterfly->enemyLookRadius = 10.0f;
    butterfly->isStunned = true;
    PlayerController* player = StillPlayer({5.0f, 0.0f});
    butterfly->SetNewTarget(player->transform);
    Step(5);
    EXPECT_EQ(butterfly->currentState, State::PATROL) << "a player who is not vulnerable is ignored";
    EXPECT_LT(At(butterfly).x, 0.0f) << "stunned, it still patrols";

    player->SetIsVulnerable(true);
    Step();
    EXPECT_EQ(butterfly->currentState, State::CHASE);
    player->SetIsVulnerable(false);
    // The player stops being vulnerable at once, yet the chase runs on its own timer: 2.9 s is
    // still inside it and 3.1 s is past it.
    Pump().StepSeconds(2.9f);
    EXPECT_EQ(butterfly->currentState, State::CHASE) << "a chase lasts its 3 s";
    Pump().StepSeconds(0.2f);
    EXPECT_EQ(butterfly->currentState, State::PATROL) << "back to idle, which patrols";
}

TEST_F(ButterflyEnemyScriptTest, AChaseThatRunsOutDuringAnAttackGoesOnAfterIt) {
    ButterflyEnemyScript* butterfly = Butterfly({0.0f, 0.0f}, {{-20.0f, 0.0f}});
    butterfly->enemyLookRadius = 10.0f;
    butterfly->enemyFiringRange = 10.0f;
    butterfly->enemyFireRate = 100.0f;
    PlayerController* player = StillPlayer({6.0f, 0.0f});
    player->SetIsVulnerable(true);
    butterfly->SetNewTarget(player->transform);
    Step(2);
    ASSERT_EQ(butterfly->currentState, State::SHOOT);
    EXPECT_FALSE(butterfly->enemyCanShoot);
    // This wait is longer than the 3 s chase, so the timer ends while the shot is still going on
    // and must not take the state away from it.
    Pump().StepSeconds(3.5f);
    EXPECT_EQ(butterfly->currentState, State::SHOOT);
    Fire(butterfly, "ShootEnd");
    // Five seconds would outlast a second 3 s timer, so a state that is still CHASE shows that
    // none is running.
    Pump().StepSeconds(5.0f);
    EXPECT_EQ(butterfly->currentState, State::CHASE) << "no new chase timer started";
}

TEST_F(ButterflyEnemyScriptTest, ADeadButterflyStaysDeadWhateverItsEventsSay) {
    ButterflyEnemyScript* butterfly = Butterfly({0.0f, 0.0f}, {{-20.0f, 0.0f}});
    Step();
    const engine::Ref<engine::GameObject> object(butterfly->gameObject);
    butterfly->TakeDamage(500.0f, nullptr);
    for (const char* name : {"ShootEnd", "MeleeEnd", "Idle"}) Fire(butterfly, name);
    EXPECT_EQ(butterfly->currentState, State::DEATH);
    // Together the waits reach 1.4 s, so the checks stand on either side of the 1.3 s removal.
    Pump().StepSeconds(1.2f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone 1.3 s after the death";
}

} // namespace
} // namespace enemytest

/*
 * Runs the flying bug through its states one fixed step of 0.02 s at a time and checks what each
 * leads to: patrol or chase at the start, one retreat that ends in healing, stun, death, and the
 * timers that give strikes and shots back. Tests set the bug's fields and target before the first
 * step, because its opening state is chosen there. Attacks are not awaited but played by firing
 * the animation events by name. Timers are checked from both sides, shortly before and shortly
 * after they run out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PatrollingKindWorld.hpp"
#include "combat/enemies/BugEnemyScript.hpp"
#include "engine/Quaternion.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using Tallowick::Wrenfall::BugEnemyScript;
using State = BugEnemyScript::States;

class BugEnemyScriptTest : public PatrollingKindWorld {
protected:
    // The default path runs through the origin from -10 to 10, so a bug placed there has a point
    // on either side. An empty list gives a bug with no path.
    BugEnemyScript* Bug(Vector2 at, std::vector<Vector2> points = {{-10.0f, 0.0f}, {10.0f, 0.0f}}) {
        auto* bug = Stand<BugEnemyScript>(at, "MonsterFlyingObject");
        bug->patrolPoints = Points(points);
        return bug;
    }
};

TEST_F(BugEnemyScriptTest, ItStartsChasingAPlayerWithinItsLookRadiusElsePatrols) {
    for (const float playerX : {5.0f, 20.0f}) {
        SCOPED_TRACE(playerX);
        // Each case needs a world without the previous bug, player and log, so the fixture is torn
        // down and built again inside the loop.
        TearDown();
        SetUp();
        BugEnemyScript* bug = Bug({0.0f, 0.0f});
        bug->enemyLookRadius = 10.0f;
        bug->SetNewTarget(StillPlayer({playerX, 0.0f})->transform);
        Step();
        EXPECT_EQ(bug->currentState, playerX < 10.0f ? State::CHASE : State::PATROL);
        EXPECT_EQ(bug->isChasing, playerX < 10.0f);
    }
}

TEST_F(BugEnemyScriptTest, WithoutPatrolPointsItSaysSoAndHoldsItsPlace) {
    BugEnemyScript* bug = Bug({2.0f, 3.0f}, {});
    Step(10);
    // The count of one after ten steps shows that the message is logged once and not on every
    // step.
    EXPECT_EQ(Count("Error: Please add patrol points to the bug enemy!"), 1);
    EXPECT_EQ(bug->currentState, State::PATROL);
    EXPECT_EQ(At(bug), Vector2(2.0f, 3.0f));
    // A hit on a bug with no point to flee to still leads to healing, and at 100 a second the lost
    // 10 are back in about 0.1 s, well within the 100 steps.
    bug->TakeDamage(10.0f, nullptr);
    ASSERT_TRUE(Pump().StepUntil([&] { return bug->currentState == State::NONE; }, 100)) << "it heals where it is";
    EXPECT_EQ(At(bug), Vector2(2.0f, 3.0f));
}

// The chase heads for the patrol point nearest the player, drifting 2 units a second to its height.
struct ChaseCase {
    const char* name;
    Vector2 first;
    Vector2 second;
    Vector2 player;
    Vector2 headsFor;
    float drift;
};

TEST_F(BugEnemyScriptTest, TheChaseFliesToThePointNearestThePlayer) {
    // In the first case both points lie at the root of 89, about 9.43, from the player. In the
    // second, the later point is at the root of 87.41, about 9.35, and wins. The drift is 2 units
    // a second times 0.02 s, signed by the player's side.
    const std::vector<ChaseCase> cases = {
        {"a tie keeps the first point", {-5, 0}, {5, 0}, {0, 8}, {-5, 0}, 0.04f},
        {"a later point wins when strictly nearer", {-5, 0}, {5, -0.1f}, {0, -8}, {5, -0.1f}, -0.04f},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BugEnemyScript* bug = Bug({0.0f, 0.0f}, {c.first, c.second});
        bug->enemyLookRadius = 20.0f;
        bug->enemyMovementSpeed = 1.0f;
        bug->SetNewTarget(StillPlayer(c.player)->transform);
        // The first step only picks the chase; the movement that is measured happens in the
        // second, still starting from the origin.
        Step();
        ASSERT_EQ(bug->currentState, State::CHASE);
        Step();
        // For the tie this gives 1 * 0.02 toward (-5, 0) plus 0.04 upward, so (-0.02, 0.04).
        const Vector2 expected = Vector2::MoveTowards(Vector2::zero, c.headsFor, 0.02f) + Vector2(0.0f, c.drift);
        EXPECT_NEAR(At(bug).x, expected.x, 1e-4f);
        EXPECT_NEAR(At(bug).y, expected.y, 1e-4f);
    }
}

TEST_F(BugEnemyScriptTest, OneRetreatAtTripleSpeedThenItHealsAtAHundredASecond) {
    BugEnemyScript* bug = Bug({0.0f, 0.0f}, {{-10.0f, 0.0f}, {10.0f, 0.0f}});
    bug->enemyMovementSpeed = 2.0f;
    // At x = 12 the player is 2 units from the right point and 22 from the left one, so the
    // retreat goes left.
    bug->SetNewTarget(StillPlayer({12.0f, 0.0f})->transform);
    Step();
    bug->TakeDamage(50.0f, nullptr);
    EXPECT_EQ(bug->currentState, State::COVER);
    EXPECT_FALSE(bug->_canHeal);
    EXPECT_EQ(Count("PATROL"), 1) << "the hit logs the state it found";

    const float before = At(bug).x;
    Step();
    EXPECT_NEAR(At(bug).x, before - 3.0f * 2.0f * 0.02f, 1e-4f) << "to the point farthest from the player";
    // The retreat ends within 3 units of the point, not on it: 7 units at 6 a second take about
    // 1.2 s, or some 60 of the 200 steps.
    ASSERT_TRUE(Pump().StepUntil([&] { return bug->currentState == State::HEAL; }, 200));
    EXPECT_LE(Vector2::Distance(At(bug), {-10.0f, 0.0f}), 3.0f);
    const float healthAtCover = bug->enemyCurrentHealth;
    Step(10);
    // Ten steps are 0.2 s, which is 20 health. Starting from 50, the bug is still short of its
    // maximum of 100 here.
    EXPECT_NEAR(bug->enemyCurrentHealth, healthAtCover + 100.0f * 0.2f, 0.01f);
    ASSERT_TRUE(Pump().StepUntil([&] { return bug->currentState != State::HEAL; }, 100));
    EXPECT_EQ(bug->currentState, State::NONE);
    EXPECT_FLOAT_EQ(bug->enemyCurrentHealth, 100.0f);

    bug->TakeDamage(10.0f, nullptr);
    EXPECT_NE(bug->currentState, State::COVER) << "never a second retreat";
}

TEST_F(BugEnemyScriptTest, AKilledBugStaysDeadWhateverItsEventsSay) {
    BugEnemyScript* bug = Bug({0.0f, 0.0f});
    Step();
    const engine::Ref<engine::GameObject> object(bug->gameObject);
    bug->enemyCurrentHealth = 30.0f;
    bug->TakeDamage(40.0f, nullptr);
    EXPECT_EQ(bug->currentState, State::DEATH) << "the killing hit starts no retreat";
    for (const char* name : {"EndShoot", "EndMelee"}) Fire(bug, name);
    bug->TakeDamage(5.0f, nullptr);
    EXPECT_EQ(bug->currentState, State::DEATH);
    // The two waits, 1.4 s and then 0.2 s, put the checks on either side of the 1.5 s removal.
    Pump().StepSeconds(1.4f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone 1.5 s after the death";

    BugEnemyScript* other = Bug({5.0f, 0.0f});
    Step();
    const engine::Ref<engine::GameObject> second(other->gameObject);
    // The death is started directly, and the "Dead" event then switches the object off while its
    // removal is still pending.
    other->EnemyDeath();
    Fire(other, "Dead");
    EXPECT_FALSE(second->IsActiveSelf());
    Pump().StepSeconds(2.0f);
    EXPECT_TRUE(second) << "deactivated before its death timer ended, it is never destroyed";
}

TEST_F(BugEnemyScriptTest, AStompedBugStaysStunnedInPlaceAfterTheStun) {
    BugEnemyScript* bug = Bug({0.0f, 0.0f});
    bug->stunTimer = 0.5f;
    Step();
    ASSERT_EQ(bug->currentState, State::PATROL);
    bug->StartStun();
    Step();
    const Vector2 stunnedAt = At(bug);
    Pump().StepSeconds(1.0f);
    // The flag clears after the 0.5 s, but the state does not go back, and it is the state that
    // keeps the bug from patrolling again.
    EXPECT_FALSE(bug->isStunned);
    EXPECT_EQ(bug->currentState, State::STUNNED);
    EXPECT_EQ(At(bug), stunnedAt);
}

TEST_F(BugEnemyScriptTest, StrikesComeBackAtOnceShotsAfterTheFireRateOrTheReload) {
    BugEnemyScript* bug = Bug({0.0f, 0.0f});
    bug->enemyRangedShotLimit = 3.0f;
    PlayerController* player = StillPlayer({2.0f, 0.0f});
    Step();

    // The flag is cleared by hand, as if a strike had begun, so that the end event has something
    // to give back.
    bug->enemyCanStrike = false;
    Fire(bug, "Melee");
    EXPECT_FLOAT_EQ(player->health, 90.0f) << "within the 3-unit melee radius";
    EXPECT_EQ(Count("HitPlayer"), 1);
    Fire(bug, "EndMelee");
    EXPECT_TRUE(bug->enemyCanStrike);
    EXPECT_EQ(bug->currentState, State::NONE);

    bug->enemyCanShoot = false;
    Fire(bug, "Shoot");
    Fire(bug, "EndShoot");
    Pump().StepSeconds(0.46f);
    EXPECT_FALSE(bug->enemyCanShoot);
    Pump().StepSeconds(0.06f);
    EXPECT_TRUE(bug->enemyCanShoot) << "after the 0.5 s fire rate";

    bug->enemyCanShoot = false;
    // With the earlier shot these two bring the counter to the limit of 3, so the end event starts
    // the reload instead of the fire rate, and the counter returns to 0 with it.
    Fire(bug, "Shoot");
    Fire(bug, "Shoot");
    Fire(bug, "EndShoot");
    Pump().StepSeconds(9.9f);
    EXPECT_FALSE(bug->enemyCanShoot);
    EXPECT_EQ(bug->enemyRangedShotCounter, 3);
    Pump().StepSeconds(0.2f);
    EXPECT_TRUE(bug->enemyCanShoot) << "after the 10 s reload";
    EXPECT_EQ(bug->enemyRangedShotCounter, 0);
}

// The shot's pitch about its x axis: positive when the player is lower, never past 40 degrees.
TEST_F(BugEnemyScriptTest, TheShotsAimIsClampedToFortyDegrees) {
    // A player 10 ahead and 3 lower gives atan(3 / 10), or 16.7 degrees. At 10 lower the angle
    // would be 45 and is cut to 40. A player straight behind ends up at the -40 limit.
    const std::vector<std::pair<Vector2, float>> cases = {
        {{10, 0}, 0.0f},    {{10, -3}, 16.699244f}, {{10, 3}, -16.699244f},
        {{10, -10}, 40.0f}, {{10, 10}, -40.0f},     {{-10, 0}, -40.0f},
    };
    BugEnemyScript* bug = Bug({0.0f, 0.0f});
    engine::GameObject* shot = Create("Shot");
    shot->transform->SetParent(bug->transform, false);
    bug->enemyParticleSystemReference = shot->AddComponent<engine::ParticleSystem>();
    engine::GameObject* target = Create("Target");
    bug->SetNewTarget(target->transform);
    Step();
    for (const auto& [player, pitch] : cases) {
        SCOPED_TRACE(pitch);
        target->transform->SetPosition({player.x, player.y, 0.0f});
        // The facing is set again before each shot, since the pitch is measured against it and the
        // steps or the previous case may have left another one.
        bug->transform->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        Fire(bug, "Shoot");
        EXPECT_TRUE(shot->transform->GetLocalRotation() == engine::Quaternion::Euler(pitch, 0.0f, 0.0f))
            << shot->transform->GetLocalEulerAngles().x;
        EXPECT_TRUE(bug->enemyParticleSystemReference->IsPlaying());
    }
}

} // namespace
} // namespace enemytest

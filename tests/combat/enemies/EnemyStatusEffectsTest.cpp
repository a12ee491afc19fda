/*
 * Checks the timed effects an enemy can be under: burning, radiation, slowing, terror, hooks,
 * scares, stuns, rushes, bleeding, time travel and conversion. Each test starts an enemy, applies
 * effects, and steps the clock to either side of the moment they should end. The effects share the
 * enemy's speed, fire rate, animation speed and attack flags, so much of the checking is that
 * these come back to their starting values, even when effects overlap. An unharmed enemy here has
 * 100 health, speed 10 and fire rate 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EnemyWorld.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace enemytest {
namespace {

using engine::Vector3;

// Adds a quick way to make effect templates and enemies that are ready to be slowed, which needs
// an animator.
class EnemyStatusEffectsTest : public EnemyWorld {
protected:
    // An effect or blast template: one empty object.
    static std::shared_ptr<engine::ObjectTemplate> Effect(const char* name) {
        // A name is enough, because the tests look only at where copies appear, how large they are
        // and how long they stay.
        auto effect = std::make_shared<engine::ObjectTemplate>();
        effect->root = {{"name", name}};
        return effect;
    }
    // An enemy with an animator, started.
    TestEnemy* Started(engine::Vector2 at = {0.0f, 0.0f}) {
        TestEnemy* enemy = Enemy(at);
        // The animator is added before the step in which the enemy starts, so that the enemy can
        // hold a reference to it by the time an effect is applied.
        enemy->gameObject->AddComponent<engine::Animator>();
        Step();
        return enemy;
    }
    // Dereferences the enemy's own animator reference, so it is meant for enemies made by Started.
    static float AnimatorSpeed(const TestEnemy* enemy) { return enemy->GetEnemyAnimatorReference()->speed; }
};

// Runs the caller's routines, as the ray gun's effect does for radiation.
class Caller : public engine::Behaviour {};

// Damage is spread as a rate: 30 over 3 s is 10 per second, so a frame of 0.02 s takes 0.2. The
// many small ticks add up with rounding errors, which the final rounding to a whole number
// removes.
TEST_F(EnemyStatusEffectsTest, ABurnDealsItsDamageOverItsTimeAndEndsOnWholeNumbers) {
    TestEnemy* enemy = Started();
    enemy->StartBurn(3.0f, 30.0f);
    EXPECT_TRUE(enemy->onFire);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 99.8f) << "the first tick inside the call";
    Pump().StepSeconds(2.9f);
    EXPECT_TRUE(enemy->onFire);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(enemy->onFire);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 70.0f);

    // Frames of 0.03 s: two ticks of 4.2 on 5 armour leave 96.6 health, rounded to 97.
    TestEnemy* armoured = Started({3.0f, 0.0f});
    armoured->enemyArmour = 5.0f;
    // A tick uses the length of the current frame, so a frame of 0.03 s has to pass before the
    // burn starts.
    Step(1, 0.03f);
    // The rate is 7 / 0.05 = 140 per second, or 4.2 per tick. After one tick only 0.03 s has
    // passed, so a second is due and the total is 8.4, more than the 7 asked for.
    armoured->StartBurn(0.05f, 7.0f);
    EXPECT_FLOAT_EQ(armoured->enemyArmour, 0.8f) << "armour goes first";
    Step(1, 0.03f);
    EXPECT_TRUE(armoured->onFire) << "the end comes after the last tick's wait";
    Step(1, 0.03f);
    EXPECT_FALSE(armoured->onFire);
    EXPECT_FLOAT_EQ(armoured->enemyArmour, 0.0f);
    // The second tick uses up the last 0.8 armour, and the remaining 3.4 comes off the health:
    // 96.6, rounded to 97.
    EXPECT_FLOAT_EQ(armoured->enemyCurrentHealth, 97.0f);
}

// Hits fall where the remaining time passes a whole number, zero included. From 3 s that makes
// four hits, at 3, 2, 1 and 0, and from 2.5 s three, at 2, 1 and 0.
TEST_F(EnemyStatusEffectsTest, RadiationHitsAsTheRemainingTimePassesWholeSeconds) {
    for (float seconds : {3.0f, 2.5f}) {
        SCOPED_TRACE(seconds);
        // Each duration gets a new world. The order matters, since the test framework has already
        // called SetUp once and will call TearDown once more at the end.
        TearDown();
        SetUp();
        TestEnemy* enemy = Started();
        auto* caller = Create("RayGun")->AddComponent<Caller>();
        caller->StartCoroutine(enemy->TakeRadiationDamage(5.0f, seconds));
        EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, seconds == 3.0f ? 95.0f : 100.0f) << "3 s: the first hit at once";
        Pump().StepSeconds(3.5f);
        // Four hits of 5 leave 80 and three leave 85.
        EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, seconds == 3.0f ? 80.0f : 85.0f);
    }

    // The routine belongs to the caller and ends quietly once the enemy is gone.
    TestEnemy* enemy = Started();
    auto* caller = Create("RayGun")->AddComponent<Caller>();
    caller->StartCoroutine(enemy->TakeRadiationDamage(5.0f, 3.0f));
    // The caller lives on, so its routine keeps being resumed after the enemy is destroyed and has
    // to notice that for itself.
    engine::Object::Destroy(enemy->gameObject);
    Pump().StepSeconds(3.5f);
    EXPECT_FALSE(Log().Contains("Exception"));
}

// One factor is applied to three values together, and all three must return when it ends. Whether
// another slow is accepted depends on the factor already in effect.
TEST_F(EnemyStatusEffectsTest, ASlowScalesSpeedFireRateAndAnimationOnceAndUndoesItself) {
    TestEnemy* enemy = Started();
    enemy->Slow(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 5.0f);
    EXPECT_FLOAT_EQ(enemy->enemyFireRate, 0.25f);
    EXPECT_FLOAT_EQ(AnimatorSpeed(enemy), 0.5f);
    EXPECT_FLOAT_EQ(enemy->slowAmount, 0.5f);
    EXPECT_TRUE(enemy->isEnemySlowed());
    Pump().StepSeconds(0.5f);
    enemy->Slow(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 5.0f) << "a second slow at 0.5 is ignored";
    // 1.05 s after the first slow everything is restored, so the ignored one did not extend the
    // time either.
    Pump().StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 10.0f);
    EXPECT_FLOAT_EQ(enemy->enemyFireRate, 0.5f);
    EXPECT_FLOAT_EQ(AnimatorSpeed(enemy), 1.0f);
    EXPECT_FLOAT_EQ(enemy->slowAmount, 1.0f);
    EXPECT_FALSE(enemy->isEnemySlowed());

    enemy->Slow(0.8f, 1.0f);
    enemy->Slow(0.8f, 1.0f);
    // A current factor of 0.8 is above 0.75, so a second slow is accepted and gives 0.8 * 0.8 =
    // 0.64. That is below the limit, so the third changes nothing.
    EXPECT_FLOAT_EQ(enemy->slowAmount, 0.64f) << "factors above 0.75 combine once more";
    enemy->Slow(0.8f, 1.0f);
    EXPECT_FLOAT_EQ(enemy->slowAmount, 0.64f);
    Pump().StepSeconds(1.05f);
    // Compared exactly on purpose: dividing the factors back out could leave a value slightly off
    // 1, and such errors would build up over many slows.
    EXPECT_EQ(enemy->slowAmount, 1.0f) << "exactly 1 again, whatever the rounding";
    EXPECT_EQ(enemy->enemyMovementSpeed, 10.0f);
}

// Terror reverses the speed and a hook sets it to zero. Both turn off shooting and striking, and
// both must turn them on again when they end.
TEST_F(EnemyStatusEffectsTest, TerrorAndHookStopTheAttacksForTheirTime) {
    TestEnemy* enemy = Started();
    enemy->TerrifyEnemy(2.0f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, -10.0f) << "runs away";
    EXPECT_TRUE(enemy->isTerrified);
    EXPECT_FALSE(enemy->enemyCanShoot);
    EXPECT_FALSE(enemy->enemyCanStrike);
    Pump().StepSeconds(2.05f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 10.0f);
    EXPECT_FALSE(enemy->isTerrified);
    EXPECT_TRUE(enemy->enemyCanShoot);
    EXPECT_TRUE(enemy->enemyCanStrike);

    enemy->HookInPlace(2.0f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 0.0f);
    // The normal speed is kept aside during the hook, as it cannot be worked out again from zero.
    EXPECT_FLOAT_EQ(enemy->savedEnemyMovementSpeed, 10.0f);
    EXPECT_FALSE(enemy->enemyCanShoot);
    Pump().StepSeconds(2.05f);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 10.0f);
    EXPECT_TRUE(enemy->enemyCanShoot);
    EXPECT_TRUE(enemy->enemyCanStrike);
}

// Speed over time while effects overlap: each start and end recomputes from the speed before them.
struct OverlapCase {
    const char* name;
    std::function<void(TestEnemy*)> first;
    std::function<void(TestEnemy*)> second; // started 0.5 s later
    float speedWithBoth;
    float speedAfterFirstEnds; // 1.5 s after the first started
    float speedAfterBoth; // 3 s after
};

// Simply putting back the speed an effect found would go wrong here. A second hook would find 0
// and leave the enemy standing, and a second terror would turn -10 into 10.
TEST_F(EnemyStatusEffectsTest, OverlappingEffectsLeaveTheSpeedAsItWasOnceAllEnd) {
    // In each pair the first effect lasts 1 s and the second runs from 0.5 s to 2.5 s. For a hook
    // then a slow this gives 0 while both run, 10 * 0.5 = 5 once the hook is over, and 10 at the
    // end.
    const std::vector<OverlapCase> cases = {
        {"two hooks", [](TestEnemy* e) { e->HookInPlace(1.0f); }, [](TestEnemy* e) { e->HookInPlace(2.0f); }, 0, 0, 10},
        {"a slow then a hook", [](TestEnemy* e) { e->Slow(0.5f, 1.0f); }, [](TestEnemy* e) { e->HookInPlace(2.0f); }, 0,
         0, 10},
        {"a hook then a slow", [](TestEnemy* e) { e->HookInPlace(1.0f); }, [](TestEnemy* e) { e->Slow(0.5f, 2.0f); }, 0,
         5, 10},
        {"a slow then terror", [](TestEnemy* e) { e->Slow(0.5f, 1.0f); }, [](TestEnemy* e) { e->TerrifyEnemy(2.0f); },
         -5, -10, 10},
        {"two terrors", [](TestEnemy* e) { e->TerrifyEnemy(1.0f); }, [](TestEnemy* e) { e->TerrifyEnemy(2.0f); }, -10,
         -10, 10},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each pair keeps effects and enemies of one case out of the next.
        TearDown();
        SetUp();
        TestEnemy* enemy = Started();
        c.first(enemy);
        Pump().StepSeconds(0.5f);
        c.second(enemy);
        EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, c.speedWithBoth);
        Pump().StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, c.speedAfterFirstEnds);
        Pump().StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, c.speedAfterBoth);
        EXPECT_FLOAT_EQ(enemy->enemyFireRate, 0.5f);
        EXPECT_FLOAT_EQ(AnimatorSpeed(enemy), 1.0f);
        EXPECT_FLOAT_EQ(enemy->slowAmount, 1.0f);
    }
}

// A scare has no fixed length. It holds the enemy until the last of its scarers is gone, so losing
// the first of two must shorten the list but not release the enemy.
TEST_F(EnemyStatusEffectsTest, AScareHoldsTheEnemyWhileAScarerExistsThenLetsItGo) {
    TestEnemy* enemy = Started();
    TestEnemy* first = Started({3.0f, 0.0f});
    TestEnemy* second = Started({6.0f, 0.0f});
    enemy->StartScareEffect(first);
    enemy->StartScareEffect(second);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 0.0f);
    EXPECT_TRUE(enemy->scareCoroutine);
    engine::Object::Destroy(first->gameObject);
    // The scare runs as a routine, so it gets a few frames to notice that a scarer has been
    // destroyed.
    Step(3);
    EXPECT_EQ(enemy->shrunkEnemies.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 0.0f);
    engine::Object::Destroy(second->gameObject);
    Step(3);
    EXPECT_TRUE(enemy->shrunkEnemies.empty());
    EXPECT_FALSE(enemy->scareCoroutine);
    EXPECT_FLOAT_EQ(enemy->enemyMovementSpeed, 10.0f);
}

TEST_F(EnemyStatusEffectsTest, AStunLastsTheStunTimer) {
    TestEnemy* enemy = Started();
    // The length comes from this field and not from an argument, so it is set before the stun
    // starts.
    enemy->stunTimer = 2.0f;
    enemy->StartStun();
    Pump().StepSeconds(1.95f);
    EXPECT_TRUE(enemy->isStunned);
    Pump().StepSeconds(0.1f);
    EXPECT_FALSE(enemy->isStunned);
}

// The second call comes at 3 s and moves the end from 5 s to 8 s. At 7.9 s the rush is still on
// and at 8.05 s it is over, so the first timer must not end it early.
TEST_F(EnemyStatusEffectsTest, ASecondSugarRushRestartsTheTimer) {
    TestEnemy* enemy = Started();
    enemy->SetSugarRush(5.0f);
    EXPECT_TRUE(enemy->SugarRush());
    Pump().StepSeconds(3.0f);
    enemy->SetSugarRush(5.0f);
    Pump().StepSeconds(4.9f);
    EXPECT_TRUE(enemy->SugarRush()) << "7.9 s after the first call";
    Pump().StepSeconds(0.15f);
    EXPECT_FALSE(enemy->SugarRush());
}

// Runs three effects side by side to show that their timers are independent. Note the argument
// order: SetDirty takes the multiplier first and then the time, while SetClean takes the time
// first.
TEST_F(EnemyStatusEffectsTest, DirtCleanlinessAndBleedingLastTheirTime) {
    TestEnemy* enemy = Started();
    enemy->SetDirty(1.5f, 1.0f);
    enemy->SetClean(2.0f, 7.0f);
    enemy->StartStabbed(1.0f, 10.0f);
    enemy->StartStabbed(1.0f, 10.0f);
    EXPECT_TRUE(enemy->IsDirty());
    EXPECT_FLOAT_EQ(enemy->DirtyMultiplier(), 1.5f);
    EXPECT_TRUE(enemy->GiveHealth());
    EXPECT_FLOAT_EQ(enemy->HealAmount(), 7.0f);
    EXPECT_TRUE(enemy->bleeding);
    // At 1.1 s the two effects of 1 s are over and the one of 2 s still runs; the further second
    // below ends it too.
    Pump().StepSeconds(1.1f);
    EXPECT_FALSE(enemy->IsDirty());
    EXPECT_FALSE(enemy->bleeding);
    // One bleed takes 10 from 100. Had the second counted as well, 80 would be left.
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 90.0f) << "one bleed: the second was ignored";
    EXPECT_TRUE(enemy->GiveHealth());
    Pump().StepSeconds(1.0f);
    EXPECT_FALSE(enemy->GiveHealth());

    enemy->HealEnemy(500.0f);
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 100.0f) << "capped at the maximum";
    enemy->IncrementToastStacks();
    enemy->IncrementBrainStacks();
    enemy->IncrementBrainStacks();
    EXPECT_EQ(enemy->GetToastStacks(), 1);
    EXPECT_EQ(enemy->GetBrainStacks(), 2);
}

// Two marks remember earlier places. At 10 s and every 5 s after, the newer mark moves into the
// older one and the current place becomes the newer one.
TEST_F(EnemyStatusEffectsTest, TheTimeTravelMarksShiftEveryFiveSecondsFromTenOn) {
    TestEnemy* enemy = Started({1.0f, 2.0f});
    const Vector3 start(1.0f, 2.0f, 0.0f);
    auto moveTo = [&](float x) { enemy->transform->SetPosition({x, 2.0f, 0.0f}); };
    moveTo(4.0f);
    // The enemy has already moved, but no shift is due before 10 s, so both marks still show where
    // it started.
    Pump().StepSeconds(9.9f);
    EXPECT_EQ(enemy->timeTravelLocation5Second, start);
    EXPECT_EQ(enemy->timeTravelLocation10Second, start);
    Pump().StepSeconds(2.0f);
    EXPECT_EQ(enemy->timeTravelLocation5Second, Vector3(4.0f, 2.0f, 0.0f)) << "its place at 10 s";
    EXPECT_EQ(enemy->timeTravelLocation10Second, start);
    moveTo(7.0f);
    // About 16.9 s have now passed, so the shift at 15 s has happened: 7 is the newer mark and 4
    // moves to the older one.
    Pump().StepSeconds(5.0f);
    EXPECT_EQ(enemy->timeTravelLocation5Second, Vector3(7.0f, 2.0f, 0.0f));
    EXPECT_EQ(enemy->timeTravelLocation10Second, Vector3(4.0f, 2.0f, 0.0f));

    // Jumping back leaves a portal where it was and where it lands, for 1 s.
    enemy->TimeTravel(Effect("Portal"));
    // The jump goes to the older of the two marks, so from x 7 the enemy lands at x 4.
    EXPECT_EQ(enemy->transform->GetPosition(), Vector3(4.0f, 2.0f, 0.0f));
    ASSERT_TRUE(enemy->portal1);
    ASSERT_TRUE(enemy->portal2);
    EXPECT_EQ(enemy->portal1->transform->GetPosition(), Vector3(7.0f, 2.0f, 0.0f));
    EXPECT_EQ(enemy->portal2->transform->GetPosition(), Vector3(4.0f, 2.0f, 0.0f));
    Pump().StepSeconds(1.05f);
    EXPECT_FALSE(enemy->portal1);
    EXPECT_FALSE(enemy->portal2);
}

// A converted enemy goes after its own kind. The last argument of ConvertEnemyForTime decides
// whether it blows up at the end, so the same enemy is converted first without and then with it.
TEST_F(EnemyStatusEffectsTest, AConversionTargetsTheNearestEnemyThenDetonates) {
    TestEnemy* alone = Started();
    alone->brainStacks = 4;
    alone->ConvertEnemyForTime(1.0f, false);
    EXPECT_EQ(alone->GetEnemyTargetReference(), nullptr) << "no other enemy, no target";
    Pump().StepSeconds(1.05f);
    // The end of a conversion clears the brain stacks, here from 4 to 0, and leaves the enemy
    // alive.
    EXPECT_EQ(alone->GetBrainStacks(), 0);

    TestEnemy* near = Started({2.0f, 0.0f});
    // A second, more distant enemy makes the choice of target meaningful: 2 away must win over 9.
    Started({9.0f, 0.0f});
    alone->enemyExplosionObjectReference = Effect("Blast");
    alone->enemyExplosionDiameter = 3.0f;
    // The enemy is destroyed when it detonates, so its raw pointer is not used after that point.
    const engine::Ref<engine::GameObject> converted(alone->gameObject);
    alone->ConvertEnemyForTime(1.0f, true);
    EXPECT_EQ(alone->GetEnemyTargetReference(), near->transform);
    Pump().StepSeconds(0.95f);
    ASSERT_TRUE(converted);
    Pump().StepSeconds(0.1f);
    EXPECT_FALSE(converted) << "detonated at the end";
    engine::GameObject* blast = engine::GameObject::Find("Blast(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform->GetPosition(), Vector3::zero);
    // The diameter of 3 is used as the scale on all three axes, and the blast appears where the
    // enemy stood.
    EXPECT_EQ(blast->transform->GetLocalScale(), Vector3(3.0f, 3.0f, 3.0f));
    const engine::Ref<engine::GameObject> blastRef(blast);
    // The blast removes itself after about 2 s. Its Ref is taken first, because the raw pointer
    // cannot show that.
    Pump().StepSeconds(2.05f);
    EXPECT_FALSE(blastRef);
}

} // namespace
} // namespace enemytest

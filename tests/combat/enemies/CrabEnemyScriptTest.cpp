/*
 * Drives a crab enemy through its sleep, wake, chase, shoot, stun and death states in a small
 * simulated world and checks the state, position and shot count it ends up with. The fixture
 * builds a platform, and each test then adds a crab and, through Target, a disabled player for it
 * to hunt. Tests move the player's transform or call the crab directly, step the world, and read
 * the crab's public fields. Some states are reached through events from the loaded animator, so
 * waits poll frame by frame up to a limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/CrabEnemyScript.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/Resources.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::AnimationEventTriggering;
using Tallowick::Wrenfall::CrabEnemyScript;
using Tallowick::Wrenfall::PlatformChecker;
using States = CrabEnemyScript::States;

// Lifts the event handler to public, so a test can send a clip event at a moment the animator
// would not.
class TestCrab : public CrabEnemyScript {
public:
    using CrabEnemyScript::OnAnimationEvent;
};

// A crab on a level platform from x -5 to 5 (its top at y 0.5, its edges at y 0),
// with the authored animator, whose clips send "Idle" and "ShootStart".
class CrabTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::GameObject* platform = Create("Platform");
        platform->layer = Layer("3DObject");
        platform->AddComponent<engine::BoxCollider2D>()->size = Vector2(10.0f, 1.0f);
    }
    // At the default height of 1 the crab's unit box reaches down to y 0.5, flush with the
    // platform's top. Passing false for withChecker leaves platformChecker unset.
    TestCrab* Crab(Vector2 at = {0.0f, 1.0f}, bool withChecker = true) {
        engine::GameObject* go = Create("Crab");
        go->layer = Layer("Monsters");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 1.0f);
        engine::GameObject* model = Create("Model");
        model->transform->SetParent(go->transform, false);
        model->AddComponent<engine::Animator>()->runtimeAnimatorController =
            engine::Resources::Load<engine::AnimatorController>("animators/enemies/Crab");
        model->AddComponent<AnimationEventTriggering>();
        engine::GameObject* shot = Create("Shot");
        shot->transform->SetParent(go->transform, false);
        auto* crab = go->AddComponent<TestCrab>();
        crab->enemyParticleSystemReference = shot->AddComponent<engine::ParticleSystem>();
        if (withChecker) crab->platformChecker = go->AddComponent<PlatformChecker>();
        crab->isGroundedEnemy = true;
        crab->enemyLookRadius = 12.0f;
        crab->enemyFiringRange = 10.0f;
        return crab;
    }
    // The player component is disabled, so the target's place is set by its transform alone.
    PlayerController* Target(TestCrab* crab, Vector2 at) {
        PlayerController* player = Player(at);
        player->SetEnabled(false);
        crab->SetNewTarget(player->transform);
        return player;
    }
    // Returns false when the state is not reached within the frame limit, so callers assert on it
    // before going on.
    bool Until(TestCrab* crab, States state, int frames = 200) {
        return Pump().StepUntil([&] { return crab->currentState == state; }, frames);
    }
};

TEST_F(CrabTest, WakesWalksToTheEdgeOnThePlayersSideAndShootsFromThere) {
    TestCrab* crab = Crab();
    // The player will stand at x -9, first 9 units away and still about 5 away once the crab stops
    // near x -4. Both exceed 4.6, so distance alone cannot explain the shot expected at the edge.
    crab->enemyFiringRange = 4.6f;
    PlayerController* player = Target(crab, {-30.0f, 1.0f});
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(crab->currentState, States::SLEEP) << "the player is beyond its sleeping look range";

    player->transform->SetPosition({-9.0f, 1.0f, 0.0f});
    Step(3);
    EXPECT_EQ(crab->currentState, States::SLEEP) << "asleep until the wake clip sends \"Idle\"";
    ASSERT_TRUE(Until(crab, States::CHASE));

    ASSERT_TRUE(Until(crab, States::ATTACK));
    EXPECT_NEAR(crab->transform->GetPosition().x, -4.0f, 0.25f) << "a buffer's width from the left edge";
    EXPECT_EQ(crab->enemyRangedShotCounter, 1);
    EXPECT_FALSE(crab->enemyCanShoot);
    ASSERT_TRUE(Until(crab, States::IDLE));
    Pump().StepSeconds(1.6f);
    EXPECT_EQ(crab->enemyRangedShotCounter, 2) << "the next shot 1.5 s after the first";
    EXPECT_NEAR(crab->transform->GetPosition().x, -4.0f, 0.25f) << "never past the edge";
}

TEST_F(CrabTest, APlayerBehindThePlatformIsNotShotAt) {
    TestCrab* crab = Crab({3.0f, 1.0f});
    // Standing still at x 3, the crab cannot walk to a spot with a clear line. The player is about
    // 6.4 away, inside the firing range of 10, but the line between them passes through the
    // platform.
    crab->enemyMovementSpeed = 0.0f;
    Target(crab, {-1.0f, -4.0f});
    ASSERT_TRUE(Until(crab, States::CHASE, 400));
    Pump().StepSeconds(3.0f);
    EXPECT_EQ(crab->enemyRangedShotCounter, 0);
    EXPECT_TRUE(crab->enemyCanShoot);
}

TEST_F(CrabTest, AStunnedCrabFallsAsleepAndOnlyAHitOrANearPlayerWakesIt) {
    TestCrab* crab = Crab();
    crab->stunTimer = 0.5f;
    // A sleeping range of 4 below the look radius of 12 separates the two: the player at x 3 wakes
    // the crab, while at x 8 it is near enough to keep an awake crab up but not to wake a sleeping
    // one.
    crab->sleepingLookRange = 4.0f;
    PlayerController* player = Target(crab, {3.0f, 1.0f});
    ASSERT_TRUE(Until(crab, States::IDLE));
    player->transform->SetPosition({8.0f, 1.0f, 0.0f});

    crab->StartStun();
    Step();
    EXPECT_EQ(crab->currentState, States::SLEEP);
    crab->OnAnimationEvent("Idle");
    EXPECT_EQ(crab->currentState, States::SLEEP) << "\"Idle\" is ignored while stunned";
    Pump().StepSeconds(2.0f);
    EXPECT_FALSE(crab->isStunned);
    EXPECT_EQ(crab->currentState, States::SLEEP) << "the stun's end does not wake it";

    crab->TakeDamage(1.0f, nullptr);
    ASSERT_TRUE(Until(crab, States::IDLE, 100)) << "a hit wakes it whatever the distance";

    // Beyond its look radius it goes back to sleep at its next idle step.
    player->transform->SetPosition({40.0f, 1.0f, 0.0f});
    Step();
    EXPECT_EQ(crab->currentState, States::SLEEP);
}

TEST_F(CrabTest, WithoutPlatformLimitsItWalksOffTheEdge) {
    struct Case {
        const char* name;
        Vector2 at;
        bool withChecker;
        const char* line;
    };
    // At y 7 the crab's underside is 6 above the platform's top, beyond the 5 units searched.
    const std::vector<Case> cases = {
        {"no platform within 5 below", {0.0f, 7.0f}, true, "PlatformChecker has failed to Intialise!"},
        {"no checker", {0.0f, 1.0f}, false, "Crab has no PlatformChecker: it moves and shoots without limits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets up once per test, so each further case rebuilds the world by hand.
        TearDown();
        SetUp();
        TestCrab* crab = Crab(c.at, c.withChecker);
        crab->sleepingLookRange = crab->enemyLookRadius = 30.0f;
        Target(crab, {-25.0f, c.at.y});
        ASSERT_TRUE(Until(crab, States::CHASE));
        EXPECT_EQ(Count(c.line), 1);
        Pump().StepSeconds(1.0f);
        // Past -6 the whole crab, half a unit wide to each side, has left the platform that ends
        // at -5.
        EXPECT_LT(crab->transform->GetPosition().x, -6.0f);
    }
}

TEST_F(CrabTest, ADeadCrabStaysDead) {
    TestCrab* crab = Crab();
    Target(crab, {3.0f, 1.0f});
    ASSERT_TRUE(Until(crab, States::IDLE));
    crab->EnemyDeath();
    // A corpse must ignore both events its clips can send, and the stun below, since each changes
    // the state of a living crab.
    for (const char* event : {"Idle", "ShootStart"}) {
        crab->OnAnimationEvent(event);
        EXPECT_EQ(crab->currentState, States::DEATH) << event;
    }
    crab->StartStun();
    Step();
    EXPECT_EQ(crab->currentState, States::DEATH);
    EXPECT_EQ(crab->enemyRangedShotCounter, 0);
}

} // namespace
} // namespace enemytest

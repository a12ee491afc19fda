/*
 * Checks how an ugly enemy times its teleports, where it lands, and which states its events may
 * change. Each test stands one with a bullet emitter as its child, steps so that it starts, and
 * then either lets time pass or fires events by name. The teleport check depends on a cooldown and
 * a random roll, so the tests fix the outcome through teleportChance or repeat the jump often
 * enough to see its range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PatrollingKindWorld.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "combat/enemies/UglyEnemyScript.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::ParticleBulletScript;
using Tallowick::Wrenfall::UglyEnemyScript;
using State = UglyEnemyScript::States;

class UglyEnemyScriptTest : public PatrollingKindWorld {
protected:
    UglyEnemyScript* Ugly(Vector2 at) {
        auto* ugly = Stand<UglyEnemyScript>(at);
        engine::GameObject* emitter = Create("Shots");
        emitter->transform->SetParent(ugly->transform, false);
        // Assigned before the first step, because the enemy passes its damage on to this bullet by
        // the end of that step.
        ugly->uglyBullet = emitter->AddComponent<ParticleBulletScript>();
        return ugly;
    }
};

TEST_F(UglyEnemyScriptTest, TheFirstTeleportCheckWaitsACooldownAndAFailedRollUsesOneUp) {
    UglyEnemyScript* ugly = Ugly({0.0f, 0.0f});
    ugly->enemyLookRadius = 20.0f;
    ugly->enemyMovementSpeed = 0.0f;
    ugly->enemyDamage = 7.0f;
    // The roll has to reach this value, so 101 makes it fail and the 0 set later makes it succeed.
    ugly->teleportChance = 101.0f;
    ugly->SetNewTarget(StillPlayer({5.0f, 0.0f})->transform);
    Step();
    EXPECT_FLOAT_EQ(ugly->uglyBullet->_damage, 7.0f);
    EXPECT_EQ(ugly->currentState, State::CHASE);
    EXPECT_FALSE(ugly->_canTeleport);
    Pump().StepSeconds(10.1f);
    EXPECT_FALSE(ugly->_canTeleport) << "the roll at 10 s failed and started the cooldown again";
    ugly->teleportChance = 0.0f;
    // The failed roll at 10 s restarts the wait, so the next is due at 20 s: this look is at about
    // 19.9 s and the next at 20.1 s.
    Pump().StepSeconds(9.8f);
    EXPECT_NE(ugly->currentState, State::TELEPORT);
    Pump().StepSeconds(0.2f);
    EXPECT_EQ(ugly->currentState, State::TELEPORT) << "the next check, 10 s after the failed one";
}

TEST_F(UglyEnemyScriptTest, ItTeleportsBesideAndAboveThePlayer) {
    UglyEnemyScript* ugly = Ugly({0.0f, 0.0f});
    engine::GameObject* target = Create("Target");
    target->transform->SetPosition({10.0f, 2.0f, 0.0f});
    ugly->SetNewTarget(target->transform);
    Step();
    int left = 0;
    // Side and distance are random, so forty jumps test the bounds repeatedly and make it all but
    // certain that both sides occur.
    for (int i = 0; i < 40; ++i) {
        Fire(ugly, "Teleport");
        const Vector3 offset = ugly->transform->GetPosition() - target->transform->GetPosition();
        EXPECT_GE(std::abs(offset.x), 3.0f);
        EXPECT_LE(std::abs(offset.x), 10.0f);
        EXPECT_GE(offset.y, 1.0f);
        EXPECT_LE(offset.y, 4.0f);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        left += offset.x < 0.0f ? 1 : 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 40) << "both sides come up";
}

TEST_F(UglyEnemyScriptTest, IdleEndsOnlyWaitingAndStunAndEveryEventIsLogged) {
    const std::vector<std::pair<State, State>> cases = {
        {State::WAIT, State::IDLE},         {State::STUNNED, State::IDLE}, {State::CHASE, State::CHASE},
        {State::TELEPORT, State::TELEPORT}, {State::DEATH, State::DEATH},
    };
    UglyEnemyScript* ugly = Ugly({0.0f, 0.0f});
    Step();
    // The state is set directly, so each case tests the event alone. The log count afterwards
    // includes the states that "Idle" leaves unchanged.
    for (const auto& [before, after] : cases) {
        ugly->currentState = before;
        Fire(ugly, "Idle");
        EXPECT_EQ(ugly->currentState, after) << static_cast<int>(before);
    }
    EXPECT_EQ(Count("Idle"), static_cast<int>(cases.size()));
}

TEST_F(UglyEnemyScriptTest, ADeadUglyStaysDeadWhateverItsEventsSay) {
    UglyEnemyScript* ugly = Ugly({0.0f, 0.0f});
    Step();
    const engine::Ref<engine::GameObject> object(ugly->gameObject);
    ugly->TakeDamage(100.0f, nullptr);
    // None of these events may bring it out of DEATH, nor stop the removal that is already under
    // way.
    for (const char* name : {"TeleportStart", "TeleportEnd", "Idle"}) Fire(ugly, name);
    EXPECT_EQ(ugly->currentState, State::DEATH);
    Pump().StepSeconds(0.7f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone 0.8 s after the death";
}

} // namespace
} // namespace enemytest

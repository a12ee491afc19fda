/*
 * Runs the shell bug and its boss variant in a simulated world, frame by frame, and checks their
 * firing rhythm, shot arcs, walking, emitter order, shell and armour. Bug builds an enemy with
 * fixed ranges and Target hands it a player; the tests then step the world and read the results
 * back. Shots stay on the bug's own object as Shell_Shot components, so counting those components
 * is how every test here sees what was fired. Tests that depend on chance fix the random seed
 * first, and the firing tests set their fields before the first step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/Shell_Bug_Boss_Script.hpp"
#include "combat/enemies/Shell_Bug_Enemy_Script.hpp"
#include "combat/enemies/Shell_Shot.hpp"
#include "engine/Random.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::Shell_Bug_Boss_Script;
using Tallowick::Wrenfall::Shell_Bug_Enemy_Script;
using Tallowick::Wrenfall::Shell_Shot;

// Makes the animation hook callable, so a test can send a clip's event by name without playing the
// clip.
class TestShellBug : public Shell_Bug_Enemy_Script {
public:
    using Shell_Bug_Enemy_Script::OnAnimationEvent;
};

class ShellBugTest : public EnemyWorld {
protected:
    // Its shots crawl, so every one stays on the bug as a Shell_Shot for the test's length.
    template <class Kind>
    Kind* Bug(Vector2 at = {0.0f, 0.0f}) {
        engine::GameObject* go = Create("ShellBug");
        go->layer = Layer("Monsters");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 1.0f);
        auto* bug = go->AddComponent<Kind>();
        // The look radius is wider than the firing range, which leaves a band from 10 to 20 where
        // a target is followed but is out of range.
        bug->enemyLookRadius = 20.0f;
        bug->enemyFiringRange = 10.0f;
        // Standing still keeps distances and arc start points fixed; a test that needs walking
        // sets its own speed.
        bug->enemyMovementSpeed = 0.0f;
        bug->speed = 0.001f;
        return bug;
    }
    // The player's script is disabled so that the player does nothing of its own, and the target
    // is set directly instead of waiting for the bug to find it.
    PlayerController* Target(BaseEnemyScript* bug, Vector2 at) {
        PlayerController* player = Player(at);
        player->SetEnabled(false);
        bug->SetNewTarget(player->transform);
        return player;
    }
    static std::vector<Shell_Shot*> Shots(BaseEnemyScript* bug) { return bug->GetComponents<Shell_Shot>(); }
    // (seconds after the first shot, shots in that frame) for every frame with a shot.
    std::vector<std::pair<float, int>> ShotFrames(BaseEnemyScript* bug, float seconds) {
        std::vector<std::pair<float, int>> frames;
        std::size_t seen = 0;
        float first = -1.0f;
        // Turns seconds into frames of 0.02 s, so 32.5 s is about 1625 steps.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f); ++frame) {
            Step();
            const std::size_t now = Shots(bug).size();
            // The count can only be compared this way because shots stay on the bug; a shot that
            // was removed would hide a new one or make the difference wrap round.
            if (now == seen) continue;
            // A negative value means no shot yet. The frame of the first shot becomes time 0, so
            // the delay before it doesn't matter.
            if (first < 0.0f) first = engine::Time::time;
            frames.emplace_back(engine::Time::time - first, static_cast<int>(now - seen));
            seen = now;
        }
        return frames;
    }
};

TEST_F(ShellBugTest, PairsThenTheLongPauseOfSinglesAndTheShotAfterItAgainAndAgain) {
    auto* bug = Bug<TestShellBug>();
    // This is the length of the pause in the table: armed at 8 s it ends at 17 s, and armed again
    // at 23 s it ends at 32 s.
    bug->enemyCDAdjuster = 9.0f;
    Target(bug, {5.0f, 0.0f});
    // Every shot also sets the time of the next one.
    const std::vector<std::pair<float, int>> expected = {
        {0, 2},  {2, 2},  {4, 2},  {6, 2},  {8, 2}, // ten shots arm a 9-s pause
        {10, 1}, {12, 1}, {14, 1}, {16, 1}, // singles during it
        {17, 1}, // the shot after it leaves the count odd
        {19, 2}, {21, 2}, {23, 2}, // 11 shots: past the limit arms it again
        {25, 1}, {27, 1}, {29, 1}, {31, 1}, {32, 1}};
    const std::vector<std::pair<float, int>> frames = ShotFrames(bug, 32.5f);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(frames[i].first, expected[i].first, 0.1f) << "within a few frames of the game clock";
        EXPECT_EQ(frames[i].second, expected[i].second);
    }
    // The table adds up to 10 in pairs, 4 singles, 1 closing shot, 6 in pairs, 4 singles and 1
    // closing shot, with one log line for each.
    EXPECT_EQ(Count("Shot"), 26);
}

TEST_F(ShellBugTest, EachShotArcsThroughItsHeightToThePlayer) {
    auto* bug = Bug<TestShellBug>({0.0f, 0.0f});
    engine::GameObject* emitter = Create("Emitter");
    bug->m_System = emitter->AddComponent<engine::ParticleSystem>();
    bug->shotHeight = 6.0f;
    Target(bug, {8.0f, 0.0f});
    Step();
    const std::vector<Shell_Shot*> shots = Shots(bug);
    ASSERT_EQ(shots.size(), 2u);
    const std::vector<Vector3>& arc = shots[0]->GetPositions();
    // Point 24 is the middle of the curve: x is half of 8. For y, both ends are at height 0 and
    // the control point at 6 counts half, which gives 3.
    EXPECT_NEAR(arc[24].x, 4.0f, 1e-4f);
    EXPECT_NEAR(arc[24].y, 3.0f, 1e-4f) << "halfway up to the control point at its shot height";
    EXPECT_EQ(arc.back(), Vector3(8.0f, 0.0f, 0.0f));
    EXPECT_EQ(shots[0]->m_System.Get(), bug->m_System.Get());
    EXPECT_FLOAT_EQ(bug->m_System->main.startLifetime, 20.0f);
    EXPECT_TRUE(bug->m_System->IsPlaying());
}

TEST_F(ShellBugTest, OutOfFiringRangeItWalksAndShootsOnlyToEndAPause) {
    auto* bug = Bug<TestShellBug>();
    bug->enemyMovementSpeed = 2.0f;
    bug->canWalk = false;
    // At 16 the player is inside the look radius of 20 but beyond the firing range of 10. The 2
    // units walked below leave it at 14, still out of range.
    Target(bug, {16.0f, 0.0f});
    Pump().StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bug->transform->GetPosition().x, 0.0f) << "it waits for \"SetWalk\"";
    bug->OnAnimationEvent("SetWalk");
    Pump().StepSeconds(1.0f);
    EXPECT_NEAR(bug->transform->GetPosition().x, 2.0f, 0.05f);
    EXPECT_TRUE(Shots(bug).empty());

    // A pause armed earlier, a shot during it: the pause ends with one more shot.
    bug->enemyMovementSpeed = 0.0f;
    // Sets up a running pause by hand: shooting is off and the cooldown ends half a second from
    // now. Three seconds leave ample time for the closing shot and would show a second one.
    bug->enemyCanShoot = false;
    bug->enemyRangedCooldownTime = engine::Time::time + 0.5f;
    Pump().StepSeconds(3.0f);
    EXPECT_EQ(Shots(bug).size(), 1u);

    bug->EnemyDeath();
    // Recreates the state that produced the closing shot above, so that only death can hold the
    // shot back.
    bug->enemyCanShoot = false;
    const float x = bug->transform->GetPosition().x;
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(Shots(bug).size(), 1u) << "a dead bug neither shoots";
    EXPECT_FLOAT_EQ(bug->transform->GetPosition().x, x) << "nor walks";
}

TEST_F(ShellBugTest, TheBossMovesToTheNextEmitterBeforeEachShotAndArcsHigherWithIt) {
    struct Case {
        int emitters;
        std::vector<int> order;
    };
    // The index moves on before the shot and wraps, so three emitters give 1, 2, 0, 1, while a
    // single emitter always comes back to 0.
    for (const Case& c : {Case{1, {0, 0, 0, 0}}, Case{3, {1, 2, 0, 1}}}) {
        SCOPED_TRACE(c.emitters);
        // Each case needs a fresh world; objects and log lines of the case before would otherwise
        // be counted again.
        TearDown();
        SetUp();
        engine::Random::InitState(7);
        auto* boss = Bug<Shell_Bug_Boss_Script>();
        boss->shotHeight = 2.0f;
        engine::GameObject* container = Create("Weapons");
        std::vector<engine::ParticleSystem*> emitters;
        for (int i = 0; i < c.emitters; ++i) {
            engine::GameObject* child = Create("Emitter");
            child->transform->SetParent(container->transform, false);
            emitters.push_back(child->AddComponent<engine::ParticleSystem>());
        }
        boss->weaponContainer = container;
        Target(boss, {6.0f, 0.0f});
        Pump().StepSeconds(2.1f);
        const std::vector<Shell_Shot*> shots = Shots(boss);
        ASSERT_EQ(shots.size(), c.order.size());
        // One draw may land close to the player, so it is enough that at least one of the four
        // arcs misses.
        bool missed = false;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i);
            const int index = c.order[i];
            EXPECT_EQ(shots[i]->m_System.Get(), emitters[static_cast<std::size_t>(index)]);
            const std::vector<Vector3>& arc = shots[i]->GetPositions();
            const float miss = arc.back().x - 6.0f;
            EXPECT_LE(std::abs(miss), 4.0f);
            missed = missed || std::abs(miss) > 0.01f;
            // Halfway: a quarter of each end's height and half the control point's.
            EXPECT_NEAR(arc[24].y, (2.0f + 2.0f * static_cast<float>(index)) * 0.5f, 1e-4f);
        }
        EXPECT_TRUE(missed) << "the arcs land beside the player";
        EXPECT_EQ(Count("Shot"), 0) << "the boss logs no shot";
    }
}

TEST_F(ShellBugTest, ABossWithoutEmittersDoesNotShootAndSaysSoOnce) {
    auto* boss = Bug<Shell_Bug_Boss_Script>();
    Target(boss, {6.0f, 0.0f});
    // Many frames pass here, so a message logged on each attempt would be counted more than once.
    Pump().StepSeconds(3.0f);
    EXPECT_TRUE(Shots(boss).empty());
    EXPECT_EQ(boss->enemyRangedShotCounter, 0);
    EXPECT_EQ(Count("ShellBug has no shot emitters and does not shoot"), 1);
}

// Nothing in the game switches the shell or the armour on yet; built as they would act.
TEST_F(ShellBugTest, TheShellAndTheArmourComeByChanceWhenSwitchedOn) {
    auto* bug = Bug<TestShellBug>();
    Target(bug, {5.0f, 0.0f});
    Step();
    int shelled = 0;
    int armoured = 0;
    // Each seed gives a repeatable draw, and sixty of them are enough to see both outcomes without
    // fixing the exact odds.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        bug->inShell = false;
        bug->enemyCanShoot = true;
        // ShellUP clears this flag whether or not the draw succeeds, so it has to be set again for
        // each seed.
        bug->canShell = true;
        bug->_shotFired = 1.0f;
        bug->ShellUP();
        EXPECT_FALSE(bug->canShell);
        if (bug->inShell) {
            ++shelled;
            EXPECT_FALSE(bug->enemyCanShoot);
        }
        bug->enemyArmour = 0.0f;
        // Three is the count at which the armour roll happens; the roll sets it back to 0 even
        // when no armour is gained.
        bug->_shotFired = 3.0f;
        bug->ArmourChanceOnHit();
        EXPECT_EQ(bug->_shotFired, 0.0f);
        EXPECT_TRUE(bug->enemyArmour == 0.0f || bug->enemyArmour == 20.0f);
        armoured += bug->enemyArmour > 0.0f ? 1 : 0;
    }
    EXPECT_GT(shelled, 0);
    EXPECT_LT(shelled, 60);
    EXPECT_GT(armoured, 0);
    EXPECT_LT(armoured, 60);

    bug->_shotFired = 2.0f;
    bug->ArmourChanceOnHit();
    EXPECT_EQ(bug->_shotFired, 2.0f) << "only every third shot rolls";

    // In its shell for 5 s: no shots.
    bug->inShell = true;
    // The shots from the first step are still on the bug, so the check compares with this count
    // and not with zero.
    const std::size_t before = Shots(bug).size();
    Pump().StepSeconds(4.9f);
    EXPECT_EQ(Shots(bug).size(), before);
    Pump().StepSeconds(0.3f);
    EXPECT_FALSE(bug->inShell);
}

} // namespace
} // namespace enemytest

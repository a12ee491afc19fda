// The colossus boss: it chases from its first frame, a failed summon roll
// costs the cooldown, five spikes come out where the target stood a step
// earlier, the hex shield takes the hits after the one that crosses its
// point, the shot and strike timers, and a dead colossus stays dead.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossWorld.hpp"
#include "combat/enemies/ColossusEnemyScript.hpp"
#include "combat/enemies/CrystalSpikeScript.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::ColossusEnemyScript;
using Tallowick::Wrenfall::CrystalSpikeScript;
using States = ColossusEnemyScript::States;

// The using declarations make these two members callable from the tests, which start a summon
// without the cooldown or the roll and play clip events without waiting for a clip.
class TestColossus : public ColossusEnemyScript {
public:
    using ColossusEnemyScript::BeginSpikes;
    using ColossusEnemyScript::OnAnimationEvent;
};

// Layer 0 plays "Summon" while the bool of that name is set.
constexpr const char* kSummonController = R"({
  "parameters": [{"name": "Summon", "type": "Bool"}, {"name": "Shooting", "type": "Bool"},
                 {"name": "Melee", "type": "Bool"}, {"name": "Chasing", "type": "Bool"},
                 {"name": "GetHit", "type": "Trigger"}, {"name": "MeleeValue", "type": "Int"},
                 {"name": "HitValue", "type": "Int"}, {"name": "DeathValue", "type": "Int"}],
  "layers": [{"name": "Base Layer", "defaultState": "Walk", "states": [
    {"name": "Walk", "clip": {"length": 1, "loop": true},
     "transitions": [{"to": "Summon", "conditions": [{"parameter": "Summon", "mode": "If"}]}]},
    {"name": "Summon", "clip": {"length": 1, "loop": true},
     "transitions": [{"to": "Walk", "conditions": [{"parameter": "Summon", "mode": "IfNot"}]}]}]}]})";

// The colossus here is built in code, so each test chooses its own target, ranges and spike pool.
// The pieces a test needs beyond that, such as the shield or a hand, are attached before the first
// step.
class ColossusTest : public BossWorld {
protected:
    // A target the test moves by hand, set before the first frame.
    engine::GameObject* Target(Vector2 at) {
        engine::GameObject* go = Create("Target");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        return go;
    }
    TestColossus* Colossus(engine::GameObject* target, bool withSpikes = true) {
        engine::GameObject* go = Create("Colossus");
        go->layer = Layer("Monsters");
        // Without gravity the colossus stays at its height, since these tests put no floor under
        // it.
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        auto* animator = go->AddComponent<engine::Animator>();
        std::string error;
        animator->runtimeAnimatorController =
            engine::AnimatorController::FromJsonText(kSummonController, "Colossus", error);
        auto* colossus = go->AddComponent<TestColossus>();
        colossus->enemyLookRadius = 20.0f;
        // Zero ranges keep it from starting shots and strikes by itself, even with the target on
        // the same spot, so the states come only from the chase, the summon and the events a test
        // sends.
        colossus->enemyFiringRange = 0.0f;
        colossus->enemyMeleeRange = 0.0f;
        // Without the template no spikes can be made, which gives the empty pool that one of the
        // tests needs.
        if (withSpikes) {
            colossus->spikePrefab = Template(
                {{"name", "Spike"},
                 {"components",
                  {{{"type", "Rigidbody2D"}, {"id", "body"}, {"fields", {{"bodyType", "Kinematic"}}}},
                   {{"type", "BoxCollider2D"}, {"id", "box"}, {"fields", {{"isTrigger", true}}}},
                   {{"type", "CrystalSpikeScript"}, {"fields", {{"spikeCollider", "box"}, {"rb", "body"}}}}}}});
        }
        colossus->SetNewTarget(target->transform);
        return colossus;
    }
    // The spikes placed in the level: active and away from the colossus.
    static std::vector<engine::GameObject*> SpikesOut(TestColossus* colossus,
                                                      const std::vector<engine::Ref<engine::GameObject>>& made) {
        // Spikes waiting in the pool are children of the colossus or inactive, so both conditions
        // are needed to count only those that are out.
        std::vector<engine::GameObject*> out;
        for (const auto& spike : made)
            if (spike->IsActiveSelf() && spike->transform->GetParent() != colossus->transform)
                out.push_back(spike.Get());
        return out;
    }
};

TEST_F(ColossusTest, ItChasesFromItsFirstFrameAndABeyondTheLookRadiusNeverSummons) {
    engine::GameObject* target = Target({30.0f, 0.0f});
    TestColossus* colossus = Colossus(target);
    colossus->spikeChance = 100.0f;
    // At 1 unit a second the colossus covers about 6 units in 6 s and is then still some 24 away,
    // well outside the radius of 10, so even a certain roll is never made.
    colossus->enemyLookRadius = 10.0f;
    colossus->enemyMovementSpeed = 1.0f;
    Step();
    EXPECT_EQ(colossus->CurrentState(), States::CHASE) << "far beyond its look radius";
    Pump().StepSeconds(6.0f);
    EXPECT_TRUE(colossus->_canDoSpecial) << "ready, but the target is too far for a check";
    EXPECT_EQ(colossus->CurrentState(), States::CHASE);
    EXPECT_GT(colossus->transform->GetPosition().x, 5.0f) << "it keeps walking toward the target";
}

TEST_F(ColossusTest, AFailedSummonRollCostsTheWholeCooldown) {
    engine::GameObject* target = Target({2.0f, 0.0f});
    TestColossus* colossus = Colossus(target);
    colossus->spikeChance = 0.0f;
    // The cooldown is 5 s, and the two extra steps leave room for the check that follows it.
    Pump().StepSeconds(5.0f);
    Step(2);
    EXPECT_FALSE(colossus->_canDoSpecial) << "checked and failed";
    EXPECT_EQ(colossus->CurrentState(), States::CHASE);
    // The chance is now certain, so if the summon still does not come, only the cooldown can be
    // holding it back. It is due about 5 s after the failed check: 4.8 s is too early, and the 20
    // steps add 0.4 s.
    colossus->spikeChance = 100.0f;
    Pump().StepSeconds(4.8f);
    EXPECT_EQ(colossus->CurrentState(), States::CHASE) << "no check until the cooldown has run again";
    EXPECT_TRUE(Pump().StepUntil([&] { return colossus->CurrentState() == States::SPIKES; }, 20));
}

TEST_F(ColossusTest, FiveSpikesComeOutOneUnitBelowWhereTheTargetStoodAStepEarlier) {
    engine::GameObject* target = Target({0.0f, 0.0f});
    TestColossus* colossus = Colossus(target);
    // The pool is made larger than a summon so that the limit of five cannot come from running out
    // of spikes.
    colossus->spikeAmount = 7;
    colossus->spikeLifeTime = 3.0f;
    Step();
    // The Refs are copied before the summon because a spike leaves _spikes when it comes out, and
    // the test must still find it then.
    const std::vector<engine::Ref<engine::GameObject>> made(colossus->_spikes.begin(), colossus->_spikes.end());
    ASSERT_EQ(made.size(), 7u);
    colossus->BeginSpikes();
    ASSERT_EQ(colossus->CurrentState(), States::SPIKES);

    // The target steps one unit right a quarter second after each spike time.
    std::vector<float> spikeX;
    float elapsed = 0.0f;
    int moves = 0;
    // Spikes come at 1.0, 1.5, 2.0, 2.5 and 3.0 s, and each uses the place noted one stage
    // earlier, at 0, 1.0, 1.5, 2.0 and 2.5 s. The moves fall between those times, so the noted x
    // values are 0, 1, 2, 3 and 4. The last move, to 5, comes after the final note and must not
    // show.
    const std::vector<float> moveAt = {0.25f, 1.25f, 1.75f, 2.25f, 2.75f};
    std::vector<int> outAt;
    while (elapsed < 3.2f) {
        Step();
        elapsed += 0.02f;
        if (moves < static_cast<int>(moveAt.size()) && elapsed >= moveAt[static_cast<std::size_t>(moves)]) {
            ++moves;
            target->transform->SetPosition({static_cast<float>(moves), 0.0f, 0.0f});
        }
        // Entry i is taken after i + 1 steps, so entry 47 belongs to 48 * 0.02 = 0.96 s.
        outAt.push_back(colossus->_spikeCount);
    }
    EXPECT_EQ(colossus->_spikeCount, 5) << "five, whatever the pool holds";
    EXPECT_EQ(outAt[47], 0) << "0.96 s";
    EXPECT_EQ(outAt[51], 1) << "1.04 s";
    EXPECT_EQ(outAt[97], 2) << "1.96 s";
    EXPECT_EQ(outAt[101], 3) << "2.04 s";
    EXPECT_EQ(outAt[151], 5) << "3.04 s";
    EXPECT_EQ(colossus->CurrentState(), States::WAIT);

    std::vector<Vector3> places;
    for (engine::GameObject* spike : SpikesOut(colossus, made)) places.push_back(spike->transform->GetPosition());
    // The list follows the order of the pool, which need not be the order in which the spikes came
    // out, so it is sorted by x before comparing.
    std::sort(places.begin(), places.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
    EXPECT_EQ(places, (std::vector<Vector3>{{0, -1, 0}, {1, -1, 0}, {2, -1, 0}, {3, -1, 0}, {4, -1, 0}}));

    // About 4.2 s have now passed. The first spike came out at 1.0 s and went back at 4.0 s, the
    // second is due at 4.5 s. That leaves four out and 7 - 4 = 3 in the pool.
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(SpikesOut(colossus, made).size(), 4u) << "the first is back in the pool 3 s after it came out";
    EXPECT_EQ(colossus->_spikes.size(), 3u);
}

TEST_F(ColossusTest, ASummonEndsWhenTheClipIsNotInSummonOrThePoolIsEmptyLoggedOnce) {
    engine::GameObject* target = Target({0.0f, 0.0f});
    TestColossus* colossus = Colossus(target, false);
    Step();
    colossus->BeginSpikes();
    Pump().StepSeconds(1.1f);
    EXPECT_EQ(colossus->CurrentState(), States::WAIT);
    EXPECT_EQ(colossus->_spikeCount, 0);
    EXPECT_FALSE(colossus->GetEnemyAnimatorReference()->GetBool("Summon"));
    // The second summon on the same empty pool is there for the log count: it ends the same way
    // but adds no second line.
    colossus->BeginSpikes();
    Pump().StepSeconds(1.1f);
    EXPECT_EQ(colossus->CurrentState(), States::WAIT);
    EXPECT_EQ(Count("Colossus: no spike left in the pool; the summon ends"), 1);

    // A finished summon leaves the colossus in WAIT, and the "Idle" event is what sends it back to
    // the chase.
    colossus->OnAnimationEvent("Idle");
    EXPECT_EQ(colossus->CurrentState(), States::CHASE);
    colossus->BeginSpikes();
    colossus->GetEnemyAnimatorReference()->SetBool("Summon", false);
    Pump().StepSeconds(1.1f);
    EXPECT_EQ(colossus->CurrentState(), States::WAIT) << "the clip left Summon";
}

TEST_F(ColossusTest, TheHitThatCrossesTheShieldPointLandsAndTheShieldTakesWhatFollows) {
    struct Hit {
        float amount;
        float healthAfter;
        float shieldAfter;
        bool shieldShown;
    };
    // The target is 40 units away, beyond the look radius of 20, so no summon can mix with the
    // states checked here.
    engine::GameObject* target = Target({40.0f, 0.0f});
    TestColossus* colossus = Colossus(target);
    colossus->enemyMaximumHealth = colossus->enemyCurrentHealth = 2000.0f;
    engine::GameObject* shield = Create("HexShield");
    shield->SetActive(false);
    colossus->hexShield = shield;
    Step();
    // The point lies at 1500 health and the shield holds 700. The second hit takes 1550 to 950 and
    // the shield from hidden to shown. The third leaves 700 - 1000 = -300, and the 300 left over
    // are not passed on to the health.
    const std::vector<Hit> hits = {
        {450.0f, 1550.0f, 700.0f, false}, // 50 short of the point
        {600.0f, 950.0f, 700.0f, true}, // crosses it: lands in full, then the shield rises
        {1000.0f, 950.0f, -300.0f, false}, // a fresh shield swallows all of it and breaks
        {50.0f, 900.0f, -300.0f, false}, // a broken shield stays down
    };
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "hit " << i);
        colossus->TakeDamage(hits[i].amount, nullptr);
        EXPECT_FLOAT_EQ(colossus->enemyCurrentHealth, hits[i].healthAfter);
        EXPECT_FLOAT_EQ(colossus->shieldHealthAmount, hits[i].shieldAfter);
        EXPECT_EQ(shield->IsActiveSelf(), hits[i].shieldShown);
        if (i == 1) {
            EXPECT_EQ(colossus->CurrentState(), States::WAIT) << "raising the shield stops what it did";
        }
    }
    // The flag stays set after the shield has broken, so it means that the shield has been raised
    // once, not that it is up now. Do not read it as a sign of protection.
    EXPECT_TRUE(colossus->_hexShieldActive);
}

TEST_F(ColossusTest, AKillingBlowRaisesNoShieldAndNothingBringsItBackFromDeath) {
    engine::GameObject* target = Target({0.0f, 0.0f});
    TestColossus* colossus = Colossus(target);
    // A health of 300 is far below the shield point, so a hit that did not kill would be expected
    // to raise the shield; the 600 kills and must not.
    colossus->enemyCurrentHealth = 300.0f;
    engine::GameObject* shield = Create("HexShield");
    shield->SetActive(false);
    colossus->hexShield = shield;
    Step();
    // The summon is started first so that one of its timed steps, due after 1 s, falls between the
    // death and the removal.
    colossus->BeginSpikes();
    const engine::Ref<engine::GameObject> object(colossus->gameObject);

    colossus->TakeDamage(600.0f, nullptr);
    EXPECT_EQ(colossus->CurrentState(), States::DEATH);
    EXPECT_FALSE(colossus->_hexShieldActive);
    EXPECT_FALSE(shield->IsActiveSelf());
    // These events would otherwise end a summon, a wait, a shot or a strike and set a new state,
    // and a clip may still send them after the death.
    for (const char* event : {"SummonEnd", "Idle", "EndShoot", "RightHit"}) colossus->OnAnimationEvent(event);
    EXPECT_EQ(colossus->CurrentState(), States::DEATH);
    colossus->TakeDamage(10.0f, nullptr);
    EXPECT_EQ(Count("Enemy Died"), 1);
    // 1.1 s lies after the summon's step at 1 s and before the removal at 1.2 s, which is the only
    // stretch where a wrong state could be seen.
    Pump().StepSeconds(1.1f);
    ASSERT_TRUE(object);
    EXPECT_EQ(colossus->CurrentState(), States::DEATH) << "the summon's next step leaves it dead";
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "removed 1.2 s after its death";
}

TEST_F(ColossusTest, AfterTheShotLimitTheNextShotWaitsTheReload) {
    engine::GameObject* target = Target({40.0f, 0.0f});
    TestColossus* colossus = Colossus(target);
    colossus->enemyRangedShotLimit = 2.0f;
    colossus->enemyFireRate = 0.5f;
    colossus->enemyCDAdjuster = 3.0f;
    Step();
    // Plays one whole shot: the flag is cleared as if the shot had begun, "Shoot" counts it, and
    // "EndShoot" starts the timer that sets the flag again.
    auto shot = [&] {
        colossus->enemyCanShoot = false;
        colossus->OnAnimationEvent("Shoot");
        colossus->OnAnimationEvent("EndShoot");
    };
    shot();
    EXPECT_EQ(colossus->CurrentState(), States::CHASE);
    Pump().StepSeconds(0.52f);
    EXPECT_TRUE(colossus->enemyCanShoot) << "the fire rate";
    // The second shot reaches the limit of 2, so the wait is the 3 s of enemyCDAdjuster and not
    // the 0.5 s fire rate. The counter stays at 2 until that wait ends and then drops to 0
    // together with the return of the shot.
    shot();
    Pump().StepSeconds(2.9f);
    EXPECT_FALSE(colossus->enemyCanShoot);
    EXPECT_EQ(colossus->enemyRangedShotCounter, 2);
    Pump().StepSeconds(0.15f);
    EXPECT_TRUE(colossus->enemyCanShoot);
    EXPECT_EQ(colossus->enemyRangedShotCounter, 0);
}

TEST_F(ColossusTest, AHandStrikePushesThenHurtsAndRearmsAfterTheStrikeRate) {
    // This player records each push instead of moving, so it stays under the hand and the force
    // can be read back exactly.
    PushedPlayer* player = PushedPlayerAt({1.0f, 0.0f});
    TestColossus* colossus = Colossus(player->gameObject);
    engine::GameObject* hand = Create("RightHand");
    hand->transform->SetPosition({1.0f, 0.0f, 0.0f});
    colossus->rightHand = hand->transform;
    colossus->meleeKnockback = 800.0f;
    colossus->enemyMeleeAttackRate = 1.0f;
    Step();
    // Clearing the flag stands for a strike that has begun; the event of the hit then starts the 1
    // s timer, checked at 0.9 s and at 1.05 s.
    colossus->enemyCanStrike = false;
    colossus->OnAnimationEvent("RightHit");
    colossus->OnAnimationEvent("LeftHit");
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 90.0f) << "only the right hand reached";
    ASSERT_EQ(player->pushes.size(), 1u);
    EXPECT_FLOAT_EQ(player->pushes[0].force, 800.0f);
    EXPECT_EQ(colossus->CurrentState(), States::CHASE);
    Pump().StepSeconds(0.9f);
    EXPECT_FALSE(colossus->enemyCanStrike);
    Pump().StepSeconds(0.15f);
    EXPECT_TRUE(colossus->enemyCanStrike);
}

TEST_F(ColossusTest, ASpikeHitsThePlayerOnceAndStaysSolidOnAnythingElse) {
    PlayerController* player = Player({0.0f, 0.0f});
    // The health is raised above the spike's damage of 150 so that the player survives the hit and
    // the remaining 50 can be checked.
    player->health = 200.0f;
    engine::GameObject* go = Create("Spike");
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    auto* spike = go->AddComponent<CrystalSpikeScript>();
    spike->rb = body;
    spike->spikeCollider = box;
    spike->Init(150.0f, 5.0f, 0.3f);
    Step();
    const float runSpeed = player->GetSetRunSpeed();
    // The collision hook is called through the base type, with collisions made by hand, so no
    // physics contact is needed to reach it.
    engine::Component& hooks = *spike;

    // Spawning turns the waiting trigger into a solid, falling body. Only a hit on the player
    // turns it back, with no gravity, and as a trigger it no longer collides, which is what limits
    // it to a single hit.
    spike->Spawn();
    EXPECT_FLOAT_EQ(body->gravityScale, 10.0f);
    EXPECT_FALSE(box->isTrigger);
    engine::Collision2D ground = Touch(Wall({0.0f, -3.0f}));
    hooks.OnCollisionEnter2D(ground);
    EXPECT_FALSE(box->isTrigger) << "landing elsewhere leaves it solid";
    engine::Collision2D touch = Touch(player->gameObject);
    hooks.OnCollisionEnter2D(touch);
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 50.0f);
    // The last value given to Init, 0.3, is the share of the run speed taken away, so 0.7 of it
    // remains.
    EXPECT_FLOAT_EQ(player->GetSetRunSpeed(), runSpeed * 0.7f);
    EXPECT_FLOAT_EQ(body->gravityScale, 0.0f);
    EXPECT_TRUE(box->isTrigger);
}

} // namespace
} // namespace enemytest

// The dragon boss: its attack priority (throw, fire, melee) and that it
// never breathes fire inside its melee range, the attack-name parsing of
// its clips, the stack of animation bools, IdleReset, the armour gate on
// status effects, its hits, path following around a block, the grab, throw
// and dash, and a dead dragon that stays dead until its death clip ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BossWorld.hpp"
#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/DragonEnemyScript.hpp"
#include "combat/enemies/DragonPathFinder.hpp"
#include "combat/enemies/DragonThrower.hpp"
#include "combat/enemies/PathSeeker.hpp"
#include "core/input/InputManager.hpp"
#include "engine/Quaternion.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::DragonEnemyScript;
using Tallowick::Wrenfall::DragonPathFinder;
using Tallowick::Wrenfall::DragonThrower;
using Tallowick::Wrenfall::PathSeeker;
using States = DragonEnemyScript::States;
using Attack = DragonEnemyScript::AttackStates;

// Draws report their outcome count as a tenth, so a chance tells which draw made it.
class TestDragon : public DragonEnemyScript {
public:
    using DragonEnemyScript::AnimationChanceFor;
    using DragonEnemyScript::EmptyAnimationStack;
    using DragonEnemyScript::OnAnimationEvent;
    using DragonEnemyScript::SetAnimation;
    using DragonEnemyScript::SetFreezeLength;
    bool fixedDraws = true;

protected:
    // Replaces the draw itself, so the value that reaches the animator is known in advance: 4
    // outcomes give 0.4 and 2 give 0.2. With fixedDraws false the base class draws as usual.
    float GetAnimationChance(int numberOfOutcomes) override {
        return fixedDraws ? static_cast<float>(numberOfOutcomes) / 10.0f
                          : DragonEnemyScript::GetAnimationChance(numberOfOutcomes);
    }
};

// Opens the trigger handler to the tests, so a dash contact can be handed over without waiting for
// the physics to produce one.
class TestThrower : public DragonThrower {
public:
    using DragonThrower::OnTriggerEnter2D;
};

// Remembers the health it had at each push.
class OrderedPlayer : public PlayerController {
public:
    std::vector<float> healthAtPush;
    std::vector<float> forces;
    // Records the push and does not pass it on to the base class, so the player stays where it was
    // put. The health noted here shows whether damage came before or after the push.
    void ApplyKnockback(Vector2 direction, float force) override {
        (void)direction;
        healthAtPush.push_back(health);
        forces.push_back(force);
    }
};

// One looping state with no transitions and no clip events. The parameters exist for the script to
// write and the tests to read, while every event the dragon gets from its clips in play has to be
// sent by hand here.
constexpr const char* kController = R"({
  "parameters": [{"name": "Flying", "type": "Bool"}, {"name": "Fire", "type": "Bool"},
                 {"name": "Meleeing", "type": "Bool"}, {"name": "Throwing", "type": "Bool"},
                 {"name": "MeleeChance", "type": "Float"}, {"name": "DeathChance", "type": "Float"},
                 {"name": "Spawning", "type": "Trigger"}, {"name": "Turning", "type": "Trigger"},
                 {"name": "Die", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Fly", "states": [
    {"name": "Fly", "clip": {"length": 1, "loop": true}}]}]})";

// Facing is the direction of the forward axis, so these turn local z toward plus or minus x. Tests
// read it back as a forward x close to 1 or -1.
const engine::Quaternion kFacingRight = engine::Quaternion::LookRotation(Vector3::right);
const engine::Quaternion kFacingLeft = engine::Quaternion::LookRotation(Vector3::left);

class DragonTest : public BossWorld {
protected:
    // A bare transform without a player component, enough for everything that depends on distance
    // and direction alone.
    engine::GameObject* Target(Vector2 at) {
        engine::GameObject* go = Create("Target");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        return go;
    }
    // A dragon of radius 1 with its path follower, thrower and event relay, started and
    // then put at `at` facing right, free in NONE.
    TestDragon* Dragon(engine::GameObject* target, Vector2 at = {0.0f, 5.0f}) {
        engine::GameObject* go = Create("Dragon");
        go->layer = Layer("Monsters");
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->gravityScale = 0.0f;
        body->drag = 4.0f;
        go->AddComponent<engine::CircleCollider2D>()->radius = 1.0f;
        std::string error;
        // The JSON is parsed from memory, so these tests need no animator asset for the dragon.
        go->AddComponent<engine::Animator>()->runtimeAnimatorController =
            engine::AnimatorController::FromJsonText(kController, "Dragon", error);
        relay = go->AddComponent<Tallowick::Wrenfall::AnimationEventTriggering>();
        go->AddComponent<PathSeeker>();
        go->AddComponent<DragonPathFinder>();
        engine::GameObject* hand = Create("Hand");
        hand->transform->SetParent(go->transform);
        // Two units along the forward axis: with the dragon at (0, 5) facing right, the hand is at
        // (2, 5). With the hand radius of 0.5 below, an enemy must be near that point to be
        // grabbed.
        hand->transform->SetLocalPosition({0.0f, 0.0f, 2.0f});
        thrower = go->AddComponent<TestThrower>();
        thrower->_throwerHandTrans = hand->transform;
        thrower->_handRadius = 0.5f;
        thrower->_throwableMonsterLayers = engine::LayerMask::GetMask("Monsters");
        auto* dragon = go->AddComponent<TestDragon>();
        dragon->enemyFiringRange = 10.0f;
        // The target is in place before the first step. A null one leaves the dragon without
        // anything to chase.
        dragon->SetNewTarget(target ? target->transform : nullptr);
        // The first step runs the script's start-up, which may place and turn the dragon by
        // itself, so the pose a test asks for is applied afterwards.
        Step();
        go->transform->SetPositionAndRotation({at.x, at.y, 0.0f}, kFacingRight);
        // Ends the arrival: this event takes the dragon from SPAWN to NONE, from which the next
        // step picks an attack or a chase.
        dragon->OnAnimationEvent("FlyingBegin");
        return dragon;
    }
    // A small enemy on the base, of the tier given.
    TestEnemy* Small(Vector2 at, int tier) {
        TestEnemy* enemy = Enemy(at, "Small");
        enemy->enemyTier = tier;
        return enemy;
    }
    static bool Bool(TestDragon* dragon, const char* name) {
        return dragon->GetEnemyAnimatorReference()->GetBool(name);
    }
    static float MeleeChance(TestDragon* dragon) {
        return dragon->GetEnemyAnimatorReference()->GetFloat("MeleeChance");
    }
    // Counts log lines by their beginning, for messages that go on with changing values. rfind
    // with position 0 can match only at the start of the line.
    int StartsWith(const std::string& text) {
        int n = 0;
        for (const std::string& line : Log().Texts()) n += line.rfind(text, 0) == 0 ? 1 : 0;
        return n;
    }

    // Both point into the dragon built last and are overwritten by each call of Dragon, so a test
    // that loops must not use them after destroying that dragon.
    Tallowick::Wrenfall::AnimationEventTriggering* relay = nullptr;
    TestThrower* thrower = nullptr;
};

// Each row sets up one situation and checks which attack a free dragon picks in a single step.
// Together the rows show that a throw needs the armour gone and a living enemy of a fitting tier
// in front and near enough, that melee comes next, and that fire needs more than melee distance
// and shots left.
TEST_F(DragonTest, ThrowThenFireThenMeleeAndNoBreathInsideMeleeRange) {
    struct Case {
        const char* name;
        float armour;
        int smallTier; // 0: no small enemy
        float smallX; // from the dragon's centre
        bool smallDead;
        // Measured from the edge of the dragon's collider, whose radius is 1. A gap of 3 puts the
        // target at x 4 and is still melee, while a gap of 6 puts it at x 7 and leaves room for
        // fire.
        float gap;
        int shots;
        States expected;
    };
    const std::vector<Case> cases = {
        {"throw beats melee", 0, 2, 2.0f, false, 2.0f, 0, States::THROW},
        {"throw beats fire", 0, 1, 2.5f, false, 6.0f, 0, States::THROW},
        {"armour left: fire", 10, 3, 2.0f, false, 6.0f, 0, States::FIRE},
        {"armour left, in reach: melee", 10, 3, 2.0f, false, 2.0f, 0, States::MELEE},
        {"exactly at melee range: melee, no breath", 10, 0, 0, false, 3.0f, 0, States::MELEE},
        {"small enemy behind: fire", 0, 2, -2.0f, false, 6.0f, 0, States::FIRE},
        {"tier 4 is not thrown", 0, 4, 2.0f, false, 6.0f, 0, States::FIRE},
        {"a dead enemy is not thrown", 0, 2, 2.0f, true, 6.0f, 0, States::FIRE},
        {"out of the detect radius", 0, 2, 3.5f, false, 6.0f, 0, States::FIRE},
        {"shots used up: chase", 10, 0, 0, false, 6.0f, 10, States::CHASE},
        {"beyond the firing range: chase", 10, 0, 0, false, 12.0f, 0, States::CHASE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* target = Target({0.0f, 5.0f});
        TestDragon* dragon = Dragon(target);
        // Armour, shots, target and small enemy are all set after Dragon has left it in NONE and
        // before the next step, because that step makes the choice.
        dragon->enemyArmour = c.armour;
        dragon->enemyRangedShotCounter = c.shots;
        target->transform->SetPosition({1.0f + c.gap, 5.0f, 0.0f});
        if (c.smallTier > 0) {
            TestEnemy* small = Small({c.smallX, 5.0f}, c.smallTier);
            if (c.smallDead) small->EnemyDeath();
        }
        Step();
        EXPECT_EQ(dragon->CurrentState(), c.expected);
        EXPECT_EQ(dragon->enemyCanShoot, c.expected == States::CHASE) << "busy once an attack starts";
        // Exactly one bool is expected on the stack, the one that belongs to the chosen state, so
        // nothing is left over from the flight before it.
        const std::vector<std::string> stack = c.expected == States::THROW   ? std::vector<std::string>{"Throwing"}
                                               : c.expected == States::FIRE  ? std::vector<std::string>{"Fire"}
                                               : c.expected == States::MELEE ? std::vector<std::string>{"Meleeing"}
                                                                             : std::vector<std::string>{"Flying"};
        EXPECT_EQ(dragon->_animationNames, stack);
        if (c.expected == States::MELEE) EXPECT_FLOAT_EQ(MeleeChance(dragon), 0.4f) << "drawn over 4 outcomes";
        // The small enemy is looked up by name because its pointer is out of scope, and the lookup
        // gives null in rows without one. The step that follows lets the destruction finish before
        // the next row builds its own dragon.
        for (engine::GameObject* go : {engine::GameObject::Find("Small"), dragon->gameObject, target})
            if (go) engine::Object::Destroy(go);
        Step();
    }
    EXPECT_GT(StartsWith("xDir: "), 0) << "the facing test is logged";
}

// The target at x 7 leaves a gap of 6, outside melee and inside the firing range of 10, so a freed
// dragon chooses fire again on each step until its ten shots are spent.
TEST_F(DragonTest, ItBreathesFireTenTimesThenRestsTenSecondsAndEachBreathEndFreesIt) {
    engine::GameObject* target = Target({7.0f, 5.0f});
    TestDragon* dragon = Dragon(target);
    engine::GameObject* breath = Create("Breath");
    breath->transform->SetParent(dragon->transform);
    // With the breath at the dragon's centre, level with the target, correct aim is straight along
    // x and a forward x near 1 is enough to prove it.
    breath->transform->SetLocalPosition(Vector3::zero);
    dragon->enemyParticleSystemReference = breath->AddComponent<engine::ParticleSystem>();
    for (int shot = 1; shot <= 10; ++shot) {
        SCOPED_TRACE(shot);
        Step();
        ASSERT_EQ(dragon->CurrentState(), States::FIRE);
        // One breath is three events: FireStart aims and plays the particles, FireEnd stops them,
        // and BreathFireOver clears the bool stack and returns the dragon to NONE. Without the
        // last one it would stay busy and the next step could not start another shot.
        dragon->OnAnimationEvent("FireStart");
        EXPECT_TRUE(dragon->enemyParticleSystemReference->IsPlaying());
        EXPECT_GT(breath->transform->GetForward().x, 0.99f) << "aimed at the target";
        dragon->OnAnimationEvent("FireEnd");
        EXPECT_FALSE(dragon->enemyParticleSystemReference->IsPlaying());
        dragon->OnAnimationEvent("BreathFireOver");
        EXPECT_EQ(dragon->CurrentState(), States::NONE);
        EXPECT_TRUE(dragon->enemyCanShoot);
        EXPECT_TRUE(dragon->_animationNames.empty());
    }
    EXPECT_EQ(dragon->enemyRangedShotCounter, 10);
    Step();
    EXPECT_EQ(dragon->CurrentState(), States::CHASE) << "no breath while it reloads";
    // The two waits bracket the ten-second rest: after 9.9 seconds the counter still stands at 10,
    // and after 10.1 it is back to 0 with the cooldown time cleared.
    Pump().StepSeconds(9.9f);
    EXPECT_EQ(dragon->enemyRangedShotCounter, 10);
    Pump().StepSeconds(0.2f);
    EXPECT_EQ(dragon->enemyRangedShotCounter, 0);
    EXPECT_EQ(dragon->enemyRangedCooldownTime, 0.0f);
}

// Built by hand without path follower, thrower or relay, so the arrival is also shown to work when
// those components are absent.
TEST_F(DragonTest, ItsArrivalEndsWithTheTeleportHiddenAndFlyingOnlyFromSpawn) {
    engine::GameObject* go = Create("Dragon");
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    go->AddComponent<engine::CircleCollider2D>()->radius = 1.0f;
    std::string error;
    go->AddComponent<engine::Animator>()->runtimeAnimatorController =
        engine::AnimatorController::FromJsonText(kController, "Dragon", error);
    auto* dragon = go->AddComponent<TestDragon>();
    engine::GameObject* teleport = Create("Teleport");
    teleport->AddComponent<engine::Animator>();
    // Set before the first step, because the script takes the effect's animator from this object
    // when it starts.
    dragon->teleportEffect = teleport;
    Step();
    EXPECT_EQ(dragon->teleportAnimator.Get(), teleport->GetComponent<engine::Animator>());
    ASSERT_EQ(dragon->CurrentState(), States::SPAWN);
    EXPECT_EQ(Count("OnAnimationEvent input yielded an undeclared outcome! Check your spelling."), 0);
    // SpawnEnd hides the teleport and sets the Flying bool but leaves the state alone. The state
    // moves to NONE only with FlyingBegin.
    dragon->OnAnimationEvent("SpawnEnd");
    EXPECT_FALSE(teleport->IsActiveSelf());
    EXPECT_TRUE(Bool(dragon, "Flying"));
    dragon->OnAnimationEvent("FlyingBegin");
    EXPECT_EQ(dragon->CurrentState(), States::NONE);
    Step();
    ASSERT_EQ(dragon->CurrentState(), States::CHASE) << "no target, nothing to attack";
    // The same event again, now from CHASE, must do nothing. Otherwise a flying clip that repeats
    // would cut a chase short.
    dragon->OnAnimationEvent("FlyingBegin");
    EXPECT_EQ(dragon->CurrentState(), States::CHASE);
    EXPECT_EQ(dragon->transform->GetPosition(), Vector3::zero) << "without a target it stays where it was placed";
}

// A name ending in Start is turned into an attack state, and one that matches no attack gives NONE
// and an error line. Other names leave the attack as it is. Both kinds raise the tier count by
// one.
TEST_F(DragonTest, AttackStartNamesSetTheAttackAndEveryOtherEventAdvancesTheSequence) {
    struct Case {
        const char* event;
        Attack expected;
        // The expected values run 0.4, 0.4, 0.3, 0.2 and then 0 from the fifth event on, so fewer
        // follow-ups remain as the sequence gets longer.
        float chance; // the next "MeleeChance": a tenth of the outcome count drawn
    };
    // Each row follows the one above it in the same sequence.
    const std::vector<Case> cases = {
        {"FaceClawSlashStart", Attack::FACE_CLAW_SLASH, 0.4f},
        {"GrabEnemy", Attack::FACE_CLAW_SLASH, 0.4f},
        {"SlashClawStart", Attack::SLASH_CLAW, 0.3f},
        {"SlashClawsStart", Attack::SLASH_CLAWS, 0.2f},
        {"QuickShoulderNudgeStart", Attack::QUICK_SHOULDER_NUDGE, 0.0f},
        {"SideToSideSlashStart", Attack::SIDE_TO_SIDE_SLASH, 0.0f},
        {"StartTailSwooshStart", Attack::TAIL_SWOOSH, 0.0f},
        {"swoopFireStart", Attack::SWOOP_FIRE, 0.0f},
        {"ClawFaceStart", Attack::NONE, 0.0f},
        {"FingerJab", Attack::NONE, 0.0f},
    };
    // The target is far outside every attack range and the loop takes no steps, so the events are
    // the only thing that changes the dragon.
    TestDragon* dragon = Dragon(Target({20.0f, 5.0f}));
    int tier = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        dragon->OnAnimationEvent(c.event);
        EXPECT_EQ(dragon->CurrentAttackState(), c.expected);
        EXPECT_EQ(dragon->_animationTierCount, ++tier);
        EXPECT_FLOAT_EQ(MeleeChance(dragon), c.chance);
    }
    // The state line is logged when an attack is set. GrabEnemy, which follows with the attack
    // unchanged, must not add a second one.
    EXPECT_EQ(Count("The State Is: FACE_CLAW_SLASH"), 1);
    EXPECT_EQ(Count("The State Is: SIDE_TO_SIDE_SLASH"), 1);
    EXPECT_EQ(Count("ERROR: The string passed through: ClawFaceStart could not successfully be converted into an "
                    "attack state on the Dragon. So state was set to NONE!"),
              1);
}

TEST_F(DragonTest, TheBoolStackClearsFromTheTopAndAMeleeSequenceKeepsOnlyMeleeingInReach) {
    engine::GameObject* target = Target({3.0f, 5.0f});
    TestDragon* dragon = Dragon(target);
    Step();
    ASSERT_EQ(dragon->CurrentState(), States::MELEE);
    // Puts two more names above Meleeing. The sequence end has to clear them from the top down and
    // stop at the bottom one, because the target at 3 units is still in reach.
    dragon->SetAnimation("Fire", true);
    dragon->SetAnimation("Throwing", true);
    dragon->OnAnimationEvent("FaceClawSlashStart");
    dragon->OnAnimationEvent("MeleeAttackEnd");
    EXPECT_EQ(dragon->_animationNames, std::vector<std::string>{"Meleeing"}) << "the target is within reach";
    EXPECT_TRUE(Bool(dragon, "Meleeing"));
    EXPECT_FALSE(Bool(dragon, "Fire"));
    EXPECT_FALSE(Bool(dragon, "Throwing"));
    EXPECT_EQ(dragon->CurrentState(), States::MELEE);
    EXPECT_EQ(dragon->_animationTierCount, 1);

    // Reach is judged here from the dragon's centre, so 3.2 is too far. Starting a melee is more
    // generous: a gap of 3 from the collider's edge, 4 from the centre, still counts. Out of
    // reach, the end event also clears Meleeing, the attack and the tier count, and frees the
    // dragon.
    target->transform->SetPosition({3.2f, 5.0f, 0.0f});
    dragon->OnAnimationEvent("MeleeAttackEnd");
    EXPECT_EQ(dragon->CurrentState(), States::NONE) << "3.2 from its centre is out of reach";
    EXPECT_TRUE(dragon->_animationNames.empty());
    EXPECT_FALSE(Bool(dragon, "Meleeing"));
    EXPECT_EQ(dragon->CurrentAttackState(), Attack::NONE);
    EXPECT_EQ(dragon->_animationTierCount, 0);
    EXPECT_TRUE(dragon->enemyCanShoot);
}

TEST_F(DragonTest, IdleEndsASequenceOnlyOnceAnAttackHasStartedOrAfterATurn) {
    engine::GameObject* target = Target({3.0f, 5.0f});
    TestDragon* dragon = Dragon(target);
    Step();
    ASSERT_EQ(dragon->CurrentState(), States::MELEE);
    // An Idle that arrives between choosing melee and the first attack's start must not end the
    // sequence, or the dragon would drop the melee before striking.
    dragon->OnAnimationEvent("Idle");
    EXPECT_EQ(dragon->CurrentState(), States::MELEE) << "no attack started yet";
    EXPECT_EQ(dragon->_animationNames, std::vector<std::string>{"Meleeing"});
    dragon->OnAnimationEvent("FingerJabStart");
    dragon->OnAnimationEvent("Idle");
    EXPECT_EQ(dragon->CurrentState(), States::NONE);

    // The player passes behind: it turns, shifting half a unit toward its back.
    target->transform->SetPosition({-6.0f, 5.0f, 0.0f});
    // Turning is a trigger and not a bool, so during the turn the animation stack is empty.
    Step(2);
    ASSERT_EQ(dragon->CurrentState(), States::TURN);
    EXPECT_TRUE(dragon->_animationNames.empty());
    // The turn needs its own way out: no attack has started, so the rule that held for Idle above
    // would leave the dragon stuck in TURN. From x 0 facing right, half a unit toward its back
    // gives -0.5, and afterwards it faces left.
    dragon->OnAnimationEvent("TurnEnd");
    EXPECT_EQ(dragon->CurrentState(), States::NONE) << "a turn ends in NONE with no attack started";
    EXPECT_NEAR(dragon->transform->GetPosition().x, -0.5f, 1e-4f);
    EXPECT_LT(dragon->transform->GetForward().x, -0.99f);
}

// The same calls are made twice, first with armour and then without. The second half proves that
// it was the armour that stopped them and not arguments that would have had no effect anyway.
TEST_F(DragonTest, WhileArmourLastsBurnFreezeAndRadiationDoNothingAtAll) {
    TestDragon* dragon = Dragon(Target({20.0f, 5.0f}));
    dragon->enemyArmour = 50.0f;
    // Burn has two overloads, with and without a damage per pass, and both must be stopped by the
    // armour.
    dragon->StartBurn(2.0f, 10.0f, 4.0f);
    dragon->StartBurn(2.0f, 10.0f);
    dragon->SetFreezeLength(5.0f);
    dragon->StartCoroutine(dragon->TakeRadiationDamage(10.0f, 3.0f));
    // Three seconds is longer than the burn's pass time of 2 and as long as the radiation lasts,
    // so an effect that got through would have shown in armour or health by now.
    Pump().StepSeconds(3.0f);
    EXPECT_FALSE(dragon->onFire);
    EXPECT_EQ(dragon->burnPassTime, 0.0f);
    EXPECT_EQ(dragon->FrozenTimer(), 0.0f);
    EXPECT_EQ(dragon->enemyArmour, 50.0f);
    EXPECT_EQ(dragon->enemyCurrentHealth, 100.0f);
    EXPECT_TRUE(dragon->_canThrowEnemy) << "nor does the gate open the throw";

    dragon->enemyArmour = 0.0f;
    dragon->StartBurn(2.0f, 10.0f, 4.0f);
    EXPECT_TRUE(dragon->onFire);
    EXPECT_EQ(dragon->burnPassTime, 2.0f);
    EXPECT_EQ(dragon->burnPassDamage, 4.0f);
    dragon->SetFreezeLength(5.0f);
    EXPECT_EQ(dragon->FrozenTimer(), 5.0f);
    // Read just before the radiation starts, since a single step must already lower it.
    const float before = dragon->enemyCurrentHealth;
    dragon->StartCoroutine(dragon->TakeRadiationDamage(10.0f, 3.0f));
    Step();
    EXPECT_LT(dragon->enemyCurrentHealth, before);
}

// Each event strikes around its own point, pushes the player once and then takes 10 health. The
// push must come first: the player records a health of 100 at the push and has 90 afterwards.
TEST_F(DragonTest, EachHitPushesBeforeItHurtsAtItsOwnPoint) {
    struct Case {
        const char* event;
        Vector2 playerAt;
        float force;
    };
    // The two-handed hits strike midway between the hands: with the left hand at x 0 and the right
    // at x 20, that is x 10. The tail uses its own force, set to 700 here to tell it from the 1000
    // of the others.
    const std::vector<Case> cases = {
        {"LeftSwing", {0.0f, 20.0f}, 1000.0f},          {"RightSwing", {20.0f, 20.0f}, 1000.0f},
        {"LeftShoulderNudge", {40.0f, 20.0f}, 1000.0f}, {"DoubleSwing", {10.0f, 20.0f}, 1000.0f},
        {"HitSlamHands", {10.0f, 20.0f}, 1000.0f},      {"TailHit", {60.0f, 20.0f}, 700.0f},
    };
    TestDragon* dragon = Dragon(Target({80.0f, 5.0f}));
    dragon->tailForce = 700.0f;
    // Pairs each of the dragon's reference fields with an x position, so the loop below can fill
    // the fields through the pointers. The points lie 20 apart, which keeps a player at one of
    // them out of reach of the rest.
    const std::vector<std::pair<engine::Ref<engine::Transform>*, float>> points = {{&dragon->leftHand, 0.0f},
                                                                                   {&dragon->rightHand, 20.0f},
                                                                                   {&dragon->leftShoulder, 40.0f},
                                                                                   {&dragon->tailImpactPoint, 60.0f}};
    for (const auto& [point, x] : points) {
        // These objects are not children of the dragon, so its movement during the steps between
        // cases does not shift them.
        engine::GameObject* go = Create("HitPoint");
        go->transform->SetPosition({x, 20.0f, 0.0f});
        *point = go->transform;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        engine::GameObject* go = Create("Player2D");
        go->transform->SetPosition({c.playerAt.x, c.playerAt.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 2.0f);
        // A new player for each case starts with full health and empty records, and the old one is
        // destroyed so that the next hit cannot find it.
        auto* player = go->AddComponent<OrderedPlayer>();
        player->health = 100.0f;
        dragon->OnAnimationEvent(c.event);
        EXPECT_EQ(player->healthAtPush, std::vector<float>{100.0f});
        EXPECT_EQ(player->forces, std::vector<float>{c.force});
        EXPECT_EQ(player->health, 90.0f);
        engine::Object::Destroy(go);
        Step();
    }
    EXPECT_EQ(Count("HitPlayer"), 6);
}

TEST_F(DragonTest, ADeadDragonStaysDeadUntilItsDeathClipEnds) {
    engine::GameObject* target = Target({3.0f, 5.0f});
    TestDragon* dragon = Dragon(target);
    Step();
    ASSERT_EQ(dragon->CurrentState(), States::MELEE);
    // Far more than its 100 health, so one hit kills. Death also empties the bool stack, and the
    // chance of 0.4 shows that the death clip is drawn from 4 outcomes.
    dragon->TakeDamage(1000.0f, nullptr);
    ASSERT_EQ(dragon->CurrentState(), States::DEATH);
    EXPECT_TRUE(dragon->_animationNames.empty());
    EXPECT_FLOAT_EQ(dragon->GetEnemyAnimatorReference()->GetFloat("DeathChance"), 0.4f);
    // On a living dragon several of these end an attack or a turn and set NONE. Clips that were
    // still running can send them after death, and one that got through would bring the dragon
    // back to life.
    for (const char* event : {"BreathFireOver", "MeleeAttackEnd", "Idle", "TurnEnd", "TurnBegin", "SpawnBegin"})
        dragon->OnAnimationEvent(event);
    dragon->EndThrow();
    EXPECT_EQ(dragon->CurrentState(), States::DEATH) << "a late end sets no state";
    // The recorded damage stays at 1000 rather than rising by 10, which shows that the hit was
    // dropped before it was counted.
    dragon->TakeDamage(10.0f, nullptr);
    EXPECT_EQ(dragon->dpsAmount, 1000.0f) << "hits in DEATH are ignored";

    // This reference turns false once the object is destroyed, so it can be tested safely
    // afterwards where a raw pointer could not.
    const engine::Ref<engine::GameObject> object(dragon->gameObject);
    Pump().StepSeconds(5.0f);
    ASSERT_TRUE(object) << "its death timer removes nothing";
    // DeathEnd is what removes the dragon, and the step after it lets the destruction finish.
    dragon->OnAnimationEvent("DeathEnd");
    Step();
    EXPECT_FALSE(object);
}

// No target is set by hand here. The dragon has to find the player through the input manager below
// the canvas, pass it on to its path follower, and place itself from the player's position.
TEST_F(DragonTest, ItArrivesOnTheRingAboveThePlayerTheCanvasHandsIt) {
    engine::GameObject* canvas = Create("GameplayUI");
    canvas->AddComponent<Tallowick::Wrenfall::GamePlayUI>();
    PushedPlayer* player = PushedPlayerAt({4.0f, 1.0f});
    engine::GameObject* input = Create("InputManager");
    input->transform->SetParent(canvas->transform);
    input->AddComponent<Tallowick::Wrenfall::InputManager>()->_playerObject = player->gameObject;
    engine::GameObject* go = Create("Dragon");
    // Starts facing right, so if it arrives to the right of the player it has to turn before it
    // faces it.
    go->transform->SetRotation(kFacingRight);
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    go->AddComponent<engine::CircleCollider2D>()->radius = 1.0f;
    go->AddComponent<PathSeeker>();
    auto* follower = go->AddComponent<DragonPathFinder>();
    auto* dragon = go->AddComponent<TestDragon>();
    Step();
    ASSERT_EQ(dragon->GetEnemyTargetReference(), player->transform);
    EXPECT_EQ(follower->_target.Get(), player->transform) << "its path follower chases the same target";
    EXPECT_EQ(follower->_speed, 1000.0f);
    const Vector3 offset = dragon->transform->GetPosition() - player->transform->GetPosition();
    // A turn shifts it half a unit.
    EXPECT_GE(offset.Magnitude(), 9.5f - 1e-3f);
    // Taking away the half unit of a turn leaves a ring of 10 to 12 units around the player. The
    // small allowance covers rounding.
    EXPECT_LE(offset.Magnitude(), 12.5f + 1e-3f);
    EXPECT_GT(offset.y, 0.0f);
    // At least one unit to the side, so there is a clear left or right to face.
    EXPECT_GE(std::abs(offset.x), 1.0f);
    EXPECT_EQ(dragon->CurrentState(), States::SPAWN);
    // Facing the player means looking against the offset: 5 to the right with a forward x of -1
    // gives -5.
    EXPECT_LT(dragon->transform->GetForward().x * offset.x, 0.0f) << "turned to face the player";
}

TEST_F(DragonTest, ItFollowsItsPathAroundABlockAndStopsPushingPastTheLastWaypoint) {
    // The block covers y 2 to 8 at x 4.5 to 5.5, straight across the line from the dragon at (0,
    // 5) to the target at (10, 5).
    Block({5.0f, 5.0f}, {1.0f, 6.0f});
    engine::GameObject* target = Target({10.0f, 5.0f});
    TestDragon* dragon = Dragon(target);
    // Armour rules out a throw and a firing range of 0 rules out fire, so at this distance the
    // dragon keeps chasing.
    dragon->enemyArmour = 10.0f;
    dragon->enemyFiringRange = 0.0f;
    auto* follower = dragon->GetComponent<DragonPathFinder>();
    // A path does not come at once, so the test waits up to ten frames for the first one.
    ASSERT_TRUE(Pump().StepUntil([&] { return !follower->_path.vectorPath.empty(); }, 10));
    bool goesAround = false;
    for (const auto& point : follower->_path.vectorPath) goesAround |= point.y > 8.0f || point.y < 2.0f;
    EXPECT_TRUE(goesAround) << "the block stands between them";

    float highest = 5.0f;
    ASSERT_TRUE(Pump().StepUntil(
        [&] {
            // The height is tracked on each frame because the dragon may have come down again by
            // the time it is past the block. At x 7 its whole body, with radius 1, is clear of the
            // block's right face at 5.5.
            highest = std::max(highest, dragon->transform->GetPosition().y);
            return dragon->transform->GetPosition().x > 7.0f;
        },
        600));
    EXPECT_TRUE(highest > 8.0f || dragon->transform->GetPosition().y < 2.0f) << "over or under the block";

    // No new path comes without a target; then past the end of the last one nothing pushes.
    dragon->SetEnabled(false);
    follower->_target = nullptr;
    Step(2);
    ASSERT_TRUE(dragon->GetComponent<PathSeeker>()->IsDone());
    // An index equal to the size is one past the last waypoint, where reading the path would be
    // out of bounds.
    follower->_currentWaypoint = static_cast<int>(follower->_path.vectorPath.size());
    auto* body = dragon->GetEnemyRigidbodyReference();
    // With the velocity cleared and no gravity on the body, movement after the fixed step could
    // come only from FollowPath.
    body->velocity = Vector2::zero;
    follower->FollowPath();
    StepFixed();
    EXPECT_EQ(body->velocity, Vector2::zero);
}

// The floor's top is at y 0 and grows to y 1 for an agent of radius 1, so the target at 0.9 is
// inside blocked space. The path still has to come, ending straight above it at the same x.
TEST_F(DragonTest, APlayerStandingOnTheFloorIsReachedFromJustAboveIt) {
    Block({0.0f, -0.5f}, {40.0f, 1.0f});
    engine::GameObject* target = Target({10.0f, 0.9f});
    TestDragon* dragon = Dragon(target);
    auto* follower = dragon->GetComponent<DragonPathFinder>();
    ASSERT_TRUE(Pump().StepUntil([&] { return !follower->_path.vectorPath.empty(); }, 10))
        << "within the floor's grown edge, yet a path comes";
    EXPECT_NEAR(follower->_path.vectorPath.back().x, 10.0f, 1e-4f);
    EXPECT_GT(follower->_path.vectorPath.back().y, 1.0f) << "above the floor grown by the agent's radius of 1";
}

// Plays one whole throw in the order of its clip events: grab, throw, dash forwards, dash end. The
// state returns to NONE and the wait for the next throw begins only with the last of them.
TEST_F(DragonTest, ItGrabsASmallEnemyThrowsItAtThePlayerAndDashes) {
    PushedPlayer* player = PushedPlayerAt({8.0f, 5.0f});
    engine::GameObject* inputObject = Create("InputManager");
    auto* input = inputObject->AddComponent<Tallowick::Wrenfall::InputManager>();
    TestDragon* dragon = Dragon(player->gameObject);
    input->PlayerTransformReference = player->transform;
    // Placed exactly at the hand, two units in front of the dragon, and of a tier that can be
    // thrown.
    TestEnemy* small = Small({2.0f, 5.0f}, 2);
    auto* circle = small->gameObject->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.6f;
    Step();
    ASSERT_EQ(dragon->CurrentState(), States::THROW);

    // Sent through the relay because the thrower has to hear it as well as the dragon.
    relay->AnimationEvent("GrabEnemy");
    ASSERT_EQ(thrower->_throwableTarget.Get(), small);
    EXPECT_EQ(small->transform->GetParent(), thrower->_throwerHandTrans.Get());
    // While held, the enemy's own script is off, its collider is halved from 0.6 to 0.3 and its
    // layer changes. The body becomes dynamic without gravity, so it can be thrown later but does
    // not fall out of the hand.
    EXPECT_FALSE(small->IsEnabled());
    EXPECT_FLOAT_EQ(circle->radius, 0.3f);
    EXPECT_EQ(small->gameObject->layer, Layer("Trap"));
    auto* body = small->GetEnemyRigidbodyReference();
    EXPECT_EQ(body->bodyType, engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->gravityScale, 0.0f);

    // Stands between the hand at x 2 and the player at x 8, so the flight ends on the wall and the
    // player is not hit by the enemy.
    Wall({6.5f, 5.0f});
    thrower->_throwForce = 20.0f;
    relay->AnimationEvent("ThrowEnemy");
    EXPECT_EQ(small->transform->GetParent(), nullptr);
    EXPECT_TRUE(small->isThrown);
    EXPECT_FLOAT_EQ(body->gravityScale, 0.2f);
    // The player is at the same height as the hand, so the whole throw force of 20 becomes
    // velocity along x.
    EXPECT_NEAR(body->velocity.x, 20.0f, 1e-3f);
    // Its own contact handler, though the component is off, ends the flight on the wall.
    ASSERT_TRUE(Pump().StepUntil([&] { return small->IsDead(); }, 100));
    EXPECT_FALSE(small->isThrown);
    EXPECT_LT(small->transform->GetPosition().x, 6.0f);

    relay->AnimationEvent("DashForwards");
    EXPECT_TRUE(thrower->_isDashing);
    // Forgets earlier pushes, so the single one counted below belongs to the dash.
    player->pushes.clear();
    thrower->OnTriggerEnter2D(*player->GetComponent<engine::Collider2D>());
    ASSERT_EQ(player->pushes.size(), 1u);
    EXPECT_EQ(player->pushes[0].force, 2000.0f);
    EXPECT_EQ(player->health, 90.0f);
    // Ending the dash stops the body, frees the dragon and locks the throw for ten seconds,
    // bracketed below by checks at 9.9 and 10.1 seconds.
    relay->AnimationEvent("DashEnds");
    EXPECT_FALSE(thrower->_isDashing);
    EXPECT_EQ(dragon->GetEnemyRigidbodyReference()->velocity, Vector2::zero);
    EXPECT_EQ(dragon->CurrentState(), States::NONE);
    EXPECT_FALSE(dragon->_canThrowEnemy);
    Pump().StepSeconds(9.9f);
    EXPECT_FALSE(dragon->_canThrowEnemy);
    Pump().StepSeconds(0.2f);
    EXPECT_TRUE(dragon->_canThrowEnemy);
}

// Whether the hand closes on nothing or its catch disappears, the throw must still end in NONE and
// start its wait. Otherwise the dragon would stay busy with nothing to throw.
TEST_F(DragonTest, AGrabThatFindsNoLivingSmallEnemyOrLosesItEndsTheThrow) {
    struct Case {
        const char* name;
        int tier;
        bool dead;
        bool destroyInHand;
    };
    const std::vector<Case> cases = {
        {"tier 0", 0, false, false}, {"dead", 2, true, false}, {"destroyed in the hand", 2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDragon* dragon = Dragon(Target({20.0f, 5.0f}));
        TestEnemy* small = Small({2.0f, 5.0f}, c.tier);
        // The step comes before the kill, so in the second case the enemy is alive when the dragon
        // chooses and dead when the hand closes.
        Step();
        if (c.dead) small->EnemyDeath();
        relay->AnimationEvent("GrabEnemy");
        if (c.destroyInHand) {
            ASSERT_EQ(thrower->_throwableTarget.Get(), small);
            // A successful grab does not start the wait yet. It starts when the throw ends, here
            // because ThrowEnemy finds its target gone.
            EXPECT_TRUE(dragon->_canThrowEnemy);
            engine::Object::Destroy(small->gameObject);
            Step();
            relay->AnimationEvent("ThrowEnemy");
        }
        EXPECT_EQ(dragon->CurrentState(), States::NONE);
        EXPECT_FALSE(dragon->_canThrowEnemy);
        // In the last case the small enemy is already gone, so the lookup gives null and is
        // skipped.
        for (engine::GameObject* go : {engine::GameObject::Find("Small"), dragon->gameObject})
            if (go) engine::Object::Destroy(go);
        Step();
    }
}

TEST(DragonChanceTest, HalvesRoundToEvenAndADrawnZeroMovesOffTheBoundary) {
    struct Case {
        float draw;
        int outcomes;
        float expected;
    };
    for (const Case& c : std::vector<Case>{
             {0.0f, 4, 0.125f}, {0.125f, 4, 0.12f}, {0.375f, 4, 0.38f}, {1.0f, 4, 1.0f}, {0.0f, 2, 0.25f}}) {
        EXPECT_FLOAT_EQ(TestDragon::AnimationChanceFor(c.draw, c.outcomes), c.expected) << c.draw << " " << c.outcomes;
    }
}

} // namespace
} // namespace enemytest

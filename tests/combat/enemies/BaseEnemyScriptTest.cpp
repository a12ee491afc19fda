/*
 * Puts enemies through hits, death, sleep, throws, contacts and their health displays in a small
 * simulated world. A test builds an enemy, runs a frame so that it starts, sets its public fields,
 * then either calls one method directly or lets time run in frames of 0.02 s. Results are read
 * from the fields, from the scene and, where an effect leaves no field behind, from the number of
 * matching log lines. Tests driven by a table rebuild the world for each row, so deaths and log
 * counts start from nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/EnemeyHealthController.hpp"
#include "combat/enemies/EnemyHealthBar.hpp"
#include "core/emblems/EmblemController.hpp"
#include "engine/Quaternion.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Emblem = BaseEnemyScript::EmblemTypes;
using Tallowick::Wrenfall::EmblemController;

// Has no members of its own; Enemy, Player, Wall, Touch, Step, Count and Pump are inherited.
class BaseEnemyScriptTest : public EnemyWorld {};

// One hit of TakeDamage on an enemy of 100 maximum health.
struct HitCase {
    const char* name;
    float armour;
    float health;
    // Added to the amount before armour is taken off: 10 with a modifier of 3 is a hit of 13.
    float damageMod;
    // Kills the enemy before the hit, to show that a further hit lowers health but does not count
    // a second death.
    bool deadBefore;
    // Sets testDamage, which makes the enemy refill where it would otherwise die.
    bool dummy;
    bool instantKill;
    float amount;
    float healthAfter;
    float armourAfter;
    // The damage counted for the read-out, which is the whole hit with the modifier and with what
    // armour absorbed, not the health lost. With 5 armour a hit of 12 takes 7 health but counts
    // 12.
    float dpsAfter;
    bool deadAfter;
};

// The rows pin the order of steps inside TakeDamage. An instant kill comes first and leaves health
// 100, armour 5 and the count 0 untouched. Otherwise the modifier is added, armour absorbs what it
// can, the rest comes off health, and health stops at 0, where death follows. A hit of 12 on 20
// armour leaves 8 armour and full health; 50 on a dummy with 30 health brings it back to 100.
TEST_F(BaseEnemyScriptTest, TakeDamageTakesArmourFirstAndDiesAtZero) {
    const std::vector<HitCase> cases = {
        {"armour first", 5, 100, 0, false, false, false, 12, 93, 0, 12, false},
        {"armour left over", 20, 100, 0, false, false, false, 12, 100, 8, 12, false},
        {"overkill stops at zero", 0, 30, 0, false, false, false, 1000, 0, 0, 1000, true},
        {"the modifier adds to every hit", 0, 100, 3, false, false, false, 10, 87, 0, 13, false},
        {"a dead enemy still takes hits", 0, 20, 0, true, false, false, 5, 15, 0, 5, true},
        {"a dummy refills instead of dying", 0, 30, 0, false, true, false, 50, 100, 0, 50, false},
        {"instant kill before the modifier and armour", 5, 100, 3, false, false, true, 0, 100, 5, 0, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already run once for the test, so the old world is torn down before each new
        // one is made.
        TearDown();
        SetUp();
        TestEnemy* enemy = Enemy();
        Step();
        enemy->enemyArmour = c.armour;
        enemy->enemyCurrentHealth = c.health;
        enemy->testDamage = c.dummy;
        enemy->IncreasePermanentDamageMod(c.damageMod);
        // Logs its own "Enemy Died", so the count of 1 below means that the hit added none.
        if (c.deadBefore) enemy->EnemyDeath();
        if (c.instantKill) {
            // The emblem controller hands out the kinds its player character keeps.
            PlayerController* player = Player();
            // Set before the controller is added and before the hit, because TakeDamage asks for
            // the emblem at the moment it is called.
            player->activeEmblems = {Emblem::INSTANT_KILL};
            enemy->emblemControllerReference = player->gameObject->AddComponent<EmblemController>();
        }
        enemy->TakeDamage(c.amount, nullptr);
        EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, c.healthAfter);
        EXPECT_FLOAT_EQ(enemy->enemyArmour, c.armourAfter);
        EXPECT_FLOAT_EQ(enemy->dpsAmount, c.dpsAfter);
        EXPECT_EQ(enemy->IsDead(), c.deadAfter);
        EXPECT_EQ(Count("Enemy Died"), c.deadAfter ? 1 : 0);
    }
}

// The second hit has no giver and must leave the first one's gun in place, so that a hit from
// nobody does not erase who last did damage.
TEST_F(BaseEnemyScriptTest, TheGiverIsKeptOnlyWhenThereIsOne) {
    TestEnemy* enemy = Enemy();
    engine::GameObject* gun = Create("Gun");
    enemy->TakeDamage(1.0f, gun);
    enemy->TakeDamage(1.0f, nullptr);
    EXPECT_EQ(enemy->lastDamageGiver, gun);
}

// The hits come at 0 s and 0.6 s. At 1.3 s the first flash would be over, so red here means the
// second hit restarted the second; at 1.7 s, 1.1 s after it, the normal material is back.
TEST_F(BaseEnemyScriptTest, TheRedFlashLastsOneSecondAfterTheLatestHit) {
    TestEnemy* enemy = Enemy();
    auto* body = enemy->gameObject->AddComponent<engine::SkinnedMeshRenderer>();
    enemy->enemyRenderer = body;
    // Both materials are assigned before the step, since the start step already puts the normal
    // one on.
    enemy->normalMaterial = std::make_shared<engine::Material>("Normal");
    enemy->redFlashMaterial = std::make_shared<engine::Material>("Red");
    Step();
    EXPECT_EQ(body->GetSharedMaterial(), enemy->normalMaterial) << "the start step puts the normal material on";

    enemy->TakeDamage(1.0f, nullptr);
    EXPECT_EQ(body->GetSharedMaterial(), enemy->redFlashMaterial);
    Pump().StepSeconds(0.6f);
    enemy->TakeDamage(1.0f, nullptr);
    Pump().StepSeconds(0.7f);
    EXPECT_EQ(body->GetSharedMaterial(), enemy->redFlashMaterial)
        << "1.3 s after the first hit, 0.7 s after the second";
    Pump().StepSeconds(0.4f);
    EXPECT_EQ(body->GetSharedMaterial(), enemy->normalMaterial);
}

// The second EnemyDeath must do nothing, so the kill is logged once and the object is removed
// once. A dying enemy stays for 3 s with gravity, movement and collider off, so it hangs where it
// died and blocks nobody.
TEST_F(BaseEnemyScriptTest, TwoDeathsCountOneKillAndOneDestroy) {
    TestEnemy* enemy = Enemy();
    auto* animator = enemy->gameObject->AddComponent<engine::Animator>();
    Step();
    ASSERT_EQ(enemy->GetEnemyAnimatorReference(), animator);
    // Given a speed first, so that the zero checked below was really set by the death.
    enemy->GetEnemyRigidbodyReference()->velocity = Vector2(3.0f, 4.0f);
    // The enemy is destroyed during this test, so its pointer must not be used afterwards. The Ref
    // turns false once the object is gone.
    const engine::Ref<engine::GameObject> object(enemy->gameObject);

    enemy->EnemyDeath();
    enemy->EnemyDeath();
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(Count("Enemy Died"), 1);
    EXPECT_FLOAT_EQ(enemy->GetEnemyRigidbodyReference()->gravityScale, 0.0f);
    EXPECT_EQ(enemy->GetEnemyRigidbodyReference()->velocity, Vector2::zero);
    EXPECT_FALSE(enemy->mainCollider->IsEnabled());
    Pump().StepSeconds(2.9f);
    EXPECT_TRUE(object) << "still present while dying";
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object) << "gone 3 s after the death";

    TestEnemy* dummy = Enemy({5.0f, 0.0f}, "Dummy");
    // With testDamage set, EnemyDeath restores the maximum of 100 and returns with the enemy alive
    // and its collider on.
    dummy->testDamage = true;
    Step();
    dummy->enemyCurrentHealth = 12.0f;
    dummy->EnemyDeath();
    EXPECT_FLOAT_EQ(dummy->enemyCurrentHealth, 100.0f);
    EXPECT_FALSE(dummy->IsDead());
    EXPECT_TRUE(dummy->mainCollider->IsEnabled());
}

TEST_F(BaseEnemyScriptTest, SleepCountsDownAndTheSpaceKeyOrABulletWakesForGood) {
    TestEnemy* enemy = Enemy();
    Step();
    EXPECT_FALSE(enemy->Frozen());

    // Each frame of sleep takes that frame's 0.02 s off.
    enemy->SetFreezeLength(0.05f);
    // No frame is run between the calls, so it is Frozen itself that counts down: 0.05, 0.03 and
    // 0.01 are still asleep, and the fourth call finds nothing left. Asking twice in one frame
    // would therefore use up two frames of sleep.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(enemy->Frozen());
    EXPECT_FALSE(enemy->Frozen());
    EXPECT_EQ(Count("Monster 'Enemy' is asleep"), 3);

    // The sleep has just run out, so only being held can make Frozen true here.
    enemy->GetPickedUp();
    EXPECT_TRUE(enemy->Frozen()) << "a picked-up enemy stays still too";
    enemy->DropEnemy();

    enemy->SetFreezeLength(16.0f);
    auto input = std::make_shared<engine::ScriptedInputSource>();
    // The tap falls in the first frame the script plays, which is the one Step runs next. A 16 s
    // sleep cannot end in that time by itself.
    input->LoadText("frame 1 keytap Space\n");
    engine::Input::SetSource(input);
    Step();
    EXPECT_FALSE(enemy->Frozen());
    EXPECT_FLOAT_EQ(enemy->FrozenTimer(), 0.0f);
    EXPECT_TRUE(enemy->WokenUp());

    // A new enemy is needed, as the first one is already marked as woken.
    TestEnemy* other = Enemy({3.0f, 0.0f});
    Step();
    other->SetFreezeLength(2.0f);
    // What a bullet does to a sleeping enemy before its damage.
    other->ResetFrozenTimer();
    other->EnemyHasNowWokenUp();
    EXPECT_FALSE(other->Frozen());
    EXPECT_TRUE(other->WokenUp());
}

// Damage is added up for 6 s, divided by 6 and shown on a copy of the text template; then the sum
// starts again at zero. The hits of 12 and 6 give 18 / 6 = 3. The copy appears 2 units above the
// enemy, at y = 3 for an enemy at y = 1.
TEST_F(BaseEnemyScriptTest, TheReadOutShowsTheLastSixSecondsPerSecond) {
    TestEnemy* enemy = Enemy({2.0f, 1.0f});
    enemy->damageText = engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/DamageText");
    ASSERT_TRUE(enemy->damageText);
    enemy->enemyArmour = 4.0f;
    Step();
    enemy->TakeDamage(12.0f, nullptr);
    enemy->TakeDamage(6.0f, nullptr);
    // Searches the scene anew on each call, because copies come and go while time runs.
    auto readOuts = [] { return engine::Object::FindObjectsOfType<engine::Text>(); };
    // The limit of 400 frames is 8 s, enough for the 6 s window but still an end if no text ever
    // appears.
    ASSERT_TRUE(Pump().StepUntil([&] { return !readOuts().empty(); }, 400));
    EXPECT_NEAR(engine::Time::time, 6.0f, 0.05f);
    const std::vector<engine::Text*> first = readOuts();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->text, "3") << "18 over 6 s, the 4 armour took included";
    engine::GameObject* copy = first[0]->transform->GetRoot()->gameObject;
    EXPECT_EQ(copy->transform->GetPosition(), Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(enemy->dpsAmount, 0.0f);

    // The next window has no hits; the first copy goes after 5.9 s.
    const engine::Ref<engine::GameObject> firstCopy(copy);
    // The first copy is gone by now and the second is due at about 6 s, so the text found next
    // must belong to the new window.
    Pump().StepSeconds(5.95f);
    EXPECT_FALSE(firstCopy);
    ASSERT_TRUE(Pump().StepUntil([&] { return !readOuts().empty(); }, 20));
    EXPECT_EQ(readOuts()[0]->text, "0");
}

// A thrown enemy's next contact is its impact.
struct ThrowCase {
    const char* name;
    int tier;
    bool intoPlayer;
    bool burning;
    // Each tier adds 1000 to a force of 500. Hitting a wall adds nothing, so it stays at 500 even
    // at tier 2.
    float forceAfter;
    // The player starts at 100 and loses 25 for each tier, so tier 0 kills the enemy without
    // hurting anyone.
    float playerHealthAfter;
};

// The collision is made with Touch and handed straight to OnCollisionEnter2D, so only the handler
// is tested and no physics frame can change speed or place. Whatever it hits, the thrown enemy
// dies, stops counting as thrown, is locked in place and is turned a quarter about the vertical
// axis.
TEST_F(BaseEnemyScriptTest, AThrownEnemyDiesOnImpactAndHurtsThePlayerByTier) {
    const std::vector<ThrowCase> cases = {
        {"tier 0", 0, true, false, 500, 100},
        {"tier 1", 1, true, false, 1500, 75},
        {"tier 2", 2, true, false, 2500, 50},
        {"into a wall it only dies", 2, false, false, 500, 100},
        {"burning without pass damage still lands", 1, true, true, 1500, 75},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TestEnemy* enemy = Enemy();
        PlayerController* player = Player({3.0f, 0.0f});
        engine::GameObject* wall = Wall({3.0f, 3.0f});
        Step();
        enemy->enemyTier = c.tier;
        // Set without StartBurn, so there is fire but no pass damage. The branch for burning
        // enemies must not take the contact away from the throw.
        enemy->onFire = c.burning;
        enemy->ThrownEnemy();
        enemy->GetEnemyRigidbodyReference()->velocity = Vector2(8.0f, 0.0f);
        engine::Collision2D hit = Touch(c.intoPlayer ? player->gameObject : wall);
        enemy->OnCollisionEnter2D(hit);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_FALSE(enemy->isThrown);
        EXPECT_FLOAT_EQ(enemy->thrownEnemyKnockbackForce, c.forceAfter);
        EXPECT_FLOAT_EQ(player->health, c.playerHealthAfter);
        // Null for the wall row, so the player is not marked as hit by an enemy that missed.
        EXPECT_EQ(player->WasHitBy(), c.intoPlayer ? enemy->gameObject : nullptr);
        EXPECT_EQ(Count(std::string("Here: ") + (c.intoPlayer ? "Player2D" : "Wall")), 1);
        const engine::Rigidbody2D* body = enemy->GetEnemyRigidbodyReference();
        EXPECT_EQ(body->constraints, engine::RigidbodyConstraints2D::FreezeAll);
        EXPECT_EQ(enemy->transform->GetRotation(), engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    }
}

// Here the physics itself has to report the contact. At 10 units a second the wall 3 units away is
// reached well within the 50 frames, which are 1 s.
TEST_F(BaseEnemyScriptTest, AThrownEnemyFlyingIntoAWallIsEndedByThePhysics) {
    TestEnemy* enemy = Enemy();
    engine::GameObject* wall = Wall({3.0f, 0.0f});
    Step();
    enemy->ThrownEnemy();
    enemy->GetEnemyRigidbodyReference()->velocity = Vector2(10.0f, 0.0f);
    ASSERT_TRUE(Pump().StepUntil([&] { return enemy->IsDead(); }, 50));
    EXPECT_EQ(Count("Here: " + wall->name), 1);
}

// A contact stuns only if the player is jumping and no stun is running. The stun starts at 0 s and
// is stomped again at 0.5 s; by 1.05 s it is over, while a restarted one would last to 1.5 s. Fire
// spreads by contact too, but only with pass damage set.
TEST_F(BaseEnemyScriptTest, AJumpingPlayerStunsOnceAndABurningEnemyPassesItsFireOn) {
    TestEnemy* enemy = Enemy();
    TestEnemy* other = Enemy({1.0f, 0.0f}, "Other");
    PlayerController* player = Player();
    Step();
    enemy->stunTimer = 1.0f;
    engine::Collision2D stomp = Touch(player->gameObject);

    player->isJumping = false;
    enemy->OnCollisionEnter2D(stomp);
    EXPECT_FALSE(enemy->isStunned) << "a player that is not jumping does not stun";
    player->isJumping = true;
    enemy->OnCollisionEnter2D(stomp);
    EXPECT_TRUE(enemy->isStunned);
    Pump().StepSeconds(0.5f);
    enemy->OnCollisionEnter2D(stomp);
    Pump().StepSeconds(0.55f);
    EXPECT_FALSE(enemy->isStunned) << "the stomp during the stun started no second one";

    engine::Collision2D touch = Touch(other->gameObject);
    enemy->onFire = true;
    enemy->OnCollisionEnter2D(touch);
    EXPECT_FALSE(other->onFire) << "no pass damage, nothing handed on";
    // The first value arrives on the other enemy as its burnPassTime and the third as its
    // burnPassDamage, so that one could pass the fire on in turn.
    enemy->StartBurn(2.0f, 10.0f, 4.0f);
    enemy->OnCollisionEnter2D(touch);
    EXPECT_TRUE(other->onFire);
    EXPECT_FLOAT_EQ(other->burnPassTime, 2.0f);
    EXPECT_FLOAT_EQ(other->burnPassDamage, 4.0f);
    EXPECT_LT(other->enemyCurrentHealth, 100.0f) << "its first tick lands at once";
}

// The steps build on each other: the enemy must have turned right before WallCheck looks for the
// wall on that side.
TEST_F(BaseEnemyScriptTest, DistanceFacingWallsAndTheNearestOtherEnemy) {
    TestEnemy* enemy = Enemy();
    Step();
    EXPECT_EQ(enemy->ClosestOtherEnemyToLocation(Vector3::zero), nullptr) << "alone, there is none";
    // With no target the distance is infinite, so a test for being close enough is false without a
    // null check.
    EXPECT_EQ(enemy->GetDistanceUsingCollider(), std::numeric_limits<float>::infinity());

    engine::GameObject* target = Create("Target");
    target->transform->SetPosition({3.5f, 0.0f, 0.0f});
    enemy->SetNewTarget(target->transform);
    // The target is 3.5 away from the centre and the collider reaches 0.5, which leaves 3. Inside
    // the collider the result is 0, never negative.
    EXPECT_FLOAT_EQ(enemy->GetDistanceUsingCollider(), 3.0f) << "measured from the collider's edge";
    target->transform->SetPosition({0.2f, 0.1f, 0.0f});
    EXPECT_FLOAT_EQ(enemy->GetDistanceUsingCollider(), 0.0f);

    // A grounded enemy turns only left or right by the target's x and ignores its height. Equal x
    // counts as left.
    enemy->isGroundedEnemy = true;
    target->transform->SetPosition({0.0f, 5.0f, 0.0f});
    enemy->EnemyFaceTarget();
    EXPECT_EQ(enemy->transform->GetForward(), Vector3::left) << "straight above faces left";
    target->transform->SetPosition({4.0f, 5.0f, 0.0f});
    enemy->EnemyFaceTarget();
    EXPECT_EQ(enemy->transform->GetForward(), Vector3::right);
    EXPECT_FALSE(enemy->WallCheck());
    Wall({3.0f, 0.0f});
    EXPECT_TRUE(enemy->WallCheck()) << "a wall 2.5 units ahead";

    TestEnemy* far = Enemy({9.0f, 0.0f}, "Far");
    TestEnemy* near = Enemy({-4.0f, 0.0f}, "Near");
    // Exactly as far away as Near but created later, so the earlier one must win the tie.
    Enemy({-4.0f, 0.0f}, "SameDistanceLater");
    // The enemy itself stands at the place asked about and is still left out. Distance is measured
    // from the given place, not from the enemy, so asking at x = 8 finds the one at 9.
    EXPECT_EQ(enemy->ClosestOtherEnemyToLocation(Vector3::zero), near->transform);
    EXPECT_EQ(enemy->ClosestOtherEnemyToLocation(Vector3(8.0f, 0.0f, 0.0f)), far->transform);
}

// The animator sits on a child model while the enemy script is on the parent, so clip events go
// through the relay component beside the animator. "Shoot" and "Melee" each log their action, and
// "Jump", which the enemy does not handle, logs the spelling message.
TEST_F(BaseEnemyScriptTest, AClipEventReachesTheSubscribedKindThroughTheRelay) {
    TestEnemy* enemy = Enemy();
    engine::GameObject* model = Create("Model");
    // The model must be a child and carry its relay before the step, in which the enemy finds it.
    model->transform->SetParent(enemy->transform, false);
    model->AddComponent<Tallowick::Wrenfall::AnimationEventTriggering>();
    auto* animator = model->AddComponent<engine::Animator>();
    Step();
    ASSERT_TRUE(enemy->enemyAnimationEventReference);
    std::vector<std::string> heard;
    enemy->enemyAnimationEventReference->OnAnimationEvent.AddListener([&](const std::string& name) {
        heard.push_back(name);
        enemy->OnAnimationEvent(name);
    });
    for (const char* name : {"Shoot", "Melee", "Jump"}) {
        animator->FireEvent("AnimationEvent", engine::OperationArgument(std::string(name)));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Shoot", "Melee", "Jump"}));
    EXPECT_EQ(Count("SHOOTING"), 1);
    EXPECT_EQ(Count("PUNCHING"), 1);
    EXPECT_EQ(Count("OnAnimationEvent input yielded an undeclared outcome! Check your spelling."), 1);
}

// The front bar drops to 140 at once and the trailing one follows later. At 0.74 s it has been
// sliding for 0.24 s, so it has covered about 28.8 of the 60 points. The tolerance is just over
// one frame of sliding, 2.4 points.
TEST_F(BaseEnemyScriptTest, TheTrailingBarWaitsHalfASecondThenSlides) {
    TestEnemy* enemy = Enemy();
    engine::GameObject* bar =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/EnemyHealthBar"));
    ASSERT_NE(bar, nullptr);
    bar->transform->SetParent(enemy->transform, false);
    enemy->healthBar = bar;
    // Raised before the step, because the bars take their maximum from the enemy when it starts.
    enemy->enemyMaximumHealth = enemy->enemyCurrentHealth = 200.0f;
    Step();
    auto* health = bar->transform->Find("HealthBar")->gameObject->GetComponent<engine::Slider>();
    auto* trailing = bar->transform->Find("HealthBar/HB_Damage")->gameObject->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(health->GetMaxValue(), 200.0f);
    EXPECT_FLOAT_EQ(trailing->GetValue(), 200.0f);

    enemy->TakeDamage(60.0f, nullptr);
    EXPECT_FLOAT_EQ(health->GetValue(), 140.0f);
    Pump().StepSeconds(0.48f);
    EXPECT_FLOAT_EQ(trailing->GetValue(), 200.0f) << "waits half a second";
    Pump().StepSeconds(0.26f);
    EXPECT_NEAR(trailing->GetValue(), 200.0f - 120.0f * 0.24f, 120.0f * 0.021f) << "then 120 points a second";
    // A second at this speed would cover 120 points, more than the rest of the gap, so the bar has
    // to have stopped by itself.
    Pump().StepSeconds(1.0f);
    EXPECT_NEAR(trailing->GetValue(), 140.0f, 120.0f * 0.021f) << "stops at the health, within a frame's slide";
}

// The controller makes its own copy of the canvas, a child of the enemy and 1 unit above it. The
// slider's range is the maximum, 100, while the text shows the current health.
TEST_F(BaseEnemyScriptTest, TheHealthControllerShowsTheMaximumThenTwoDecimals) {
    TestEnemy* enemy = Enemy({1.0f, 2.0f});
    auto* controller = enemy->gameObject->AddComponent<Tallowick::Wrenfall::EnemeyHealthController>();
    controller->healthBarPrefab =
        engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/EnemyHealthCanvas");
    enemy->enemyCurrentHealth = 80.0f;
    Step();
    ASSERT_TRUE(controller->healthBar);
    engine::Transform* copy = controller->healthBar->transform->GetParent();
    EXPECT_EQ(copy->GetParent(), enemy->transform);
    EXPECT_EQ(copy->GetPosition(), Vector3(1.0f, 3.0f, 0.0f));
    auto* slider = controller->healthBar->GetComponent<engine::Slider>();
    auto* text = controller->healthBar->GetComponentInChildren<engine::Text>();
    EXPECT_FLOAT_EQ(slider->GetMaxValue(), 100.0f);
    EXPECT_EQ(text->text, "80.00");

    enemy->TakeDamage(12.5f, nullptr);
    // Unlike the trailing bar's partner, this display is read only after a frame has passed since
    // the hit: 80 - 12.5 gives 67.50.
    Step();
    EXPECT_FLOAT_EQ(slider->GetValue(), 67.5f);
    EXPECT_EQ(text->text, "67.50");
}

// Facing and the sleeping emblem work only for an enemy that found the canvas when it started, so
// the first enemy, started without one, neither turns nor logs about the missing emblem
// controller.
TEST_F(BaseEnemyScriptTest, WithTheCanvasItFacesItsTargetAndSleepsUnderTheSleepingEmblem) {
    TestEnemy* loose = Enemy({-5.0f, 0.0f}, "NoCanvas");
    Step();
    engine::GameObject* target = Create("Target");
    target->transform->SetPosition({-5.0f, 0.0f, 4.0f});
    loose->SetNewTarget(target->transform);
    Step();
    EXPECT_EQ(loose->transform->GetRotation(), engine::Quaternion::identity) << "no canvas, no facing";
    EXPECT_EQ(Count("emblemControllerReference is null"), 0);

    // Must exist before the second enemy's first step, where gameplayUI is filled in.
    Create("GameplayUI")->AddComponent<Tallowick::Wrenfall::GamePlayUI>();
    TestEnemy* enemy = Enemy();
    Step();
    ASSERT_TRUE(enemy->gameplayUI);
    PlayerController* player = Player({6.0f, 0.0f});
    enemy->SetNewTarget(player->transform);
    Step(2);
    EXPECT_EQ(Count("emblemControllerReference is null"), 2) << "every frame while it is missing";
    // The target is a quarter turn away, so an angle below 90 after two frames means it has not
    // snapped round, and a positive forward x that it has begun to turn.
    EXPECT_LT(engine::Quaternion::Angle(enemy->transform->GetRotation(), engine::Quaternion::identity), 90.0f)
        << "turning towards the target bit by bit";
    EXPECT_GT(enemy->transform->GetForward().x, 0.0f);

    enemy->emblemControllerReference = player->gameObject->AddComponent<EmblemController>();
    player->activeEmblems = {Emblem::SLEEPING};
    Pump().StepSeconds(1.0f);
    // A sleep set once and counted down all this time would be near 15. It reads 15.98 because the
    // emblem sets it to 16 again in each frame.
    EXPECT_NEAR(enemy->FrozenTimer(), 16.0f - 0.02f, 1e-4f) << "put back to sleep every frame";
    player->activeEmblems.clear();
    Pump().StepSeconds(1.0f);
    EXPECT_NEAR(enemy->FrozenTimer(), 16.0f - 0.02f, 1e-4f) << "only the kind's gate counts sleep down";
    EXPECT_TRUE(enemy->Frozen());

    // The emblem is active again before the waking, so it has every chance to put the enemy back
    // to sleep in the second that follows. The woken mark must prevent that.
    player->activeEmblems = {Emblem::SLEEPING};
    enemy->ResetFrozenTimer();
    enemy->EnemyHasNowWokenUp();
    Pump().StepSeconds(1.0f);
    EXPECT_FALSE(enemy->Frozen()) << "woken once, the emblem no longer puts it to sleep";
}

} // namespace
} // namespace enemytest

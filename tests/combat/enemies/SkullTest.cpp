// The skull boss: its frame order (state, then the special, then the reload),
// patrol, the chance rule of its melee clips, the gust's sides, the lightning's
// first collider, the shot ring, the introduction and its volumes, death, and
// the traps it lays on patrol.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossWorld.hpp"
#include "combat/enemies/SkullBossmodeEventHandler.hpp"
#include "combat/enemies/SkullBullet.hpp"
#include "combat/enemies/SkullEnemyScript.hpp"
#include "combat/enemies/SkullTrapScript.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/resources/Resources.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::SkullBossmodeEventHandler;
using Tallowick::Wrenfall::SkullBullet;
using Tallowick::Wrenfall::SkullEnemyScript;
using Tallowick::Wrenfall::SkullTrapScript;
using States = SkullEnemyScript::States;

// Lifts the protected hooks and attack steps to public, so tests can fire a single attack or clip
// event at a chosen moment.
class TestSkull : public SkullEnemyScript {
public:
    using SkullEnemyScript::AnimationChanceFor;
    using SkullEnemyScript::Gust;
    using SkullEnemyScript::OnAnimationEvent;
    using SkullEnemyScript::OnCollisionEnter2D;
    using SkullEnemyScript::ShootBullet;
    using SkullEnemyScript::StartShootBullet;
};

class SkullTest : public BossWorld {
protected:
    // Started by the first frame; its specials wait out their cooldown unless a test says otherwise.
    TestSkull* Skull(Vector2 at = {0.0f, 0.0f}) {
        engine::GameObject* go = Create("Skull");
        go->layer = Layer("MonsterFlyingObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        // Without gravity it hovers where it was placed, so positions in the tests stay as
        // written.
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        // A circle: a box turned a quarter about y to face along x would be flat in the plane.
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        auto* skull = go->AddComponent<TestSkull>();
        // Tests choose the skull's behaviour by distance: a player at 5 is seen and chased, one at
        // 40 or 200 is out of sight.
        skull->enemyLookRadius = 20.0f;
        return skull;
    }
    // A quarter turn about y swings the forward axis onto positive x, so "in front" means a larger
    // x than the skull's.
    static void FaceRight(SkullEnemyScript* skull) { skull->transform->SetLocalEulerAngles({0.0f, 90.0f, 0.0f}); }
};

TEST_F(SkullTest, TheFrameThatDecidesTheChaseAlsoTriesTheSpecial) {
    Player({5.0f, 0.0f});
    TestSkull* skull = Skull();
    // These two flags hold the skull in NONE while its special cooldown still runs out. That way
    // the special is ready before any chase begins, and FightBegin releases both at once.
    skull->introductionMode = true;
    skull->isStationary = true;
    // A chance of 100 makes the draw certain, and 0 in other tests makes it fail, so no seed is
    // needed.
    skull->strikeChance = 100.0f;
    skull->specialCooldown = 0.0f;
    Step(3);
    ASSERT_TRUE(skull->_canDoSpecial);
    ASSERT_EQ(skull->CurrentState(), States::NONE);

    skull->FightBegin();
    Step();
    EXPECT_EQ(skull->CurrentState(), States::LIGHTNING_STRIKE) << "NONE to CHASE, then the lightning, in one frame";
}

TEST_F(SkullTest, AFailedLightningRestartsItsWaitAndTheGustIsTriedTheNextFrame) {
    Player({5.0f, 0.0f});
    TestSkull* skull = Skull();
    skull->strikeChance = 0.0f;
    skull->gustChance = 100.0f;
    // Keeps the gust from going off in the first frame; both specials are made ready together once
    // the chase has begun.
    skull->_canGust = false;
    Step();
    ASSERT_EQ(skull->CurrentState(), States::CHASE);
    skull->_canDoSpecial = true;
    skull->_canGust = true;

    // The lightning is drawn first and fails. That uses up this frame's special, so the gust is
    // still ready and goes off in the next frame.
    Step();
    EXPECT_EQ(skull->CurrentState(), States::CHASE);
    EXPECT_FALSE(skull->_canDoSpecial);
    EXPECT_TRUE(skull->_canGust) << "one special per frame";
    Step();
    EXPECT_EQ(skull->CurrentState(), States::GUST);
    EXPECT_FALSE(skull->_canGust);

    // One frame and 9.9 s after the failed draw is still short of 10 s; the extra 0.15 s passes
    // it.
    Pump().StepSeconds(9.9f);
    EXPECT_FALSE(skull->_canDoSpecial);
    Pump().StepSeconds(0.15f);
    EXPECT_TRUE(skull->_canDoSpecial) << "10 s after the failed draw";
}

TEST_F(SkullTest, PatrolVisitsThePointsInOrderAndAWallSkipsToTheNext) {
    // Far outside the look radius of 20, so the skull patrols instead of chasing. The block below
    // gives the player ground to stand on.
    Player({200.0f, 0.0f});
    Block({200.0f, -1.5f}, {10.0f, 1.0f});
    TestSkull* skull = Skull();
    std::vector<Vector2> points = {{0.0f, 0.0f}, {4.0f, 0.0f}, {8.0f, 0.0f}};
    for (const Vector2& p : points) {
        engine::GameObject* mark = Create("PatrolPoint");
        mark->transform->SetPosition({p.x, p.y, 0.0f});
        skull->patrolPoints.emplace_back(mark->transform);
    }
    // It starts on the first point, so the first goal it flies to is the second.
    std::vector<Vector2> goals;
    // Notes a goal only when it changes, so a long flight counts once. The frame limit makes a
    // stuck skull fail the comparison below instead of looping forever.
    for (int frame = 0; frame < 400 && goals.size() < 4; ++frame) {
        Step();
        if (skull->CurrentState() == States::PATROL && (goals.empty() || goals.back() != skull->currentPatrolPoint))
            goals.push_back(skull->currentPatrolPoint);
    }
    // After the last point the route wraps to the first: 1, 2, 0, 1.
    EXPECT_EQ(goals, (std::vector<Vector2>{points[1], points[2], points[0], points[1]}));

    const Vector2 before = skull->currentPatrolPoint;
    // The wall stands well away from the route and its collision is handed over directly, so no
    // real contact can change the goal first.
    engine::Collision2D wall = Touch(Wall({1.0f, 20.0f}));
    skull->OnCollisionEnter2D(wall);
    EXPECT_NE(skull->currentPatrolPoint, before) << "a wall sends it on to the next point";
}

TEST_F(SkullTest, WithoutPatrolPointsTheGoalIsTheOrigin) {
    Player({200.0f, 0.0f});
    // Starts away from the origin, so a goal of zero can't be mistaken for the skull's own
    // position.
    TestSkull* skull = Skull({3.0f, 3.0f});
    Step(2);
    EXPECT_EQ(skull->CurrentState(), States::PATROL);
    EXPECT_EQ(skull->currentPatrolPoint, Vector2::zero);
}

TEST_F(SkullTest, TheMeleeClipChanceRoundsHalvesToEvenAndNeverLandsOnZero) {
    struct Case {
        float draw;
        int outcomes;
        float chance;
    };
    // Results are kept to two decimals. 0.125 and 0.375 are exact in binary, so they are true
    // ties: 12.5 goes down to 12 and 37.5 goes up to 38, both even. A draw of 0 becomes half of
    // one outcome's share instead, which is 0.125 for four outcomes and 0.1 for five.
    for (const Case& c : {Case{0.0f, 4, 0.125f}, Case{0.125f, 4, 0.12f}, Case{0.375f, 4, 0.38f}, Case{1.0f, 4, 1.0f},
                          Case{0.0f, 5, 0.1f}, Case{0.5f, 4, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.draw << " of " << c.outcomes);
        EXPECT_FLOAT_EQ(TestSkull::AnimationChanceFor(c.draw, c.outcomes), c.chance);
    }
}

TEST_F(SkullTest, TheGustPushesOnlyAPlayerOnFootOnTheFacedSide) {
    struct Case {
        const char* name;
        float dx;
        bool onBalloon;
        bool pushed;
    };
    for (const Case& c : {Case{"in front", 4.0f, false, true}, Case{"behind", -4.0f, false, false},
                          Case{"straight below", 0.0f, false, false}, Case{"on a balloon", 4.0f, true, false}}) {
        SCOPED_TRACE(c.name);
        // Starts each case in a fresh world, so pushes recorded in one case can't be counted in
        // the next.
        TearDown();
        SetUp();
        PushedPlayer* player = PushedPlayerAt({c.dx, -2.0f});
        TestSkull* skull = Skull();
        Step();
        player->SetIsOnBalloon(c.onBalloon);
        // Facing is set after the step and just before the gust, so nothing in a frame can turn
        // the skull in between.
        FaceRight(skull);
        skull->Gust();
        // Stops the case before an empty list is indexed below.
        ASSERT_EQ(player->pushes.size(), c.pushed ? 1u : 0u);
        if (c.pushed) {
            // The push runs along the facing side and is not aimed at the player: the unit vector
            // toward (4, -2) would have an x of only about 0.89.
            EXPECT_GT(player->pushes[0].direction.x, 0.99f);
            EXPECT_FLOAT_EQ(player->pushes[0].force, 3000.0f);
        }
        // The gust ends in NONE whether or not it pushed anyone.
        EXPECT_EQ(skull->CurrentState(), States::NONE);
    }
}

TEST_F(SkullTest, TheGustTurnsBackPlayerBulletsOnTheFacedSide) {
    // Out of sight at 40, so no chase starts during the one step this test takes.
    Player({40.0f, 0.0f});
    TestSkull* skull = Skull();
    // Both bullets get the same velocity, so only their side of the skull can explain a difference
    // afterwards. Without gravity that velocity is unchanged by the step and can be compared
    // exactly.
    auto bullet = [&](float x) {
        engine::GameObject* go = Create("Bullet");
        go->layer = Layer("BulletLayer");
        go->transform->SetPosition({x, 0.0f, 0.0f});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->gravityScale = 0.0f;
        body->velocity = Vector2(-5.0f, 1.0f);
        go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        return body;
    };
    engine::Rigidbody2D* ahead = bullet(6.0f);
    engine::Rigidbody2D* behind = bullet(-6.0f);
    Step();
    FaceRight(skull);
    skull->Gust();
    // Both components are negated, so the bullet flies back along the path it came on.
    EXPECT_EQ(ahead->velocity, Vector2(5.0f, -1.0f));
    EXPECT_EQ(behind->velocity, Vector2(-5.0f, 1.0f));
}

TEST_F(SkullTest, TheLightningHitsOnlyWhenThePlayerIsTheFirstColliderBelowWhereItStood) {
    struct Case {
        const char* name;
        bool cover;
        bool playerMoves;
        bool hit;
    };
    for (const Case& c : {Case{"in the open", false, false, true}, Case{"under cover", true, false, false},
                          Case{"stepped away in the charge", false, true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerController* player = Player({0.0f, 0.0f});
        // Enough health to survive the bolt, so that the exact damage can be read: 200 - 120 = 80.
        player->health = 200.0f;
        Block({0.0f, -1.5f}, {20.0f, 1.0f});
        TestSkull* skull = Skull({6.0f, 0.0f});
        skull->isAlwaysChase = true;
        skull->strikeChance = 100.0f;
        // With the gust off, the lightning is the only special that can be chosen.
        skull->_canGust = false;
        // A roof above the player, which a bolt coming down reaches before it reaches the player.
        if (c.cover) Block({0.0f, 5.0f}, {3.0f, 0.5f});
        // The first step starts the skull and its chase. Only then is the special made ready, so
        // that the next step is the one that begins the strike.
        Step();
        skull->_canDoSpecial = true;
        Step();
        ASSERT_EQ(skull->CurrentState(), States::LIGHTNING_STRIKE);
        // Moves after the strike has begun. The bolt still comes down at x 0, where the player
        // stood, and finds only the ground.
        if (c.playerMoves) player->transform->SetPosition({-4.0f, 0.0f, 0.0f});

        Pump().StepSeconds(0.9f);
        EXPECT_FLOAT_EQ(player->GetSetHealth(), 200.0f) << "the bolt charges for 1 s";
        // 0.9 + 0.15 = 1.05 s, just past the charge of 1 s.
        Pump().StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(player->GetSetHealth(), c.hit ? 80.0f : 200.0f) << "120 damage";
        EXPECT_EQ(player->isStunned, c.hit);
        EXPECT_EQ(skull->CurrentState(), States::LIGHTNING_STRIKE);
        // Brings the total to 3.05 s, just past the 3 s after which the strike lets go of the
        // state.
        Pump().StepSeconds(2.0f);
        EXPECT_NE(skull->CurrentState(), States::LIGHTNING_STRIKE) << "back to NONE 3 s after the strike began";
    }
}

TEST_F(SkullTest, TheShotsAreARingAndTheEleventhReusesTheFirstWhileItStillFlies) {
    Player({5.0f, 0.0f});
    TestSkull* skull = Skull();
    // The template must be set before the first step, because that step fills the pool. The low
    // projectile speed keeps early shots in flight while later ones are fired.
    skull->enemyProjectile = Template({{"name", "SkullShot"},
                                       {"components",
                                        {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}},
                                         {{"type", "SkullBullet"}, {"fields", {{"projectileSpeed", 1}}}}}}});
    engine::GameObject* muzzle = Create("Muzzle");
    muzzle->transform->SetParent(skull->transform, false);
    skull->enemyAttackPointReference = muzzle;
    Step();
    ASSERT_EQ(skull->_bullets.size(), 10u) << "enemyRangedShotLimit shots";
    // Pooled shots wait inactive, and firing one switches it on.
    for (const auto& shot : skull->_bullets) EXPECT_FALSE(shot->gameObject->IsActiveSelf());

    std::vector<SkullBullet*> fired;
    for (int i = 0; i < 11; ++i) {
        skull->ShootBullet();
        // Firing takes the shot at the front and moves it to the back, so the last entry is the
        // one just fired.
        fired.push_back(skull->_bullets.back().Get());
    }
    for (int i = 1; i < 10; ++i) EXPECT_NE(fired[i], fired[0]);
    // With ten shots in the ring, the eleventh call comes round to the first one again, even
    // though it is still flying.
    EXPECT_EQ(fired[10], fired[0]);
    EXPECT_TRUE(fired[1]->gameObject->IsActiveSelf()) << "the others are still in flight";
    EXPECT_EQ(skull->_bullets.size(), 10u);
}

TEST_F(SkullTest, TenShotsThenAPauseUntilTheCooldownCountsUpToTheReloadWait) {
    Player({5.0f, 0.0f});
    TestSkull* skull = Skull();
    Step();
    // Each round goes through the whole shot: the start, the clip event that releases the bullet,
    // and 0.52 s for it to finish before the next one starts.
    for (int i = 0; i < 10; ++i) {
        skull->StartShootBullet();
        skull->OnAnimationEvent("ShootBullet");
        Pump().StepSeconds(0.52f);
    }
    EXPECT_EQ(skull->enemyRangedShotCounter, 10);
    // Counted from the tenth shot, 0.52 + 9.3 = 9.82 s is still inside the reload, and 0.3 s more
    // makes 10.12 s, which is past it.
    Pump().StepSeconds(9.3f);
    EXPECT_EQ(skull->enemyRangedShotCounter, 10) << "still reloading";
    Pump().StepSeconds(0.3f);
    EXPECT_EQ(skull->enemyRangedShotCounter, 0);
    EXPECT_TRUE(skull->enemyCanShoot);
}

TEST_F(SkullTest, ItsHitsComeFromTheClipEventsAndTheDiveOnlyPushes) {
    PushedPlayer* player = PushedPlayerAt({1.5f, 0.0f});
    TestSkull* skull = Skull();
    // The points are free objects, not children of the skull, so turning the skull doesn't move
    // them.
    auto point = [&](const char* name, Vector2 at) {
        engine::GameObject* go = Create(name);
        go->transform->SetPosition({at.x, at.y, 0.0f});
        return go->transform;
    };
    // With a radius of 1.5 and the player at x 1.5, the head is 1 away and hits, while the left
    // wing is 7.5 away and misses. The midpoint of the wings is (-6 + 8) / 2 = 1, only 0.5 away,
    // so the double hit lands although neither wing would reach alone.
    skull->head = point("Head", {0.5f, 0.0f});
    skull->leftWing = point("LeftWing", {-6.0f, 0.0f});
    skull->rightWing = point("RightWing", {8.0f, 0.0f});
    skull->meleeRadius = 1.5f;
    Step();
    FaceRight(skull);

    skull->OnAnimationEvent("HeadHit");
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 94.0f);
    skull->OnAnimationEvent("LeftHit");
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 94.0f) << "the left wing is out of reach";
    skull->OnAnimationEvent("BothWingHit");
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 88.0f) << "midway between the wings";
    // Only hits that landed are logged, so the left wing's miss adds nothing.
    EXPECT_EQ(Count("HitPlayer"), 2);

    skull->OnAnimationEvent("StartDive");
    ASSERT_EQ(skull->CurrentState(), States::MELEE_DIVE);
    // The dive acts during the frame itself, not through a clip event, so it takes a step to show
    // its push.
    Step();
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 88.0f);
    ASSERT_FALSE(player->pushes.empty());
    EXPECT_FLOAT_EQ(player->pushes.back().force, 1000.0f);
    // The clip events unwind the states in order: the dive returns to melee, and only the end of
    // the melee returns to the chase and allows the next strike.
    skull->OnAnimationEvent("EndDive");
    EXPECT_EQ(skull->CurrentState(), States::MELEE);
    skull->OnAnimationEvent("EndMelee");
    EXPECT_EQ(skull->CurrentState(), States::CHASE);
    EXPECT_TRUE(skull->enemyCanStrike);
}

TEST_F(SkullTest, TheIntroductionFollowsShootsAndFleesWithoutTakingDamage) {
    Player({5.0f, 0.0f});
    TestSkull* skull = Skull();
    skull->introductionMode = true;
    skull->isStationary = true;
    // The player at 5 is within this range, so the silence before the first encounter comes from
    // the waiting state and not from distance.
    skull->enemyFiringRange = 10.0f;
    engine::GameObject* bar = Create("HealthBar");
    skull->healthBar = bar;
    engine::GameObject* flee = Create("FleePoint");
    flee->transform->SetPosition({-3.0f, 0.0f, 0.0f});
    engine::GameObject* lastRoom = Create("LastRoom");
    lastRoom->transform->SetPosition({50.0f, 5.0f, 0.0f});
    skull->fleePoint = flee->transform;
    skull->lastRoomTpPoint = lastRoom->transform;
    Step(3);
    EXPECT_FALSE(bar->IsActiveSelf()) << "hidden through the introduction";
    EXPECT_EQ(skull->CurrentState(), States::NONE) << "waiting";
    EXPECT_EQ(skull->enemyRangedShotCounter, 0);

    // Releases the waiting skull: the next frame it follows and fires its first shot, but damage
    // is still ignored.
    skull->FirstEncounter();
    Step();
    EXPECT_EQ(skull->CurrentState(), States::FOLLOW) << "a shot keeps it following";
    EXPECT_EQ(skull->enemyRangedShotCounter, 1);
    skull->TakeDamage(50.0f, nullptr);
    EXPECT_FLOAT_EQ(skull->enemyCurrentHealth, 100.0f);

    skull->EndChase();
    // The skull turns stationary again once it has reappeared, so that flag marks the end of the
    // flight. The limit stops the wait if it never arrives.
    ASSERT_TRUE(Pump().StepUntil([&] { return skull->isStationary; }, 200));
    EXPECT_EQ(skull->transform->GetPosition(), Vector3(50.0f, 5.0f, 0.0f)) << "reappears in the last room";
    EXPECT_EQ(skull->CurrentState(), States::FLEE);

    skull->FightBegin();
    EXPECT_TRUE(bar->IsActiveSelf());
    // The same hit that did nothing before now counts, 100 - 50 = 50, because the fight ends the
    // introduction.
    skull->TakeDamage(50.0f, nullptr);
    EXPECT_FLOAT_EQ(skull->enemyCurrentHealth, 50.0f);
}

TEST_F(SkullTest, EachVolumeFiresOnceForThePlayerOnly) {
    PlayerController* player = Player({40.0f, 0.0f});
    TestSkull* skull = Skull();
    skull->introductionMode = true;
    skull->isStationary = true;
    Step();
    // Returned as the base component, through which the tests below call the trigger hook
    // directly.
    auto volume = [&](SkullBossmodeEventHandler::SkullBossModeEvents event) -> engine::Component* {
        auto* handler = Create("Volume")->AddComponent<SkullBossmodeEventHandler>();
        handler->skullEnemy = skull;
        handler->currentSkullEvent = event;
        return handler;
    };
    auto* none = volume(SkullBossmodeEventHandler::SkullBossModeEvents::NONE);
    auto* first = volume(SkullBossmodeEventHandler::SkullBossModeEvents::FIRST_ENCOUNTER);
    auto* fight = volume(SkullBossmodeEventHandler::SkullBossModeEvents::FIGHT_BEGIN);
    // The colliders are passed to the hook by hand, so neither the player nor the skull has to
    // move into a volume.
    auto& playerBox = *player->GetComponent<engine::Collider2D>();
    auto& enemyBox = *skull->GetComponent<engine::Collider2D>();

    none->OnTriggerEnter2D(playerBox);
    EXPECT_FALSE(none->gameObject->IsActiveSelf());
    EXPECT_TRUE(skull->isStationary) << "the NONE volume only switches itself off";

    // The skull's own collider must leave the volume active, or the encounter would be used up
    // before the player arrives.
    first->OnTriggerEnter2D(enemyBox);
    EXPECT_TRUE(first->gameObject->IsActiveSelf()) << "only the player sets it off";
    first->OnTriggerEnter2D(playerBox);
    EXPECT_FALSE(first->gameObject->IsActiveSelf());
    EXPECT_EQ(skull->CurrentState(), States::FOLLOW);

    // Comes last because it ends the introduction that the first encounter belongs to.
    fight->OnTriggerEnter2D(playerBox);
    EXPECT_FALSE(skull->introductionMode);
    EXPECT_EQ(skull->CurrentState(), States::NONE);
}

TEST_F(SkullTest, DeathIsFinalAndOnlyTheDeadEventRemovesIt) {
    Player({5.0f, 0.0f});
    TestSkull* skull = Skull();
    engine::GameObject* muzzle = Create("Muzzle");
    skull->enemyAttackPointReference = muzzle;
    skull->isAlwaysChase = true;
    skull->strikeChance = 100.0f;
    skull->_canGust = false;
    Step();
    skull->_canDoSpecial = true;
    Step();
    ASSERT_EQ(skull->CurrentState(), States::LIGHTNING_STRIKE);
    // Leaves a shot and a strike both unfinished at the moment of death. Each has an ending still
    // to come, which must not bring the skull out of DEATH.
    skull->StartShootBullet();
    skull->OnAnimationEvent("ShootBullet");

    skull->TakeDamage(1000.0f, nullptr);
    ASSERT_EQ(skull->CurrentState(), States::DEATH);
    // On a living skull this event leads back to CHASE.
    skull->OnAnimationEvent("EndMelee");
    // Longer than the 3 s strike, so its ending falls inside this wait.
    Pump().StepSeconds(5.0f);
    EXPECT_EQ(skull->CurrentState(), States::DEATH) << "the shot's end and the strike's end leave it dead";
    EXPECT_TRUE(skull->gameObject->IsActiveSelf()) << "the death timer removes nothing";

    // A hit on a dead skull must not run the death a second time; the log still holds one entry.
    skull->TakeDamage(10.0f, nullptr);
    EXPECT_EQ(Count("Enemy Died"), 1);
    skull->OnAnimationEvent("Dead");
    EXPECT_FALSE(skull->gameObject->IsActiveSelf());
}

TEST_F(SkullTest, ADroppedTrapHurtsAndSlowsThePlayerOnceAndIgnoresEverythingElse) {
    PlayerController* player = Player({40.0f, 0.0f});
    TestSkull* skull = Skull();
    skull->trapPrefab = Template({{"name", "SkullTrap"}, {"components", {{{"type", "SkullTrapScript"}}}}});
    engine::GameObject* drop = Create("DropPoint");
    drop->transform->SetPosition({2.0f, -1.0f, 0.0f});
    skull->dropPoint = drop->transform;
    // A second skull with a drop point but no trap template shows that the drop event does nothing
    // harmful when the pool is empty.
    TestSkull* unarmed = Skull({-5.0f, 0.0f});
    unarmed->dropPoint = drop->transform;
    Step();
    EXPECT_TRUE(unarmed->_traps.empty()) << "no trap template, no pool";
    unarmed->OnAnimationEvent("DropTrap");

    Step();
    ASSERT_EQ(skull->_traps.size(), 9u) << "its start fills the pool from its trap template";
    // The trap at the front is the next one to be dropped, so it can be picked out before the
    // event.
    SkullTrapScript* trap = skull->_traps.front()->GetComponent<SkullTrapScript>();
    // The collision hook is called through the base component, as with the volumes.
    engine::Component* trapHooks = trap;
    EXPECT_FALSE(trap->gameObject->IsActiveSelf()) << "hidden until dropped";
    skull->OnAnimationEvent("DropTrap");
    EXPECT_TRUE(trap->_isActive);
    EXPECT_EQ(trap->transform->GetPosition(), Vector3(2.0f, -1.0f, 0.0f));
    // The traps form a ring like the shots: a dropped one goes to the back, so the other eight are
    // used before it comes round again.
    EXPECT_EQ(skull->_traps.back()->GetComponent<SkullTrapScript>(), trap) << "back at the tail";

    engine::Collision2D ground = Touch(Wall({2.0f, -3.0f}));
    trapHooks->OnCollisionEnter2D(ground);
    EXPECT_TRUE(trap->_isActive) << "the ground leaves it armed";
    // Read before the touch, so the slowdown can be checked as a ratio whatever the normal speed
    // is.
    const float runSpeed = player->GetSetRunSpeed();
    engine::Collision2D touch = Touch(player->gameObject);
    trapHooks->OnCollisionEnter2D(touch);
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 30.0f);
    EXPECT_FLOAT_EQ(player->GetSetRunSpeed(), runSpeed * 0.5f);
    EXPECT_FALSE(trap->gameObject->IsActiveSelf());
}

TEST_F(SkullTest, OnPatrolTheAuthoredSkullLaysATrapThatWaitsOnTheFloorForThePlayer) {
    Block({0.0f, -4.5f}, {60.0f, 1.0f});
    PlayerController* player = Player({200.0f, -3.0f});
    // With its script off, the player stays out of play until the test moves it onto the trap.
    player->SetEnabled(false);
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/Skull"),
                            {0.0f, 2.0f, 0.0f}, engine::Quaternion::identity);
    ASSERT_NE(go, nullptr);
    auto* skull = go->GetComponent<SkullEnemyScript>();
    // Finds the first trap that is both visible and armed, or null. The pointer is tested first,
    // so an empty entry is skipped.
    const auto armed = [&] {
        for (const auto& trap : skull->_traps)
            if (trap && trap->IsActiveSelf() && trap->GetComponent<SkullTrapScript>()->_isActive) return trap.Get();
        return static_cast<engine::GameObject*>(nullptr);
    };
    // Nine seconds are still within the special's cooldown, so no trap may be out yet.
    Pump().StepSeconds(9.0f);
    EXPECT_EQ(skull->CurrentState(), States::PATROL);
    EXPECT_EQ(armed(), nullptr) << "the special waits out its cooldown first";
    ASSERT_TRUE(Pump().StepUntil([&] { return armed() != nullptr; }, 300)) << "the trap clip releases one";
    ASSERT_TRUE(Pump().StepUntil([&] { return skull->CurrentState() == States::PATROL; }, 300))
        << "back on patrol once the clip ends";
    // Kept now, because armed() stops finding the trap once it is spent.
    engine::GameObject* trap = armed();
    Pump().StepSeconds(2.0f);
    // The floor block is centred at -4.5 and 1 high, so its top is at -4 and the trap's centre
    // rests 0.4 above it.
    EXPECT_NEAR(trap->transform->GetPosition().y, -3.6f, 0.05f) << "on the floor, set on end by its fixed quarter turn";

    // Puts the player just above the trap and lets the physics steps report the contact, where the
    // test before this one calls the hook by hand.
    player->transform->SetPosition(trap->transform->GetPosition() + Vector3(0.0f, 1.1f, 0.0f));
    const float runSpeed = player->GetSetRunSpeed();
    Step(3);
    EXPECT_FLOAT_EQ(player->GetSetHealth(), 30.0f);
    EXPECT_FLOAT_EQ(player->GetSetRunSpeed(), runSpeed * 0.5f);
    EXPECT_FALSE(trap->IsActiveSelf()) << "spent";
}

} // namespace
} // namespace enemytest

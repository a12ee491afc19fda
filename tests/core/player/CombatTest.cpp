/*
 * Exercises the character's attacks and what surrounds them: the melee with its dash and hit box,
 * the air slam, the death area, aiming and shooting, and the pull on coins. Time moves only when a
 * test steps it, so cool-downs are read at known moments. The combat tests use a plain player on
 * simple ground, while the shooting tests need one from authored content with its weapon and
 * animator. Where a test calls TearDown() and SetUp() itself, the world is replaced and pointers
 * from before must not be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PlayerWorld.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/DashHitBox.hpp"
#include "engine/Random.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace playertest {
namespace {

using Emblem = PlayerController::EmblemTypes;
using engine::Quaternion;
using engine::Vector3;

class CombatTest : public PlayerWorld {
protected:
    // Reports a failed landing with EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    PlayerController* GroundedPlayer(float left = -50.0f, float right = 50.0f) {
        Ground(left, right);
        PlayerController* p = Player({0.0f, 0.0f});
        EXPECT_TRUE(Land(p));
        return p;
    }
    // The dash hit box: an inactive trigger child on "PlayerObject", `width` wide.
    engine::GameObject* GiveHitBox(PlayerController* p, float width = 1.4f) {
        engine::GameObject* box = Create("DashHitBox");
        // Switched off before the trigger is added, so that it cannot touch anything until a melee
        // turns it on.
        box->SetActive(false);
        box->layer = Layer("PlayerObject");
        box->transform->SetParent(p->transform, false);
        auto* trigger = box->AddComponent<engine::BoxCollider2D>();
        trigger->size = {width, 2.0f};
        trigger->isTrigger = true;
        box->AddComponent<Tallowick::Wrenfall::DashHitBox>();
        p->_dashHitBox = box;
        return box;
    }
    // Compares whole lines, not parts of them. The tests use the count to prove that something
    // happened once and was not repeated.
    int Count(const std::string& text) {
        const auto& lines = Log().Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }
};

TEST_F(CombatTest, EnergyDashCooldownsAndTheMeleeThatWaitsForRegain) {
    // One point, no regain: the dash spends it and the next melee is refused.
    PlayerController* p = GroundedPlayer();
    p->playerEnergy = 1;
    p->Melee(false);
    EXPECT_EQ(p->playerEnergy, 0);
    EXPECT_TRUE(p->GetIsDashing());
    EXPECT_TRUE(p->GetIsPunching());
    EXPECT_FLOAT_EQ(p->damage, 10.0f);
    EXPECT_NEAR(X(p), 7.5f, 1e-4f) << "one move of the dash length, at once";
    EXPECT_FALSE(p->canAttack);
    // Long enough for both the attack and the dash cool-down to end, so the refusal that follows
    // can only come from the missing energy.
    Pump().StepSeconds(1.1f);
    EXPECT_TRUE(p->canAttack);
    EXPECT_TRUE(p->canDash);
    EXPECT_FALSE(p->GetIsDashing());
    p->Melee(false);
    EXPECT_FALSE(p->GetIsPunching()) << "no energy, no melee, even without a dash";
    EXPECT_TRUE(p->canAttack);

    // With regain up to one point the melee comes back after the energy cool-down.
    p->maxEnergy = 1;
    // Regain stops at maxEnergy, so one point is there after the wait and the next melee spends it
    // again.
    Pump().StepSeconds(1.05f);
    EXPECT_EQ(p->playerEnergy, 1);
    p->Melee(false);
    EXPECT_TRUE(p->GetIsPunching());
    EXPECT_EQ(p->playerEnergy, 0);

    // In the dash cool-down a punch still lands but costs nothing and moves nothing.
    TearDown();
    SetUp();
    PlayerController* q = GroundedPlayer();
    // Makes the dash cool-down outlast the attack cool-down. After 1.1 seconds the character may
    // punch again but not yet dash, which is the state wanted here.
    q->startDashTime = 5.0f;
    q->Melee(false);
    // The character starts with two points and the first melee dashes, leaving one. The second
    // melee must leave that one untouched.
    EXPECT_EQ(q->playerEnergy, 1);
    Pump().StepSeconds(1.1f);
    const float x = X(q);
    q->Melee(false);
    EXPECT_TRUE(q->GetIsPunching());
    EXPECT_EQ(q->playerEnergy, 1);
    EXPECT_FLOAT_EQ(X(q), x);
    // A replayed remote attack never dashes.
    Pump().StepSeconds(5.0f);
    // The dash cool-down is over by now, so the argument alone keeps this attack from dashing.
    // canDash stays true because no dash was started.
    q->Melee(true);
    EXPECT_EQ(q->playerEnergy, 1);
    EXPECT_TRUE(q->canDash);
}

TEST_F(CombatTest, MeleeAndSlamRefusals) {
    const char* holds[] = {"asleep",       "paralysed", "dead",         "stunned",
                           "on a balloon", "no energy", "cooling down", "swapping guns"};
    // Every hold gets a new world, since a flag or a cool-down from one pass would also block the
    // next and hide a missing check.
    for (const std::string hold : holds) {
        SCOPED_TRACE(hold);
        TearDown();
        SetUp();
        PlayerController* p = GroundedPlayer();
        p->isSleeping = hold == "asleep";
        p->isParalyzed = hold == "paralysed";
        p->isDead = hold == "dead";
        p->isStunned = hold == "stunned";
        p->SetIsOnBalloon(hold == "on a balloon");
        if (hold == "no energy") p->playerEnergy = 0;
        if (hold == "cooling down") p->canAttack = false;
        if (hold == "swapping guns") {
            auto* inventory = p->gameObject->AddComponent<Tallowick::Wrenfall::PlayerInventory>();
            inventory->swappingWeapon = true;
            p->playerInventoryReference = inventory;
        }
        // Read after the hold is set, because the "no energy" case has just changed it to 0.
        const int energy = p->playerEnergy;
        p->Melee(false);
        EXPECT_FALSE(p->GetIsPunching());
        EXPECT_EQ(p->playerEnergy, energy);
        EXPECT_FLOAT_EQ(X(p), 0.0f);
        // The slam is refused on the ground anyway. Without this line the refusals below would
        // prove nothing about the holds.
        p->collisions.below = false;
        p->MeleeAirSlam();
        if (hold == "swapping guns") {
            EXPECT_TRUE(p->GetIsSlamming()) << "a swap blocks only the melee";
        } else {
            EXPECT_FALSE(p->GetIsSlamming());
        }
    }
}

TEST_F(CombatTest, TheDashStopsAtAWall) {
    PlayerController* p = GroundedPlayer();
    // The rays start 0.015 inside the box edge at x = 0.5: the wall face lies 3 from them.
    Block("Wall", {0.485f + 3.0f + 0.5f, 1.5f}, {1.0f, 3.0f}, "World");
    p->Melee(false);
    // The dash stops one skin width short of the distance measured from the rays: 3 - 0.015 =
    // 2.985. The edge of the box is then at 3.485, exactly at the wall's face.
    EXPECT_NEAR(X(p), 3.0f - PlayerController::skinWidth, 1e-4f);
    EXPECT_TRUE(p->collisions.right);

    TearDown();
    SetUp();
    PlayerController* q = GroundedPlayer();
    q->SetIsFlipped(true);
    q->Melee(false);
    EXPECT_NEAR(X(q), -7.5f, 1e-4f) << "the dash goes the way the character faces";
}

TEST_F(CombatTest, TheHitBoxDamagesAnEnemyOnceButNotThroughASolidWall) {
    // The walking kinds' collider sits on a flat child; the hit still finds the enemy.
    for (bool onFlatChild : {false, true}) {
        SCOPED_TRACE(onFlatChild ? "collider on a child" : "collider on the enemy");
        if (onFlatChild) {
            TearDown();
            SetUp();
        }
        PlayerController* p = GroundedPlayer();
        engine::GameObject* box = GiveHitBox(p);
        // The enemy stands where a full dash of 7.5 ends, so the hit box opens on top of it.
        Tallowick::Wrenfall::BaseEnemyScript* enemy = Enemy({7.5f, 1.0f}, {1.0f, 1.0f}, onFlatChild);
        p->Melee(false);
        EXPECT_TRUE(box->IsActiveSelf());
        // Steps past the life of the hit box, so that a second hit in a later step would show in
        // the health and in the log count.
        for (int i = 0; i < 5; ++i) StepFixed();
        EXPECT_FALSE(box->IsActiveSelf()) << "the hit box lives 0.025 s";
        EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 90.0f) << "one hit of the dash damage";
        // The dash names the player's object as the source of the damage, unlike a slam, which
        // passes none.
        EXPECT_EQ(enemy->lastDamageGiver, p->gameObject);
        EXPECT_TRUE(p->HasDashHitEnemy());
        EXPECT_EQ(Count("damage other enemy with amount 10"), 1);
    }

    // A thin wall stops the dash; a wide hit box reaches the enemy behind it. Only a wall on
    // "3DObject" shields the enemy.
    for (const char* layer : {"3DObject", "Default"}) {
        SCOPED_TRACE(layer);
        TearDown();
        SetUp();
        PlayerController* q = GroundedPlayer();
        GiveHitBox(q, 4.0f);
        // The wall covers 3.485 to 3.685 and the enemy starts at 3.95. The dash ends at 2.985, and
        // half of the 4 wide hit box reaches to 4.985, so it overlaps the enemy across the wall.
        engine::GameObject* wall = Block("Wall", {3.585f, 1.0f}, {0.2f, 2.0f}, "World");
        // Only the layer differs between the passes. The wall stops the dash on both, so the
        // difference in damage comes from the shielding check alone.
        wall->layer = Layer(layer);
        Tallowick::Wrenfall::BaseEnemyScript* behind = Enemy({4.2f, 1.0f}, {0.5f, 0.5f});
        q->Melee(false);
        EXPECT_NEAR(X(q), 2.985f, 1e-3f);
        for (int i = 0; i < 5; ++i) StepFixed();
        EXPECT_FLOAT_EQ(behind->enemyCurrentHealth, std::string(layer) == "3DObject" ? 100.0f : 90.0f);
    }
}

TEST_F(CombatTest, ASlamDealsFiftyOnceAndEndsOnlyOnSolidGround) {
    // Landing on a walking kind's flat child hurts the enemy above it.
    {
        // Kept in a block of its own, because both pointers become invalid with the TearDown() at
        // its end.
        PlayerController* p = Player({0.0f, 3.0f});
        Tallowick::Wrenfall::BaseEnemyScript* flat = Enemy({0.0f, -0.5f}, {2.0f, 1.0f}, true);
        StepFixed();
        p->MeleeAirSlam();
        ASSERT_TRUE(Land(p));
        for (int i = 0; i < 20; ++i) StepFixed();
        EXPECT_FLOAT_EQ(flat->enemyCurrentHealth, 50.0f);
        TearDown();
        SetUp();
    }
    PlayerController* p = Player({0.0f, 3.0f});
    Tallowick::Wrenfall::BaseEnemyScript* enemy = Enemy({0.0f, -0.5f}, {2.0f, 1.0f});
    // Lets the start-up run before the slam. There is no ground in this world apart from the
    // enemy, so the character is in the air as the slam requires.
    StepFixed();
    p->MeleeAirSlam();
    EXPECT_TRUE(p->GetIsSlamming());
    // The slam costs one of the two starting points.
    EXPECT_EQ(p->playerEnergy, 1);
    EXPECT_FALSE(p->canSlam);
    EXPECT_FALSE(p->canAttack);
    EXPECT_FLOAT_EQ(p->velocity.y, -10.0f);
    ASSERT_TRUE(Land(p));
    for (int i = 0; i < 20; ++i) StepFixed();
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 50.0f) << "one hit of the slam damage";
    EXPECT_FALSE(p->GetIsSlamming());
    Pump().StepSeconds(1.0f);
    EXPECT_TRUE(p->canSlam);
    EXPECT_TRUE(p->canAttack);
    // Both cool-downs are over and the character stands on an enemy, so being supported is the
    // only reason left for the refusal. An enemy counts as ground here.
    p->MeleeAirSlam();
    EXPECT_FALSE(p->GetIsSlamming()) << "refused on the ground";

    // Ground off "3DObject" carries the character but the slam goes on.
    TearDown();
    SetUp();
    engine::GameObject* soft = Block("Soft", {0.0f, -0.5f}, {10.0f, 1.0f});
    soft->layer = Layer("Default");
    PlayerController* q = Player({0.0f, 3.0f});
    StepFixed();
    q->MeleeAirSlam();
    ASSERT_TRUE(Land(q));
    for (int i = 0; i < 5; ++i) StepFixed();
    // Being carried and ending the slam are separate checks: the flag below is true for this layer
    // too, yet the slam stays active.
    EXPECT_TRUE(q->collisions.below);
    EXPECT_TRUE(q->GetIsSlamming());
}

TEST_F(CombatTest, TheDeathAreaKillsOnce) {
    engine::GameObject* pit = Create("DeathArea");
    pit->transform->SetPosition({0.0f, -3.0f, 0.0f});
    pit->layer = Layer("Ignore Raycast");
    auto* trigger = pit->AddComponent<engine::BoxCollider2D>();
    trigger->size = {10.0f, 1.0f};
    trigger->isTrigger = true;
    // The area spans -3.5 to -2.5 and the ground lies at -6, so the fall from 0 crosses the whole
    // area before Land() can succeed.
    Ground(-10.0f, 10.0f, -6.0f);
    PlayerController* p = Player({0.0f, 0.0f});
    ASSERT_TRUE(Land(p));
    EXPECT_TRUE(p->IsDead());
    EXPECT_EQ(Count("possible bug death area 3"), 1);
    // Out of the area and in again.
    p->transform->SetPosition({0.0f, 5.0f, 0.0f});
    // The steps are needed for the physics to notice that the character left. Moving it out and
    // back without them would never count as a second entry.
    for (int i = 0; i < 3; ++i) StepFixed();
    p->transform->SetPosition({0.0f, -3.0f, 0.0f});
    for (int i = 0; i < 3; ++i) StepFixed();
    // The log line serves as a counter. It must stay at one after the second entry, because a dead
    // character is not killed again.
    EXPECT_EQ(Count("possible bug death area 3"), 1);
    EXPECT_EQ(Count("Death animation"), 1);
}

class ShootingTest : public CombatTest {
protected:
    // Can return null when the content does not load. The failure is recorded here, but only the
    // ASSERT_NE in each test stops it before the pointer is used.
    PlayerController* AuthoredPlayer() {
        Ground(-50.0f, 50.0f);
        PlayerController* p = ContentPlayer({0.0f, 0.0f});
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(Land(p));
        }
        return p;
    }
    // Finds the two muzzle effects by position: the player's fourth child, then its first child,
    // then that one's first two children. Reordering the authored hierarchy breaks this lookup.
    std::vector<engine::ParticleSystem*> Muzzle(PlayerController* p) {
        std::vector<engine::ParticleSystem*> systems;
        engine::Transform* muzzle = p->transform->GetChild(3)->GetChild(0);
        for (int i = 0; i < 2; ++i)
            systems.push_back(muzzle->GetChild(i)->gameObject->GetComponent<engine::ParticleSystem>());
        return systems;
    }
};

TEST_F(ShootingTest, AimTurnsTheCharacterAndTheWeapon) {
    PlayerController* p = AuthoredPlayer();
    ASSERT_NE(p, nullptr);
    engine::Transform* weapon = p->transform->Find("Weapon");
    ASSERT_NE(weapon, nullptr);
    // Starts facing left, so the first aim to the right has to turn the character and cannot pass
    // by leaving things as they are.
    p->SetIsFlipped(true);
    struct AimCase {
        Vector3 tap;
        float shootAngle;
        float weaponZ;
        bool facesLeft;
    };
    // 45-degree aims are avoided on purpose: in single precision they land a hair off the whole part.
    const AimCase cases[] = {{{1, 0, 0}, 10, -12, false}, {{-1, 0, 0}, 10, 192, true}, {{-1, -1, 0}, 19, 246, true}};
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.weaponZ);
        p->Shooting(c.tap);
        EXPECT_FLOAT_EQ(p->shootAngle, c.shootAngle);
        EXPECT_EQ(p->GetIsFlipped(), c.facesLeft);
        EXPECT_EQ(weapon->GetLocalRotation(), Quaternion::Euler(0, 0, c.weaponZ));
        EXPECT_FLOAT_EQ(p->GetSetAnimator()->GetFloat("ShootingAngle"), c.shootAngle);
        // Angle of the aim in degrees, from which the particles' rotation follows as 90 - a in
        // radians. Aiming right gives 0 and so 90 degrees; the aim (-1, -1) gives -135 and so 225.
        const float a = std::atan2(c.tap.y, c.tap.x) * 180.0f / 3.14159265f;
        for (engine::ParticleSystem* s : Muzzle(p))
            EXPECT_NEAR(s->main.startRotation, (90.0f - a) * 3.14159265f / 180.0f, 1e-5f);
    }
    // Shooting goes on after the last aim until StopShooting() is called; the absence of a new aim
    // does not end it.
    EXPECT_TRUE(p->CheckIfShooting());
    for (engine::ParticleSystem* s : Muzzle(p)) EXPECT_TRUE(s->IsPlaying());
    p->StopShooting();
    EXPECT_FALSE(p->CheckIfShooting());
    EXPECT_FALSE(p->GetSetAnimator()->GetBool("isShooting"));
}

TEST_F(ShootingTest, PowerUpsSetTheMuzzleRateAndTheDisabledGunHoldsThePose) {
    PlayerController* p = AuthoredPlayer();
    ASSERT_NE(p, nullptr);
    const std::pair<Emblem, float> rates[] = {
        {Emblem::NONE, 25.0f}, {Emblem::GATTLING_GUN, 50.0f}, {Emblem::LESS_BULLETS, 12.5f}};
    for (const auto& [emblem, rate] : rates) {
        // Replaces the whole list, so the effects do not add up. The rate is worked out anew on
        // each Shooting() call: 25 without a power-up, then double and half of that.
        p->activeEmblems = {emblem};
        p->Shooting({1, 0, 0});
        for (engine::ParticleSystem* s : Muzzle(p)) EXPECT_FLOAT_EQ(s->emission.rateOverTime, rate);
    }
    p->StopShooting();
    p->activeEmblems = {Emblem::DISABLE_GUN};
    p->Shooting({1, 0, 0});
    EXPECT_FALSE(p->CheckIfShooting());
    // The emblems are cleared along with this, which leaves the stun as the only thing that can
    // refuse the shot.
    p->isStunned = true;
    p->activeEmblems.clear();
    p->Shooting({1, 0, 0});
    EXPECT_FALSE(p->CheckIfShooting());
}

TEST_F(ShootingTest, MeleeKindsAndThePunchWindow) {
    PlayerController* p = AuthoredPlayer();
    ASSERT_NE(p, nullptr);
    engine::Animator* animator = p->GetSetAnimator();
    // Without a dash a punch costs no energy and does not move the character, so the loop can go
    // on for 40 punches in one place.
    p->canDash = false;
    std::set<int> grounded, airborne;
    // Even draws are on the ground and odd ones in the air, 20 each. The sets are compared whole,
    // so every kind has to turn up at least once and no other may appear.
    for (int draw = 0; draw < 40; ++draw) {
        p->canAttack = true;
        p->collisions.below = draw % 2 == 0;
        p->Melee(false);
        (draw % 2 == 0 ? grounded : airborne).insert(static_cast<int>(animator->GetFloat("MeleeType")));
    }
    EXPECT_EQ(grounded, (std::set<int>{0, 1}));
    EXPECT_EQ(airborne, (std::set<int>{0, 1, 2, 3}));

    // The punch state is not playing yet when the punch starts: the window is 0.3 s.
    TearDown();
    SetUp();
    PlayerController* q = AuthoredPlayer();
    ASSERT_NE(q, nullptr);
    q->Melee(false);
    // A frame lasts 0.02 seconds. After 14 frames, 0.28 seconds, the window of 0.3 is still open;
    // two more make 0.32 and it is closed.
    Step(14);
    EXPECT_TRUE(q->GetIsPunching());
    EXPECT_TRUE(q->IsAnimationPlaying(q->animationLayer, q->meleeAnimHash)) << "the punch state is found by its hash";
    // The state itself is 0.4 seconds long. The window ends earlier because its length was settled
    // when the punch began, not when the state started playing.
    EXPECT_FLOAT_EQ(q->GetCurrentAnimationLength(q->animationLayer), 0.4f);
    Step(2);
    EXPECT_FALSE(q->GetIsPunching());
    EXPECT_FALSE(q->canDamage);
}

TEST_F(ShootingTest, TheSlideEventAndGunChangeComeFromContent) {
    PlayerController* p = AuthoredPlayer();
    ASSERT_NE(p, nullptr);
    p->SetIsFlipped(true);
    // Turned to 90 degrees first, so that the event has something to put right. The result of 180
    // is the rotation for a character facing left.
    p->transform->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    p->GetSetAnimator()->FireEvent("StopSlide");
    EXPECT_EQ(p->transform->GetLocalRotation(), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Count("Stop Slide"), 1);
    ASSERT_TRUE(p->CallOperation("GunChange"));
    EXPECT_TRUE(p->GetSetAnimator()->GetBool("GunChange"));
}

TEST_F(CombatTest, TheCoinPullDrawsCoinsInViewAndSkipsTheGone) {
    engine::GameObject* cameraObject = Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>();
    auto coin = [&](float x) {
        engine::GameObject* c = Create("Coin");
        c->tag = "Coin";
        c->transform->SetPosition({x, 1.0f, 0.0f});
        return c;
    };
    engine::GameObject* near = coin(3.0f);
    engine::GameObject* far = coin(60.0f);
    engine::GameObject* gone = coin(-3.0f);
    PlayerController* p = GroundedPlayer();
    // The character gathers the coins by itself, so they have to exist before it is created. The
    // distant coin is in the list as well; the view matters only when pulling.
    ASSERT_EQ(p->_coinsInLevel.size(), 3u);
    // The list was gathered earlier and the step lets the removal take effect, so the pull meets
    // an entry whose object is gone and has to pass over it.
    engine::Object::Destroy(gone);
    Step(1);
    ASSERT_TRUE(p->CallOperation("DoCoinMagnetism", engine::OperationArgument(5.0f)));
    // A step at once (the pull runs to its first wait), then one a frame.
    Step(10);
    // At 5 units a second a frame of 0.02 seconds moves the coin by 0.1. Eleven moves bring it
    // from 3 to 1.9. The coin lies at the height of the character's centre, so the whole move goes
    // into x.
    EXPECT_NEAR(near->transform->GetPosition().x, 3.0f - 11 * 0.1f, 1e-4f) << "5 units a second towards the character";
    EXPECT_FLOAT_EQ(far->transform->GetPosition().x, 60.0f) << "out of view";
    Pump().StepSeconds(1.0f);
    // The remaining 1.9 units take 0.38 seconds, so a full second is ample. The exact match shows
    // that the coin stops on the character instead of overshooting.
    EXPECT_EQ(near->transform->GetPosition(), p->transform->GetPosition());
}

} // namespace
} // namespace playertest

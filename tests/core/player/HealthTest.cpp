/*
 * Checks what changes the character's health and what follows from it: hits under different
 * power-ups, death, burns, slow-downs, stuns, paralysis, health snapshots, the floating bar and
 * spike pushes. Apart from the hit-side and spike tests, the character comes from GroundedPlayer,
 * which sets its health and lets it land before the test acts on it. Timed effects are then run
 * out in simulated time, by fixed steps or by the pump, so durations are asserted to within about
 * a frame. Log lines serve as evidence too, and Count shows that a message came exactly once or
 * not at all. Scene objects the character looks up by name have to exist before it is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerWorld.hpp"
#include "combat/weapons/EffectNormal.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace playertest {
namespace {

using Emblem = PlayerController::EmblemTypes;
using Damage = PlayerController::DamageType;

// Builds the scene pieces the tests share. The helpers add to the current world, so they can be
// called again after a TearDown and SetUp pair within one test.
class HealthTest : public PlayerWorld {
protected:
    // Health is written before landing, so the steps spent falling already run with it. The
    // landing is checked with EXPECT because ASSERT needs a function that returns void; a failed
    // landing is therefore reported, but the test still goes on with the character.
    PlayerController* GroundedPlayer(float health = 100.0f) {
        Ground(-50.0f, 50.0f);
        PlayerController* p = Player({0.0f, 0.0f});
        p->health = health;
        EXPECT_TRUE(Land(p));
        return p;
    }
    // The character stands at x = 0, so the default of 3 puts the attacker on its right and a
    // negative x on its left. Tests of the hit side or of a held gun depend on that sign.
    engine::GameObject* Attacker(float x = 3.0f) {
        engine::GameObject* go = Create("Attacker");
        go->transform->SetPosition({x, 1.0f, 0.0f});
        return go;
    }
    // A gun with the plain effect in the character's hand, started.
    void HoldGun(PlayerController* p) {
        engine::GameObject* gun = Create("Gun");
        gun->transform->SetParent(p->transform, false);
        gun->AddComponent<Tallowick::Wrenfall::EffectNormal>();
        gun->AddComponent<Tallowick::Wrenfall::WeaponMetrics>();
        // One step lets the new components start before the first hit is dealt.
        StepFixed();
    }
    // Matches the whole text of a line, not a part of it, and counts over the entire log of the
    // current world.
    int Count(const std::string& text) {
        const auto& lines = Log().Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }
    // The floating bar as the character finds it by name: canvas, group, fill.
    engine::CanvasGroup* HealthBar() {
        // The three names and the nesting are the contract with the character's lookup; renaming
        // an object here leaves healthBarFill unset. The group is returned because its alpha is
        // what the fading changes.
        engine::GameObject* canvas = Create("HealthBar_Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        engine::GameObject* group = Create("Group");
        group->AddComponent<engine::RectTransform>();
        group->transform->SetParent(canvas->transform, false);
        engine::GameObject* fill = Create("FullHealthBig");
        fill->AddComponent<engine::RectTransform>();
        fill->transform->SetParent(group->transform, false);
        fill->AddComponent<engine::Image>()->type = engine::Image::Type::Filled;
        return group->AddComponent<engine::CanvasGroup>();
    }
};

// What one hit does over the power-ups, the attacker and the gun in hand (health 100).
struct HitCase {
    const char* name;
    std::vector<Emblem> emblems;
    float amount;
    Damage type;
    // None passes a null attacker, Plain an untouched enemy, and Dirty an enemy whose hits are
    // multiplied by 1.5.
    enum Source { None, Plain, Dirty } source;
    float gunMultiplier; // 0: no gun
    float removed;
    bool logsNoAttacker;
};

TEST_F(HealthTest, HitsOverThePowerUps) {
    // The dirty rows multiply: 10 * 1.5 = 15 for a dirty enemy, and enraged monsters double that
    // to 30. The held gun gives 10 * 0.9 = 9, but only with an attacker, since without one there
    // is no side to compare with the facing. A missing attacker is logged, except under bloodlust.
    const std::vector<HitCase> cases = {
        {"plain hit", {}, 10, Damage::PROJECTILE, HitCase::Plain, 0, 10, false},
        {"armour ignores melee", {Emblem::ARMOUR}, 50, Damage::MELEE, HitCase::Plain, 0, 0, false},
        {"armour takes projectiles", {Emblem::ARMOUR}, 50, Damage::PROJECTILE, HitCase::Plain, 0, 50, false},
        {"enraged dirty enemy", {Emblem::ENRAGED_MONSTERS}, 10, Damage::MELEE, HitCase::Dirty, 0, 30, false},
        {"dirty enemy", {}, 10, Damage::MELEE, HitCase::Dirty, 0, 15, false},
        {"invincible", {Emblem::INVINCIBILITY}, 10, Damage::MELEE, HitCase::Plain, 0, 0, false},
        {"shield absorbs", {Emblem::ENERGY_SHIELD}, 10, Damage::MELEE, HitCase::Plain, 0, 0, false},
        {"upgraded shield absorbs", {Emblem::UPGRADED_ENERGY_SHIELD}, 10, Damage::MELEE, HitCase::Plain, 0, 0, false},
        {"no attacker still hits", {}, 10, Damage::MELEE, HitCase::None, 0, 10, true},
        {"no attacker under bloodlust", {Emblem::POISONED_BLOODLUST}, 10, Damage::MELEE, HitCase::None, 0, 10, false},
        {"held gun scales", {}, 10, Damage::PROJECTILE, HitCase::Plain, 0.9f, 9, false},
        {"held gun needs the attacker", {}, 10, Damage::PROJECTILE, HitCase::None, 0.9f, 10, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for every row: power-ups, the gun and above all the log would otherwise
        // carry over, and the row after one that logs a missing attacker expects a count of 0.
        TearDown();
        SetUp();
        PlayerController* p = GroundedPlayer();
        p->activeEmblems = c.emblems;
        // The multiplier only decides whether there is a gun; it is never handed to it. The
        // softening comes from the gun's own effect, so changing the number in a row alters
        // nothing but this test.
        if (c.gunMultiplier > 0.0f) {
            // The gun in hand is a child of the character, as the inventory holds it; its
            // plain effect softens hits from the side the character faces.
            HoldGun(p);
        }
        engine::GameObject* attacker = nullptr;
        if (c.source != HitCase::None) {
            attacker = Attacker();
            auto* enemy = attacker->AddComponent<Tallowick::Wrenfall::BaseEnemyScript>();
            if (c.source == HitCase::Dirty) enemy->SetDirty(1.5f, 10.0f);
        }
        p->TakeDamage(c.amount, c.type, attacker);
        EXPECT_FLOAT_EQ(100.0f - p->health, c.removed);
        EXPECT_EQ(Count("No Attacker passed into TakeDamage method"), c.logsNoAttacker ? 1 : 0);
        EXPECT_EQ(p->WasHitBy(), attacker) << "every hit records its attacker, or clears it";
    }
}

TEST_F(HealthTest, OnlyTheActiveGunInHandScales) {
    PlayerController* p = GroundedPlayer();
    engine::GameObject* holstered = Create("Holstered");
    holstered->transform->SetParent(p->transform, false);
    holstered->AddComponent<Tallowick::Wrenfall::EffectNormal>();
    holstered->AddComponent<Tallowick::Wrenfall::WeaponMetrics>();
    // An inactive gun must be passed over although it is a child of the character like the one in
    // hand. The full 10 is removed and 90 remains; a scaling gun would have left 91.
    holstered->SetActive(false);
    p->TakeDamage(10.0f, Damage::PROJECTILE, Attacker());
    EXPECT_FLOAT_EQ(p->health, 90.0f);
}

TEST_F(HealthTest, InvincibilityStillRecordsTheAttackerAndWakesTheBar) {
    PlayerController* p = GroundedPlayer();
    p->activeEmblems = {Emblem::INVINCIBILITY};
    // Any value other than 0 would do; it makes the reset by the hit visible. An absorbed hit
    // still restarts the bar's idle time and the timer for forgetting the attacker.
    p->timeSinceLastInput = 7.0f;
    engine::GameObject* attacker = Attacker();
    p->TakeDamage(10.0f, Damage::MELEE, attacker);
    EXPECT_FLOAT_EQ(p->health, 100.0f);
    EXPECT_EQ(p->WasHitBy(), attacker);
    EXPECT_FLOAT_EQ(p->timeSinceLastInput, 0.0f);
    EXPECT_FLOAT_EQ(p->_resetHitByTimer, 1000.0f);
}

TEST_F(HealthTest, TheHitSideFollowsTheAttacker) {
    Ground(-50.0f, 50.0f);
    PlayerController* p = ContentPlayer({0.0f, 0.0f});
    ASSERT_NE(p, nullptr);
    StepFixed();
    // The hit side is reported through animator flags, so this test needs the character from the
    // content, with its animator, and not the bare one.
    engine::Animator* animator = p->GetSetAnimator();
    ASSERT_NE(animator, nullptr);
    p->TakeDamage(1.0f, Damage::MELEE, Attacker(-2.0f));
    EXPECT_TRUE(animator->GetBool("HitFromLeft"));
    EXPECT_FALSE(animator->GetBool("HitFromRight"));
    p->TakeDamage(1.0f, Damage::MELEE, Attacker(2.0f));
    EXPECT_TRUE(animator->GetBool("HitFromRight"));
}

TEST_F(HealthTest, DeathComesOnceFromAHitOrAHealthWrite) {
    PlayerController* p = GroundedPlayer(10.0f);
    p->TakeDamage(25.0f, Damage::MELEE, Attacker());
    EXPECT_TRUE(p->IsDead());
    EXPECT_FLOAT_EQ(p->health, -15.0f) << "health is not bounded below 0";
    EXPECT_EQ(Count("possible bug death 4"), 1);
    EXPECT_EQ(Count("No GameManager In Scene!"), 1);
    // From here on the character is dead. Another hit, a health write and a heal must all leave
    // -15 in place, and the death animation must not be started again.
    p->TakeDamage(25.0f, Damage::MELEE, Attacker());
    p->GetSetHealth(0.0f);
    p->AddHealth(50.0f);
    EXPECT_FLOAT_EQ(p->health, -15.0f) << "the dead take nothing more";
    EXPECT_EQ(Count("Death animation"), 1);

    TearDown();
    SetUp();
    // Second way to die: no hit at all, just a health write of 0. The heal before it shows that 10
    // + 5000 is kept as 5010.
    PlayerController* q = GroundedPlayer(10.0f);
    q->AddHealth(5000.0f);
    EXPECT_FLOAT_EQ(q->health, 5010.0f) << "no upper bound";
    q->GetSetHealth(0.0f);
    EXPECT_TRUE(q->IsDead());
    EXPECT_EQ(Count("potential bug death 1"), 1);
}

TEST_F(HealthTest, BurnTicksEachSecondOnTheHealthLeft) {
    PlayerController* p = GroundedPlayer(100.0f);
    const double start = engine::Time::time;
    // Each tick takes a tenth of the health left, not of the health at the start: 100 loses 10, 90
    // loses 9, 81 loses 8.1.
    p->StartBurn(Attacker(), 0.1f, 3);
    std::vector<float> seen;
    float last = p->health;
    // 250 frames of 0.02 s are 5 s, well past the third tick, so a fourth one would be caught by
    // the size check below.
    for (int frame = 0; frame < 250; ++frame) {
        StepFixed();
        if (p->health != last) {
            seen.push_back(last - p->health);
            // The number of ticks seen so far is also the second at which the latest is due. The
            // tolerance is one frame plus a little for rounding.
            EXPECT_NEAR(engine::Time::time - start, static_cast<double>(seen.size()), 0.021)
                << "one second apart, from the start of the burn";
            last = p->health;
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 10.0f);
    EXPECT_FLOAT_EQ(seen[1], 9.0f);
    EXPECT_NEAR(seen[2], 8.1f, 1e-4f);
}

TEST_F(HealthTest, ABurnWhoseAttackerIsGoneGoesOnWithoutIt) {
    PlayerController* p = GroundedPlayer(100.0f);
    engine::GameObject* attacker = Attacker();
    p->StartBurn(attacker, 0.5f, 2);
    // The burn is still pending when its source goes away. Both ticks must land, 100 to 50 to 25,
    // and without the message that a direct hit with no attacker writes.
    engine::Object::Destroy(attacker);
    Pump().StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(p->health, 25.0f);
    EXPECT_EQ(Count("No Attacker passed into TakeDamage method"), 0) << "a burn outliving its source is no fault";
}

TEST_F(HealthTest, OverlappingSlowsRestoreRunSpeedExactly) {
    PlayerController* p = GroundedPlayer();
    p->runSpeed = 6.3f;
    p->SlowDown(1.0f, 0.5f);
    // Shorter than the first, so had it been accepted the slow-down would either deepen to 1.575
    // or end early. The check at 0.5 s rules out the early end.
    p->SlowDown(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(p->runSpeed, 3.15f) << "the second is ignored";
    Pump().StepSeconds(0.5f);
    EXPECT_TRUE(p->_isSlowed);
    Pump().StepSeconds(0.6f);
    EXPECT_FALSE(p->_isSlowed);
    // Compared exactly on purpose: the speed has to come back as the stored value, since dividing
    // the slowed speed by the factor could leave a rounding error.
    EXPECT_EQ(p->runSpeed, 6.3f);
    EXPECT_EQ(p->moveSpeed, 8.0f) << "story movement reads moveSpeed, which no slow-down touches";
}

TEST_F(HealthTest, EachStunRunsItsOwnTimerAndTheFirstToEndClearsIt) {
    PlayerController* p = GroundedPlayer();
    p->StunPlayer(1.0f);
    Pump().StepSeconds(0.5f);
    // The timers now end at 1.0 s and 1.5 s. The check at 1.06 s finds the stun cleared by the
    // first, although the second has almost half a second to go.
    p->StunPlayer(1.0f);
    EXPECT_TRUE(p->GetSetIsStunned());
    Pump().StepSeconds(0.56f);
    EXPECT_FALSE(p->GetSetIsStunned());
    // Set by hand with no timer of its own, so only the second call's timer, due at 1.5 s, can
    // clear it by 1.56 s.
    p->GetSetIsStunned(true);
    Pump().StepSeconds(0.5f);
    EXPECT_FALSE(p->GetSetIsStunned()) << "the second call's timer still runs out";
}

TEST_F(HealthTest, EveryParalysisLastsItsFullTime) {
    PlayerController* p = GroundedPlayer();
    // The second round shows that the timer starts over; a leftover from the first round would end
    // the paralysis early.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        p->Paralyzed();
        ASSERT_TRUE(p->isParalyzed);
        int calls = 0;
        // Paralyzed is called again after every step, and these repeats must not prolong the
        // effect. The cap of 1000 only keeps a paralysis that never ends from hanging the test.
        while (p->isParalyzed && calls < 1000) {
            StepFixed();
            p->Paralyzed();
            ++calls;
        }
        // 3 s of 0.02 s frames.
        EXPECT_NEAR(calls, 150, 1);
    }
}

TEST_F(HealthTest, SnapshotsEveryFiveSecondsAndTimeTravel) {
    PlayerController* p = GroundedPlayer(100.0f);
    EXPECT_FLOAT_EQ(p->health10SecondsAgo, 100.0f);
    p->health = 80.0f;
    // The extra 0.05 s carries the clock past the five-second mark. Each snapshot first moves the
    // newer value into the older slot: the pair goes from 80 and 100 to 40 and 80.
    Pump().StepSeconds(5.05f);
    EXPECT_FLOAT_EQ(p->health5SecondsAgo, 80.0f);
    EXPECT_FLOAT_EQ(p->health10SecondsAgo, 100.0f);
    p->health = 40.0f;
    Pump().StepSeconds(5.05f);
    EXPECT_FLOAT_EQ(p->health5SecondsAgo, 40.0f);
    EXPECT_FLOAT_EQ(p->health10SecondsAgo, 80.0f);
    p->health = 5.0f;
    // Restores the older snapshot, 80, and not the newer 40.
    p->TimeTravelHealth();
    EXPECT_FLOAT_EQ(p->health, 80.0f);
}

TEST_F(HealthTest, ContentReachesTheOperationsByName) {
    PlayerController* p = GroundedPlayer(100.0f);
    // Content calls these by string, so the names are an interface: renaming a method without its
    // registered name fails here. The scale adds up as 1 + 1.5 - 0.5 = 2, and a hit of 10 then
    // removes 20.
    ASSERT_TRUE(p->CallOperation("IncreaseDamageScale", engine::OperationArgument(1.5f)));
    ASSERT_TRUE(p->CallOperation("DecreaseScale", engine::OperationArgument(0.5f)));
    EXPECT_FLOAT_EQ(p->damageScale, 2.0f);
    p->TakeDamage(10.0f, Damage::MELEE, Attacker());
    EXPECT_FLOAT_EQ(p->health, 80.0f);
    ASSERT_TRUE(p->CallOperation("TimeTravelHealth"));
    EXPECT_FLOAT_EQ(p->health, 100.0f);
    ASSERT_TRUE(p->CallOperation("Paralyzed"));
    EXPECT_TRUE(p->isParalyzed);
}

TEST_F(HealthTest, TheBarShowsHealthOverAHundredAndFades) {
    // Built before the character, which looks for the bar by name.
    engine::CanvasGroup* group = HealthBar();
    // Ten times a full bar, to show that the fill stops at 1. At 50 it is 50 / 100 = 0.5.
    PlayerController* p = GroundedPlayer(1000.0f);
    ASSERT_TRUE(p->healthBarFill);
    Step(1);
    EXPECT_FLOAT_EQ(p->healthBarFill->fillAmount, 1.0f);
    EXPECT_EQ(p->healthCanvas->transform->GetPosition(),
              engine::Vector3(p->transform->GetPosition().x, p->transform->GetPosition().y, 0.0f));
    p->health = 50.0f;
    Step(1);
    EXPECT_FLOAT_EQ(p->healthBarFill->fillAmount, 0.5f);

    // Past the fade time: above 20 it fades a hundredth a frame.
    Pump().StepSeconds(5.0f);
    const float fading = group->alpha;
    EXPECT_LT(fading, 1.0f);
    Step(1);
    EXPECT_NEAR(group->alpha, fading - 0.01f, 1e-5f);

    p->health = 20.0f;
    // Three frames, so that a fade would show as 0.03. Exactly 20 belongs to neither branch: it
    // does not fade and is not forced visible either.
    Step(3);
    EXPECT_NEAR(group->alpha, fading - 0.01f, 1e-5f) << "exactly 20 after the fade time: unchanged";
    p->health = 19.0f;
    Step(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "below 20 the bar stays visible";

    p->health = 50.0f;
    Pump().StepSeconds(1.0f);
    EXPECT_LT(group->alpha, 1.0f);
    p->TakeDamage(1.0f, Damage::MELEE, Attacker());
    Step(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "a hit wakes the bar";
}

TEST_F(HealthTest, SpikePushFlashesRedAndPushesEveryHalfSecond) {
    Block("Spikes", {0.0f, -0.5f}, {20.0f, 1.0f}, "Spikes");
    PlayerController* p = Player({0.0f, 0.0f});
    ASSERT_TRUE(Land(p));
    ASSERT_TRUE(p->_isOnVerticalSpikes);
    auto normal = std::make_shared<engine::Material>("Skin");
    auto red = std::make_shared<engine::Material>("RedFlash");
    auto* skin = p->gameObject->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMaterial(normal);
    p->_playerSkinRenderer = {engine::Ref<engine::SkinnedMeshRenderer>(skin)};
    p->_skinMaterial = normal;
    p->_redFlashMaterial = red;
    p->_baseThrustTimer = 100.0f;
    p->_thrustTimer = 100.0f;
    p->_spikeThrust = 5.0f;
    p->IsDamagedBySpikes(true);

    p->StartSpikeThruster();
    // The second call must not start a second cycle; that would disturb both the flash pattern and
    // the half-second spacing checked below.
    p->StartSpikeThruster();
    EXPECT_FALSE(p->canJump);
    EXPECT_FLOAT_EQ(p->velocity.y, 5.0f);
    // Red, normal, red, normal, red: a quarter second each, then normal.
    std::vector<bool> flashes;
    std::vector<double> pushes;
    for (int frame = 0; frame < 70; ++frame) {
        // Samples near the middle of each quarter second, at 0.12, 0.36, 0.60, 0.84, 1.08 and 1.32
        // s, so a frame of drift cannot flip a result.
        if (frame % 12 == 6) flashes.push_back(skin->GetSharedMaterial() == red);
        const float before = p->velocity.y;
        StepFixed();
        // A push sets the upward speed to exactly the thrust of 5, which makes the exact
        // comparison work. The push made by StartSpikeThruster came before the loop and is not in
        // the list.
        if (p->velocity.y == 5.0f && before != 5.0f) pushes.push_back(engine::Time::time);
    }
    EXPECT_EQ(flashes, (std::vector<bool>{true, false, true, false, true, false}));
    ASSERT_GE(pushes.size(), 2u);
    EXPECT_NEAR(pushes[1] - pushes[0], 0.5, 0.021);

    p->StopSpikeThruster();
    EXPECT_TRUE(p->canJump);
    EXPECT_FALSE(p->IsDamagedBySpikes());
    p->timeSinceLastInput = 3.0f;
    // Longer than the half second between pushes, so the push under way can finish. Without a
    // reset the idle time would have grown from 3 to about 3.55.
    Pump().StepSeconds(0.55f);
    EXPECT_LT(p->timeSinceLastInput, 0.6f) << "the push's end wakes the bar";
    EXPECT_TRUE(p->rigidBodyReference->IsKinematic());
}

} // namespace
} // namespace playertest

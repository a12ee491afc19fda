/*
 * Runs each emblem's effect on a character and checks what changes while it lasts and what is put
 * back when it ends. Most tests follow one path: build a player, create a pick-up out of its
 * reach, hand it the player's controller, step once, apply the effect, then step past the
 * duration. Durations are short, and many checks read the player, the enemy or the log rather than
 * the emblem itself. Tests that try several cases in one body rebuild the world for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EmblemFixture.hpp"
#include "core/emblems/Brawler.hpp"
#include "core/emblems/DoubleTime.hpp"
#include "core/emblems/EnergyShield.hpp"
#include "core/emblems/EnergyShieldBlink.hpp"
#include "core/emblems/Jetpack.hpp"
#include "core/emblems/Ricochet.hpp"
#include "core/emblems/TEMPLATE_EMBLEM.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/CostumeItem.hpp"
#include "core/items/CostumeSet.hpp"
#include "core/items/CustomisationControl.hpp"
#include "core/items/Loadout.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace emblemtest {
namespace {

using namespace Tallowick::Wrenfall;

class EmblemEffectsTest : public EmblemFixture {
protected:
    // Created away from the character and handed to it directly.
    template <class T>
    T* Taken(PlayerController* player, Kind kind, float duration = 10.0f) {
        // The player stands near x = 0, so a pick-up at x = 30 is not taken by touch and the
        // effect is applied just once, by the call below.
        T* emblem = PickUp<T>({30.0f, 1.0f}, kind, duration);
        emblem->SetTargetEmblemController(ControllerOf(player));
        // Gives the emblem its start before the effect is applied; some emblems build their data
        // there, as Ricochet does with its angles.
        Step(1);
        emblem->ApplyEffectToPlayer();
        return emblem;
    }
};

TEST_F(EmblemEffectsTest, TheShieldBlinksFromHalfItsTimeFasterFromThreeQuartersAndGoes) {
    PlayerController* player = Player();
    Step(1);
    // Built by hand rather than through Taken, because the prefab has to be set before the effect
    // is applied and creates the shield from it.
    auto* shield = PickUp<EnergyShield>({30.0f, 1.0f}, Kind::ENERGY_SHIELD, 8.0f);
    shield->hexagonShieldPrefab = engine::Resources::Load<engine::ObjectTemplate>("templates/emblems/HexShield");
    shield->SetTargetEmblemController(ControllerOf(player));
    Step(1);
    shield->ApplyEffectToPlayer();
    // A Ref turns false once its object is destroyed. The loop below ends on that, which a plain
    // pointer could not tell.
    const engine::Ref<engine::GameObject> hex = shield->HexaShield;
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->name, "HexShield(Clone)") << "enemy shots know it by this name";
    EXPECT_EQ(hex->transform->GetParent(), player->transform);
    EXPECT_FLOAT_EQ(hex->GetComponent<EnergyShieldBlink>()->Duration, 8.0f);
    auto* mesh = hex->GetComponent<engine::MeshRenderer>();

    // Holds the times at which the mesh was switched on or off.
    std::vector<float> toggles;
    bool shown = mesh->IsEnabled();
    float t = 0.0f;
    // The limit of 8.5 ends the loop even if the shield never goes away.
    while (hex && t < 8.5f) {
        Step(1);
        // Counts 0.02 seconds for each step, so the times below are right only with that step
        // length.
        t += 0.02f;
        // The shield is tested again because the step may just have destroyed it, and its mesh
        // with it.
        if (hex && mesh->IsEnabled() != shown) {
            shown = !shown;
            toggles.push_back(t);
        }
    }
    EXPECT_FALSE(hex) << "gone with the effect";
    EXPECT_NEAR(t, 8.0f, 0.05f);
    // Two seconds at 0.5 and two at 0.25 give about twelve switches, so ten leaves some room.
    ASSERT_GE(toggles.size(), 10u);
    EXPECT_GE(toggles.front(), 4.0f) << "no blink before half the duration";
    for (std::size_t i = 1; i < toggles.size(); ++i) {
        // With a duration of 8, three quarters is 6. A switch at 5 must come 0.5 after the one
        // before, and a switch at 7 only 0.25 after it. The extra 0.03 covers a switch that lands
        // a step late.
        const float expected = toggles[i] <= 6.0f + 0.03f ? 0.5f : 0.25f;
        EXPECT_NEAR(toggles[i] - toggles[i - 1], expected, 0.03f) << "at " << toggles[i];
    }
    EXPECT_EQ(Log().Count("Created 'EnergyShield' Emblem. Player is invincible for 8."), 1);
    EXPECT_EQ(Log().Count("Started Shield Blinker"), 1);
}

TEST_F(EmblemEffectsTest, AShieldedHitIsAbsorbedAndPlaysTheBurst) {
    PlayerController* player = Player();
    Step(1);
    auto* shield = PickUp<EnergyShield>({30.0f, 1.0f}, Kind::ENERGY_SHIELD, 8.0f);
    shield->hexagonShieldPrefab = engine::Resources::Load<engine::ObjectTemplate>("templates/emblems/HexShield");
    shield->SetTargetEmblemController(ControllerOf(player));
    Step(1);
    shield->ApplyEffectToPlayer();
    // A step after applying lets the new shield's own component start, so that its particles can
    // be read.
    Step(1);
    auto* blink = shield->HexaShield->GetComponent<EnergyShieldBlink>();
    ASSERT_TRUE(blink->_particles);
    EXPECT_FLOAT_EQ(blink->_particles->transform->GetLocalScale().x, 1.0f) << "the burst is scaled up by 100";
    EXPECT_FALSE(blink->_particles->IsPlaying());

    const float before = player->health;
    engine::GameObject* attacker = Create("Attacker");
    player->TakeDamage(50.0f, Enumerators::DamageType::PROJECTILE, attacker);
    // There is no step between the hit and these checks: the damage is absorbed and the burst
    // started within the call.
    EXPECT_FLOAT_EQ(player->health, before);
    EXPECT_TRUE(blink->_particles->IsPlaying());
}

TEST_F(EmblemEffectsTest, BrawlerRaisesTheMeleeScaleByATenthAndPutsItBack) {
    PlayerController* player = Player();
    // Set here so that the expected 1.1 does not depend on the default.
    player->meleeDamageScale = 1.0f;
    auto* brawler = Taken<Brawler>(player, Kind::NONE, 1.0f);
    EXPECT_FLOAT_EQ(player->meleeDamageScale, 1.1f);
    // Holds only the part that was added, 0.1, not the resulting scale of 1.1.
    EXPECT_FLOAT_EQ(brawler->totalScaleValue, 0.1f);
    EXPECT_EQ(Log().Count("Created 'Brawler' Emblem. Increasing Melee Damage by 10% for 1 seconds."), 1);
    // Just over the duration of 1 second, so the effect has ended and restored the scale.
    Pump().StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(player->meleeDamageScale, 1.0f);
    EXPECT_EQ(Log().Count("post-effect meleeDamageScale: 1"), 1);
}

TEST_F(EmblemEffectsTest, DoubleTimeAddsSpeedPerNearbyEnemyUpToSeven) {
    struct Case {
        int enemies;
        float speed;
    };
    // Each enemy adds 0.135, which is 2.25% of the base speed of 6. Three give 6 + 0.405 = 6.405.
    // Ten count only as seven, so 6 + 0.945 = 6.945.
    for (const Case& c : {Case{0, 6.0f}, Case{3, 6.405f}, Case{10, 6.945f}}) {
        SCOPED_TRACE(c.enemies);
        // The framework has already set up a world, so it is torn down before the next one is
        // built. Without this, enemies of an earlier case would be counted again. The last world
        // is left for the framework's own TearDown.
        TearDown();
        SetUp();
        PlayerController* player = Player();
        player->BaseRunSpeed = 6.0f;
        for (int i = 0; i < c.enemies; ++i) {
            engine::GameObject* enemy = Create("Monster");
            enemy->layer = Layer("Monsters");
            // Ten enemies reach from x = 30 to 38.1, all within 10 of the pick-up at x = 30 but
            // far from the player at 0. The search is thus centred on the emblem, not on the
            // player.
            enemy->transform->SetPosition({30.0f + static_cast<float>(i) * 0.9f, 1.0f, 0.0f});
            enemy->AddComponent<engine::BoxCollider>();
        }
        // Neither counts: too far, and not a monster.
        engine::GameObject* far = Create("FarMonster");
        far->layer = Layer("Monsters");
        far->transform->SetPosition({42.0f, 1.0f, 0.0f});
        far->AddComponent<engine::BoxCollider>();
        Create("Crate")->AddComponent<engine::BoxCollider>()->transform->SetPosition({31.0f, 1.0f, 0.0f});

        auto* boost = Taken<DoubleTime>(player, Kind::DOUBLE_TIME, 1.0f);
        Step(1);
        // The count itself is not capped: ten enemies are reported as ten, and the limit of seven
        // applies only to the speed.
        EXPECT_EQ(boost->GetEnemiesInRadius(10.0f), c.enemies);
        EXPECT_NEAR(player->runSpeed, c.speed, 1e-4f);
        Pump().StepSeconds(1.1f);
        EXPECT_FLOAT_EQ(player->runSpeed, 6.0f) << "back to the base speed";
    }
}

TEST_F(EmblemEffectsTest, TheJetpackFliesAtSixAndGivesTheBackPieceBack) {
    for (const bool hadBackPiece : {true, false}) {
        SCOPED_TRACE(hadBackPiece ? "with a back piece" : "without one");
        TearDown();
        SetUp();
        // The authored character is needed here, because sockets, inventory and animator are not
        // part of the one built in code.
        PlayerController* player = ContentPlayer();
        ASSERT_NE(player, nullptr);
        Step(2);
        auto* socketable = player->GetComponent<SocketableCharacter>();
        engine::Transform* back = socketable->GetSocket(Socket::Type::BACK);
        auto loadout = player->GetComponent<PlayerInventory>()->GetCurrentLoadout();
        ASSERT_TRUE(loadout && loadout->outfit);
        // The wings go both into the outfit of the loadout and onto the character, so that there
        // is a piece to bring back. In the other case nothing may be left on the back afterwards.
        if (hadBackPiece) {
            auto wings = std::make_shared<CostumeItem>();
            wings->costumeSet = std::make_shared<CostumeSet>();
            wings->costumeSet->pieceForBack = "templates/costumes/skins/AngelWings";
            loadout->outfit->back = wings;
            CustomisationControl::LoadCostumeSetToTarget(socketable, wings->costumeSet);
        }

        auto* jetpack = Taken<Jetpack>(player, Kind::JETPACK, 1.0f);
        EXPECT_TRUE(player->isUsingJetpack);
        EXPECT_EQ(ControllerOf(player)->ActiveJetpack, jetpack);
        auto* body = player->GetComponent<engine::Rigidbody2D>();
        // The body is kinematic on foot and not in flight, and must be kinematic again when the
        // effect ends.
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(CustomisationControl::GetWornPiece(back)->name, "JetpackPiece");
        engine::Animator* animator = player->GetSetAnimator();
        // The two animator layers swap their weights for the flight and swap back at the end.
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 0.0f);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);

        player->Run(engine::Vector3::right);
        // Run is passed on to the active jetpack and sets the velocity at once: direction (1, 0)
        // times 6. The animator gets the bare direction, so its value is 1 and not 6.
        EXPECT_EQ(body->velocity, engine::Vector2(6.0f, 0.0f));
        EXPECT_FLOAT_EQ(animator->GetFloat("JetpackSpeedX"), 1.0f);
        EXPECT_TRUE(animator->GetBool("JetpackXPriority"));
        // Moving straight down has no sideways part, so the vertical axis takes priority and the
        // flag is cleared.
        jetpack->HandleRun(engine::Vector3::down);
        EXPECT_EQ(body->velocity, engine::Vector2(0.0f, -6.0f));
        EXPECT_FALSE(animator->GetBool("JetpackXPriority"));

        Pump().StepSeconds(1.1f);
        EXPECT_FALSE(player->isUsingJetpack);
        EXPECT_FALSE(ControllerOf(player)->ActiveJetpack);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
        engine::GameObject* worn = CustomisationControl::GetWornPiece(back);
        if (hadBackPiece) {
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(worn->name, "AngelWings");
        } else {
            EXPECT_EQ(worn, nullptr);
        }
        EXPECT_EQ(Log().Count("Created 'Jetpack' Emblem. Giving the player a jetpack for 1 seconds."), 1);
    }
}

TEST_F(EmblemEffectsTest, RicochetAnglesCentreOnZeroWhenTheMinimumIsZero) {
    struct Case {
        float min, max, wantMin, wantMax;
    };
    // A minimum of 0 spreads the maximum evenly round zero: 0 and 60 become -30 and 30. Any other
    // minimum, positive or negative, leaves both values as given.
    for (const Case& c : {Case{0, 60, -30, 30}, Case{10, 60, 10, 60}, Case{-20, 40, -20, 40}}) {
        const RicochetAngles angles(c.min, c.max);
        EXPECT_FLOAT_EQ(angles.Min, c.wantMin) << c.min << ", " << c.max;
        EXPECT_FLOAT_EQ(angles.Max, c.wantMax) << c.min << ", " << c.max;
    }
    Player({-20.0f, 0.0f});
    auto* ricochet = PickUp<Ricochet>({30.0f, 1.0f}, Kind::RICOCHET);
    // Set before the step, because the angles are built when the component starts. The minimum is
    // left at its default, which must be 0 for -30 to come out.
    ricochet->_maxRicochetAngle = 60.0f;
    Step(1);
    EXPECT_FLOAT_EQ(ricochet->Angles.Min, -30.0f) << "built on start";
    EXPECT_FLOAT_EQ(ricochet->Angles.Max, 30.0f);
}

TEST_F(EmblemEffectsTest, ResetNamesTheKindTextAndAnimatedObjectFromTheClass) {
    auto* jetpack = PickUp<Jetpack>({30.0f, 1.0f}, Kind::NONE);
    // Reset is called by name. It compares the upper-case class name with the name of each kind,
    // so Jetpack finds JETPACK.
    jetpack->CallOperation("Reset");
    EXPECT_EQ(jetpack->emblemType, Kind::JETPACK);
    EXPECT_EQ(jetpack->emblemText, "Jetpack");
    // The first child is the model that PickUp attaches.
    EXPECT_EQ(jetpack->animatedObject, jetpack->transform->GetChild(0)->gameObject);
    EXPECT_EQ(Log().Count("JETPACK : JETPACK"), 1);
    EXPECT_EQ(Log().Count("JETPACK : NONE"), 1) << "every kind is compared and logged";

    auto* templ = PickUp<TEMPLATE_EMBLEM>({30.0f, 3.0f}, Kind::NONE);
    templ->CallOperation("Reset");
    EXPECT_EQ(templ->emblemType, Kind::NONE) << "no kind of that name";
    // The text comes from the class name with the underscore turned into a space, even though no
    // kind matched.
    EXPECT_EQ(templ->emblemText, "TEMPLATE EMBLEM");

    auto* set = PickUp<Brawler>({30.0f, 5.0f}, Kind::ARMOUR);
    set->emblemText = "Fists";
    // Removes the comparisons logged by the two resets above. The count of 0 below then shows that
    // a kind already set skips the comparison altogether.
    Log().Clear();
    set->CallOperation("Reset");
    EXPECT_EQ(set->emblemType, Kind::ARMOUR) << "a set kind stays";
    EXPECT_EQ(set->emblemText, "Fists");
    EXPECT_EQ(Log().Count(" : "), 0);
}

TEST_F(EmblemEffectsTest, InstantKillAndSleepingReachTheEnemyThroughTheController) {
    // The enemy base acts on its target's emblems only beside the in-game canvas.
    Create("GameplayUI")->AddComponent<GamePlayUI>();
    PlayerController* player = Player();
    BaseEnemyScript* enemy = Enemy({-6.0f, 0.5f});
    Step(1);
    // Target and controller are set by hand, so the test does not depend on the enemy noticing the
    // player.
    enemy->SetNewTarget(player->transform);
    enemy->emblemControllerReference = ControllerOf(player);
    enemy->TakeDamage(10.0f, nullptr);
    // An ordinary hit first, 100 - 10 = 90, so that the later death can only come from the emblem.
    EXPECT_FLOAT_EQ(enemy->enemyCurrentHealth, 90.0f);

    // TEMPLATE_EMBLEM merely carries the kind here. The enemy reacts to the kinds active on the
    // controller, so the class of the emblem does not matter. Both last 1 second, far longer than
    // the few steps taken.
    Taken<TEMPLATE_EMBLEM>(player, Kind::INSTANT_KILL, 1.0f);
    Taken<TEMPLATE_EMBLEM>(player, Kind::SLEEPING, 1.0f);
    Step(2);
    EXPECT_GT(enemy->FrozenTimer(), 15.0f) << "a sleeping enemy not yet woken is frozen";
    // A hit of 1 against 90 health would not kill without the emblem.
    enemy->TakeDamage(1.0f, nullptr);
    EXPECT_TRUE(enemy->IsDead()) << "any hit kills";
}

} // namespace
} // namespace emblemtest

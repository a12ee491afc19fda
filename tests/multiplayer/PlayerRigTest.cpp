// The standalone player rig: its jump arithmetic and jump count, the state
// step landing on ground and passing through "Wall" floors, and the authored
// rig making and showing its two weapons, with a short or long item list and
// out-of-range slots logged and skipped.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/WeaponMetrics.hpp"
#include "core/items/CostumePiece.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientInventoryContainer.hpp"
#include "multiplayer/ClientLoadoutController.hpp"
#include "multiplayer/ClientPlayerManager.hpp"
#include "multiplayer/ClientPlayerMotor.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using engine::GameObject;
using engine::Vector3;

// Drives a player rig through jumping, slopes, balloons and weapon swaps, and reads the results
// straight from its public fields. Movement tests use a bare box rig and move it by hand: each
// turn calls the rig's state step and then one physics step, in that order. Weapon tests
// instantiate the authored template instead, which brings the inventory container, the loadout
// controller and the skeleton. The item definitions have to be registered before an authored rig
// is made, so that happens in the set-up. Tests that loop over several cases destroy their objects
// and step once before the next case.
class PlayerRigTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // Physics settings are static, so values left by an earlier test would otherwise carry
        // over into this one.
        engine::Physics2D::ResetSettings();
        ItemDefinitionLoader::Register();
    }
    void TearDown() override {
        // The item database is static too; it is emptied while the world still stands, before the
        // base class takes that down.
        ItemDatabase::Clear();
        support::WorldFixture::TearDown();
    }
    // A bare rig: manager and motor on a box, no loadout parts.
    ClientPlayerManager* BareRig(Vector3 at) {
        GameObject* o = Create("Rig");
        // The rig stays inactive while it is put together, so its components do not start before
        // the box size and the collision mask are set.
        o->SetActive(false);
        o->transform->SetPosition(at);
        // The box is 1.8 high, so the feet are 0.9 below the rig's position. A rig placed at y =
        // 0.9 stands exactly on a floor whose top is 0, and the tests subtract 0.9 to get the
        // feet.
        o->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(0.8f, 1.8f);
        auto* manager = o->AddComponent<ClientPlayerManager>();
        // The floors and ramps here keep the layer a new object gets, so this mask has to include
        // that layer or the rig would fall through everything.
        o->AddComponent<ClientPlayerMotor>()->collisionMask = engine::LayerMask(1);
        o->SetActive(true);
        // One step lets the rig's start code run; callers rely on the jump count and gravity being
        // set when they get the manager.
        Step();
        return manager;
    }
    GameObject* Floor(const std::string& tag, float top) {
        GameObject* floor = Create("Floor");
        floor->tag = tag;
        // The box is 1 high and centred half of that below the wanted surface: top = 0 puts the
        // centre at -0.5. It reaches from x = -10 to x = 10.
        floor->transform->SetPosition(Vector3(0.0f, top - 0.5f, 0.0f));
        floor->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(20.0f, 1.0f);
        return floor;
    }
    // A ramp on y = 0 rising to the right at `degrees` from x = startX to `height`, flat beyond;
    // negative degrees fall to the right from a top at `height` that ends at startX.
    GameObject* Ramp(float startX, float degrees, float height) {
        auto* ramp = Create("Ramp")->AddComponent<engine::PolygonCollider2D>();
        // The sign of the angle only picks the direction, so the length comes from its absolute
        // value: 45 degrees and height 3 give a run of 3, 80 degrees about 0.53. An angle of zero
        // would make the run infinite.
        const float run = height / std::tan(std::fabs(degrees) * 3.14159265358979f / 180.0f);
        // Each shape has a flat top 4 long. With startX = 2, 45 degrees and height 3, the foot is
        // at x = 2, the top begins at x = 5 and ends at x = 9.
        if (degrees > 0.0f)
            ramp->SetPoints(
                {{startX, 0.0f}, {startX + run, height}, {startX + run + 4.0f, height}, {startX + run + 4.0f, 0.0f}});
        else
            ramp->SetPoints({{startX - 4.0f, 0.0f}, {startX - 4.0f, height}, {startX, height}, {startX + run, 0.0f}});
        return ramp->gameObject;
    }
    // `steps` physics steps of the rig's state step, moving right.
    void RunRight(ClientPlayerManager* rig, int steps) {
        // The input is set once and is not cleared afterwards, so the rig keeps wanting to move
        // right after this returns.
        rig->input = Vector3(1.0f, 0.0f, 0.0f);
        for (int i = 0; i < steps; ++i) {
            rig->HandlePlayerStates();
            StepFixed();
        }
    }
    // The authored rig, with its item list replaced when one is given.
    GameObject* AuthoredRig(const std::vector<std::string>* items = nullptr) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/PlayerRig");
        if (!authored) return nullptr;
        // The edit goes into a copy, so the loaded template keeps its authored item list for
        // whoever loads it next.
        auto edited = std::make_shared<engine::ObjectTemplate>(*authored);
        if (items) {
            // Only components on the template's root are searched; a loadout controller on a child
            // would keep its own list.
            for (auto& component : edited->root["components"])
                if (component["type"] == "ClientLoadoutController")
                    component["fields"]["_itemsToAddToInventory"] = *items;
        }
        GameObject* rig = engine::Instantiate(edited, Vector3(0.0f, 5.0f, 0.0f), engine::Quaternion::identity);
        // Two steps pass before the rig is handed out, so callers find its start-up done and its
        // weapons made.
        Step(2);
        return rig;
    }
};

TEST_F(PlayerRigTest, JumpVelocitiesFollowFromTheHeightsAndApexTimes) {
    struct Case {
        float height, apex, doubleHeight, doubleApex;
        float gravity, jump, doubleJump;
    };
    // Gravity is -2 * height / apex² and each velocity is 2 * height / apex. The first case gives
    // -6 / 0.16 = -37.5, 6 / 0.4 = 15 and 6.6 / 0.4 = 16.5. The second uses a different apex time
    // for the double jump, 8 / 0.8 = 10, so a mix-up of the two times would show.
    for (const Case c :
         {Case{3.0f, 0.4f, 3.3f, 0.4f, -37.5f, 15.0f, 16.5f}, Case{2.0f, 0.5f, 4.0f, 0.8f, -16.0f, 8.0f, 10.0f}}) {
        GameObject* o = Create("Motor");
        auto* motor = o->AddComponent<ClientPlayerMotor>();
        motor->jumpHeight = c.height;
        motor->timeToJumpApex = c.apex;
        motor->doubleJumpHeight = c.doubleHeight;
        motor->timeToDoubleJumpApex = c.doubleApex;
        // Called directly after the four inputs are set, since the velocities are derived values
        // and do not follow a later change of a height by themselves.
        motor->CalculateJumpPhysics();
        EXPECT_NEAR(motor->gravity, c.gravity, 1e-4f);
        EXPECT_NEAR(motor->_jumpVelocity, c.jump, 1e-4f);
        EXPECT_NEAR(motor->_doubleJumpVelocity, c.doubleJump, 1e-4f);
    }
}

TEST_F(PlayerRigTest, TheRigJumpsTwiceFromGroundThenNoMore) {
    ClientPlayerManager* rig = BareRig(Vector3(0.0f, 0.9f, 0.0f));
    ClientPlayerMotor* motor = rig->playerMotor.Get();
    EXPECT_EQ(motor->jumpCount, 2) << "set up at start";
    EXPECT_NEAR(motor->gravity, -37.5f, 1e-4f);
    EXPECT_TRUE(rig->targetAnimationParameterNames.ContainsKey("GroundJumpDouble"));

    // There is no floor yet, so canJump has not been set and the call must leave the velocity
    // alone, even with two jumps in the count.
    motor->Jump(false);
    EXPECT_EQ(motor->velocity.y, 0.0f) << "never touched ground, so it cannot jump yet";

    // The floor's top meets the feet exactly, and a few state steps are needed before the rig
    // reports itself grounded and able to jump.
    Floor("Untagged", 0.0f);
    for (int i = 0; i < 5; ++i) {
        rig->HandlePlayerStates();
        StepFixed();
    }
    ASSERT_TRUE(rig->grounded);
    ASSERT_TRUE(rig->canJump);

    // The bare rig's default heights and times give the same numbers as the first case of the
    // arithmetic test: 15 for the ground jump, then 16.5 for the double jump.
    const float expected[] = {15.0f, 16.5f};
    for (float velocity : expected) {
        // Clearing the vertical speed first makes the next reading that jump's own velocity and
        // not a remainder of the one before.
        motor->velocity.y = 0.0f;
        motor->Jump(false);
        EXPECT_NEAR(motor->velocity.y, velocity, 1e-4f);
        EXPECT_TRUE(rig->isJumping);
    }
    EXPECT_EQ(motor->jumpCount, 0);
    motor->velocity.y = 0.0f;
    motor->Jump(true);
    EXPECT_EQ(motor->velocity.y, 0.0f) << "no jumps left";
}

TEST_F(PlayerRigTest, TheStateStepLandsOnGroundButFallsThroughAWallFloor) {
    for (const char* tag : {"Untagged", "Wall"}) {
        ClientPlayerManager* rig = BareRig(Vector3(0.0f, 1.5f, 0.0f));
        GameObject* floor = Floor(tag, 0.0f);
        // The feet start 0.6 above the floor (1.5 - 0.9), so the rig has to fall first and meets
        // the floor while moving.
        for (int i = 0; i < 30; ++i) {
            rig->HandlePlayerStates();
            StepFixed();
        }
        const float feet = rig->transform->GetPosition().y - 0.9f;
        if (std::string(tag) == "Wall") {
            // The floor is 1 thick, so feet below -0.5 are past its middle and not merely sunk a
            // little into the surface.
            EXPECT_LT(feet, -0.5f) << "vertical hits on walls are ignored";
            EXPECT_FALSE(rig->grounded);
            EXPECT_TRUE(rig->playerMotor->isInAir);
        } else {
            EXPECT_NEAR(feet, 0.0f, 0.02f);
            EXPECT_TRUE(rig->grounded);
            EXPECT_EQ(rig->playerMotor->jumpCount, 2);
            EXPECT_EQ(rig->playerMotor->velocity.y, 0.0f);
        }
        engine::Object::Destroy(rig->gameObject);
        engine::Object::Destroy(floor);
        // Destroyed objects go away with this step; without it the next tag's rig could land on
        // the old floor.
        Step();
    }
}

TEST_F(PlayerRigTest, SlopesUpToEightyDegreesAreClimbedAndSteeperOnesStopTheRig) {
    // 80 and 81 degrees lie on either side of the climbing limit, while 45 is an ordinary slope
    // well within it.
    for (const auto& [degrees, climbs] : {std::pair{45.0f, true}, std::pair{80.0f, true}, std::pair{81.0f, false}}) {
        SCOPED_TRACE(degrees);
        GameObject* floor = Floor("Untagged", 0.0f);
        GameObject* ramp = Ramp(2.0f, degrees, 3.0f);
        ClientPlayerManager* rig = BareRig(Vector3(0.0f, 0.9f, 0.0f));
        // Long enough to reach the top, short of running off its far end.
        RunRight(rig, 80);
        const Vector3 at = rig->transform->GetPosition();
        if (climbs) {
            EXPECT_NEAR(at.y - 0.9f, 3.0f, 1e-3f) << "walked up onto the top";
        } else {
            EXPECT_NEAR(at.y - 0.9f, 0.0f, 1e-3f);
            // The foot of the ramp is at x = 2 and half the box is 0.4 wide, so a rig touching it
            // is centred at 1.6.
            EXPECT_NEAR(at.x, 1.6f, 0.02f) << "stopped at the foot of the slope";
            EXPECT_TRUE(rig->playerMotor->collisions.right);
        }
        for (GameObject* made : {floor, ramp, rig->gameObject}) engine::Object::Destroy(made);
        Step();
    }
}

TEST_F(PlayerRigTest, SlopesDownToSeventyFiveDegreesAreFollowedAndSteeperOnesAreFallenDown) {
    for (const auto& [degrees, follows] : {std::pair{45.0f, true}, std::pair{75.0f, true}, std::pair{76.0f, false}}) {
        SCOPED_TRACE(degrees);
        GameObject* floor = Floor("Untagged", 0.0f);
        // The top ends at x = 0 and the slope falls to the right, reaching y = 0 at x = run: 20
        // for 45 degrees, about 5.4 for 75.
        GameObject* ramp = Ramp(0.0f, -degrees, 20.0f);
        const float run = 20.0f / std::tan(degrees * 3.14159265f / 180.0f);
        // Dropped onto the middle of the slope, then running down it.
        ClientPlayerManager* rig = BareRig(Vector3(run * 0.5f, 21.4f, 0.0f));
        ClientPlayerMotor* motor = rig->playerMotor.Get();
        // The rig falls without input until something is below it. The limit of 200 steps ends the
        // loop if it never lands, and the assertion after it reports that.
        for (int i = 0; i < 200 && !motor->collisions.below; ++i) {
            rig->HandlePlayerStates();
            StepFixed();
        }
        ASSERT_TRUE(motor->collisions.below) << "landed on the slope";
        // One step without ground clears the first flag for good, and one step of slope descent
        // sets the second for good, so both sum up the whole run.
        bool alwaysBelow = true, descended = false;
        rig->input = Vector3(1.0f, 0.0f, 0.0f);
        // The run stops once the feet are about 2 above the floor (2.9 - 0.9), so that contact
        // with the flat ground at the bottom is not taken for following the slope.
        for (int i = 0; i < 100 && rig->transform->GetPosition().y > 2.9f; ++i) {
            rig->HandlePlayerStates();
            StepFixed();
            descended = descended || motor->collisions.descendingSlope;
            alwaysBelow = alwaysBelow && motor->collisions.below;
        }
        EXPECT_EQ(alwaysBelow, follows);
        EXPECT_EQ(descended, follows);
        for (GameObject* made : {floor, ramp, rig->gameObject}) engine::Object::Destroy(made);
        Step();
    }
}

TEST_F(PlayerRigTest, OnABalloonTheRigHangsStillAndRefusesToWalk) {
    ClientPlayerManager* rig = BareRig(Vector3(0.0f, 5.0f, 0.0f));
    ClientPlayerMotor* motor = rig->playerMotor.Get();
    // Both flags are set to the opposite of what the balloon should leave, so the values read
    // after the physics step must come from that step.
    rig->grounded = true;
    rig->isOnBalloon = true;
    motor->isInAir = true;
    StepFixed();
    EXPECT_FALSE(rig->grounded) << "the physics step's balloon check";
    EXPECT_FALSE(motor->isInAir);

    rig->SetWalking(Vector3(0.5f, 0.0f, 0.0f), true);
    EXPECT_FALSE(rig->isWalking);
    // A velocity on both axes shows that the state step stops the rig completely; the unchanged
    // height then shows that no gravity was applied either.
    motor->velocity = Vector3(3.0f, 4.0f, 0.0f);
    rig->HandlePlayerStates();
    EXPECT_EQ(motor->velocity, Vector3::zero);
    EXPECT_FLOAT_EQ(rig->transform->GetPosition().y, 5.0f);

    // Off the balloon, running needs ground under the rig.
    rig->isOnBalloon = false;
    // The balloon check left grounded false, so this first request is refused; the same call
    // succeeds once the flag is set.
    rig->SetRunning(Vector3(1.0f, 0.0f, 0.0f), true);
    EXPECT_FALSE(rig->isRunning);
    rig->grounded = true;
    rig->SetRunning(Vector3(1.0f, 0.0f, 0.0f), true);
    EXPECT_TRUE(rig->isRunning);
    EXPECT_FALSE(rig->isWalking);
}

TEST_F(PlayerRigTest, TheAuthoredRigMakesBothWeaponsAndShowsTheFirstInTheHand) {
    GameObject* rig = AuthoredRig();
    ASSERT_NE(rig, nullptr);
    // Every line logged during set-up has to be plain information, apart from the one message
    // skipped below.
    for (const engine::LogLine& line : Log().Lines()) {
        // The rig carries no story gun sounds, which the pooled bullets' sounds look for.
        if (line.text == "Cannot find the PCGunsAudio!") continue;
        EXPECT_EQ(line.severity, engine::LogSeverity::Information) << "the authored rig sets up cleanly: " << line.text;
    }
    auto* container = rig->GetComponent<ClientInventoryContainer>();
    auto* loadout = rig->GetComponent<ClientLoadoutController>();
    ASSERT_NE(container->PlayerLoadout, nullptr);
    ASSERT_EQ(container->weaponInstances.size(), 2u);
    GameObject* first = container->weaponInstances[0].Get();
    GameObject* second = container->weaponInstances[1].Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform->GetParent(), container->transform);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(first->transform->GetLocalPosition(), Vector3(2.2f, 0.2f, 0.0f));
    EXPECT_EQ(loadout->GetCurrentWeapon(), first->GetComponent<WeaponMetrics>());
    const auto* skeleton = rig->GetComponent<ClientPlayerManager>()->skeleton.Get();
    // The order matters because callers pick gun points by index: right shoulder, back, then right
    // hand at index 2.
    EXPECT_EQ(container->GetGunPoints(),
              (std::vector<engine::Transform*>{skeleton->socketShoulderRight.Get(), skeleton->socketBack.Get(),
                                               skeleton->socketHandRight.Get()}));
    // The comparison above would also hold if both sides were null, so the hand socket is checked
    // on its own.
    EXPECT_NE(container->GetGunPoints()[2], nullptr);

    // Two weapons fill positions 0 and 1, so 2 is the first position past the end.
    loadout->SetWeapon(2);
    EXPECT_TRUE(first->IsActiveSelf()) << "positions above 1 do nothing";
    loadout->SetWeapon(1);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_EQ(second->transform->GetLocalPosition(), Vector3(2.2f, 0.2f, 0.0f));
}

TEST_F(PlayerRigTest, ASwapLocksForTheSwapTimeAndWiresTheGunToTheRightHand) {
    GameObject* rig = AuthoredRig();
    ASSERT_NE(rig, nullptr);
    auto* manager = rig->GetComponent<ClientPlayerManager>();
    auto* container = rig->GetComponent<ClientInventoryContainer>();
    manager->SwapWeapon(1);
    // Two steps in, the new weapon is already shown while the lock still holds.
    Step(2);
    EXPECT_TRUE(manager->swappingWeapon);
    EXPECT_TRUE(container->weaponInstances[1]->IsActiveSelf());
    // The swap lock is timed, so the clock is moved on by 0.35 seconds to let it run out.
    Pump().StepSeconds(0.35f);
    EXPECT_FALSE(manager->swappingWeapon);
    Step(2);
    // The gun's bullet spawn point must be the special transform of the costume piece worn on the
    // right hand, so both sides are looked up separately and compared.
    CostumePiece* hand = manager->skeleton->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(container->weaponInstances[1]->GetComponent<WeaponMetrics>()->bulletSpawnpoint.Get(),
              hand->specialTransform.Get());
}

TEST_F(PlayerRigTest, AShortOrLongItemListAndOutOfRangeSlotsAreLoggedAndSkipped) {
    const std::vector<std::string> one{"Items/Weapons/Shotgun"};
    GameObject* rig = AuthoredRig(&one);
    ASSERT_NE(rig, nullptr);
    auto* container = rig->GetComponent<ClientInventoryContainer>();
    auto* manager = rig->GetComponent<ClientPlayerManager>();
    // One item for two slots leaves an empty reference at index 1 instead of a shorter list, so an
    // index still means the same slot.
    ASSERT_EQ(container->weaponInstances.size(), 2u) << "positions stay slot numbers";
    EXPECT_TRUE(container->weaponInstances[0]);
    EXPECT_FALSE(container->weaponInstances[1]);
    EXPECT_TRUE(Log().Contains("no weapon in slot 1; skipped"));

    // Slot 1 exists but is empty, 5 is past the end and -1 is before the start; each goes through
    // all three ways of changing weapon.
    for (int slot : {1, 5, -1}) {
        manager->SwapWeapon(slot);
        manager->StartSwappingWeaponsProcess(slot);
        rig->GetComponent<ClientLoadoutController>()->SetWeapon(slot);
    }
    // Any swap wrongly begun above gets time to take effect before the shown weapon is checked.
    Step(3);
    EXPECT_TRUE(container->weaponInstances[0]->IsActiveSelf()) << "the shown weapon stays";
    EXPECT_TRUE(Log().Contains("The rig has no weapon in slot 5 to swap to"));
    EXPECT_TRUE(Log().Contains("The rig holds no weapon at 5"));

    // With two slots, the third item has nowhere to go and must be logged while the rig is still
    // made.
    const std::vector<std::string> three{"Items/Weapons/Shotgun", "Items/Weapons/RifleGun", "Items/Weapons/RayGun"};
    ASSERT_NE(AuthoredRig(&three), nullptr);
    EXPECT_TRUE(Log().Contains("has no slot at that position; skipped"));
}

} // namespace

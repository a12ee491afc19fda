/*
 * Checks what the drone kinds share through MainDroneControl: following and facing the player, the
 * self-destruct sequence, coping without a HUD slot or a player, and the 2D contact handlers. The
 * movement tests use the bare base component and a player whose controller is disabled, so the
 * test alone decides where the player stands and which way it faces. The self-destruct and
 * missing-object tests run on a machine gun drone. The contact test calls the handlers directly
 * instead of waiting for physics, and compares speed and height for each kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/LaserGunDrone.hpp"
#include "combat/weapons/MachineGunDrone.hpp"
#include "combat/weapons/MainDroneControl.hpp"
#include "combat/weapons/MultiMissleDrone.hpp"
#include "combat/weapons/ShotgunDrone.hpp"
#include "combat/weapons/SingleMissileDrone.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/CountdownLabel.hpp"

namespace dronetest {
namespace {

using engine::Vector3;
using Tallowick::Wrenfall::LaserGunDrone;
using Tallowick::Wrenfall::MachineGunDrone;
using Tallowick::Wrenfall::MainDroneControl;
using Tallowick::Wrenfall::MultiMissleDrone;
using Tallowick::Wrenfall::ShotgunDrone;
using Tallowick::Wrenfall::SingleMissileDrone;

class MainDroneControlTest : public DroneWorld {
protected:
    // A player character that stands still where it is put.
    PlayerController* StillPlayer(engine::Vector2 at) {
        PlayerController* player = Player(at);
        player->SetEnabled(false);
        return player;
    }
    // Adds the base component alone to a new object, so no derived kind's weapon takes part. The
    // lifetime of 100 s keeps the self-destruct away from these tests, which last a few seconds at
    // most.
    MainDroneControl* BareDrone(Vector3 at, bool canMove) {
        engine::GameObject* go = Create("Drone");
        go->transform->SetPosition(at);
        auto* drone = go->AddComponent<MainDroneControl>();
        drone->lifeTime = 100.0f;
        drone->canMove = canMove;
        return drone;
    }
};

TEST_F(MainDroneControlTest, AFollowingDroneHeadsForThePointTwoUnitsBehindThePlayer) {
    // The flag says whether the player is flipped to face left: unflipped gives x = 5 - 2 = 3,
    // flipped gives x = 5 + 2 = 7, and the height is kept.
    EXPECT_EQ(MainDroneControl::FollowPoint({5.0f, 1.0f, 0.0f}, false), Vector3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(MainDroneControl::FollowPoint({5.0f, 1.0f, 0.0f}, true), Vector3(7.0f, 1.0f, 0.0f));

    PlayerController* player = StillPlayer({10.0f, 1.0f});
    MainDroneControl* drone = BareDrone({0.0f, 1.0f, 0.0f}, true);
    // These 50 steps make one second, so speed 3 carries the drone from x = 0 to x = 3, still
    // short of its goal at x = 8.
    Step(50);
    EXPECT_NEAR(drone->transform->GetPosition().x, 3.0f, 1e-4f) << "at `speed` 3 a second";
    EXPECT_EQ(drone->playerMoveRight, Vector3(8.0f, 1.0f, 0.0f));
    EXPECT_GT(drone->transform->GetForward().x, 0.99f) << "faces the player";

    // Facing left, the player has its back to +x: the drone goes to its right.
    player->SetIsFlipped(true);
    player->transform->SetPosition({2.0f, 1.0f, 0.0f});
    // Ten steps are 0.2 s, so the drone goes from 3.0 to 3.0 + 3 * 0.2 = 3.6 on its way to x = 4.
    Step(10);
    EXPECT_EQ(drone->playerMoveLeft, Vector3(4.0f, 1.0f, 0.0f));
    EXPECT_NEAR(drone->transform->GetPosition().x, 3.6f, 1e-4f);
    EXPECT_LT(drone->transform->GetForward().x, -0.99f);
    // A full second would allow 3 units of travel where 0.4 are left, so the exact match shows
    // that the drone does not overshoot.
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(drone->transform->GetPosition(), Vector3(4.0f, 1.0f, 0.0f)) << "stops on the point";
}

TEST_F(MainDroneControlTest, ADroneThatMayNotMoveStaysButStillTurnsToThePlayer) {
    // The player is both to the left and higher up. The full direction (-6, 3) has a normalized x
    // of about -0.89, so the bound of -0.99 holds only if the height difference is ignored.
    StillPlayer({-6.0f, 4.0f});
    MainDroneControl* drone = BareDrone({0.0f, 1.0f, 0.0f}, false);
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(drone->transform->GetPosition(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_LT(drone->transform->GetForward().x, -0.99f) << "along x only, at its own height";
}

TEST_F(MainDroneControlTest, TheSelfDestructTakesTheBodyAtTheLifetimeAndTheObjectALifetimeLater) {
    // The slot has to exist before the drone's first step, because the countdown is expected to
    // hang under it right after that step.
    engine::GameObject* slot = TimerSlot();
    auto* drone = Drone<MachineGunDrone>("MachineGunDrone");
    drone->lifeTime = 10.0f;
    // These refs turn false once their object is destroyed, so they can still be tested when the
    // drone is gone. The raw `drone` pointer must not be used after that point.
    const engine::Ref<engine::GameObject> object(drone->gameObject);
    const engine::Ref<engine::GameObject> body(drone->droneBody);
    Step();
    ASSERT_TRUE(drone->timerObject);
    EXPECT_EQ(drone->timerObject->transform->GetParent(), slot->transform);
    const engine::Ref<engine::GameObject> countdown(drone->timerObject);

    // The waits bracket both deadlines: about 9.9 s and 10.1 s around the lifetime of 10 s, then
    // about 19.8 s and 20 s around twice that.
    Pump().StepSeconds(9.9f);
    EXPECT_TRUE(body);
    EXPECT_TRUE(drone->canFunction);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(body);
    EXPECT_FALSE(drone->canFunction);
    ASSERT_TRUE(drone->selfDestruct);
    EXPECT_TRUE(drone->selfDestruct->IsActiveSelf());
    EXPECT_TRUE(drone->selfDestruct->GetComponent<engine::ParticleSystem>()->IsPlaying());

    Pump().StepSeconds(9.7f);
    EXPECT_TRUE(object);
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(countdown) << "the countdown's own template decides when it goes";
}

TEST_F(MainDroneControlTest, WithoutTheHudSlotOrAPlayerTheDroneLogsAndStillServes) {
    auto* drone = Drone<MachineGunDrone>("MachineGunDrone");
    // Neither a timer slot nor a player was created, so both lookups fail in these first steps.
    // Each must end in a log message and not in an exception.
    Step(5);
    EXPECT_FALSE(drone->timerObject);
    EXPECT_TRUE(Log().Contains("No TimerSlot1 in the HUD"));
    EXPECT_TRUE(Log().Contains("No object tagged Player"));
    EXPECT_FALSE(Log().Contains("Exception"));
}

// Which of the base's 2D contact handlers each kind keeps: a kind with its own handler replaces it.
TEST_F(MainDroneControlTest, EachKindKeepsOrReplacesTheBaseContactHandlers) {
    // `liftsOffGround` means that a ground contact raises the drone, `playerLeavingBoosts` that
    // the player's exit doubles its speed from 3 to 6, and `playerInRangeEndsBoost` that a stay
    // contact with the player brings the speed back to 3.
    struct Case {
        const char* kind;
        std::function<MainDroneControl*(engine::GameObject*)> add;
        bool liftsOffGround;
        bool playerInRangeEndsBoost;
        bool playerLeavingBoosts;
    };
    // The single missile drone is the mixed row: it keeps the base's exit handler but replaces the
    // stay handler, so it gains the boost and a stay contact does not end it.
    const std::vector<Case> cases = {
        {"base", [](engine::GameObject* o) { return o->AddComponent<MainDroneControl>(); }, true, true, true},
        {"machine gun", [](engine::GameObject* o) { return o->AddComponent<MachineGunDrone>(); }, false, false, false},
        {"laser", [](engine::GameObject* o) { return o->AddComponent<LaserGunDrone>(); }, true, true, true},
        {"shotgun", [](engine::GameObject* o) { return o->AddComponent<ShotgunDrone>(); }, false, false, false},
        {"single missile", [](engine::GameObject* o) { return o->AddComponent<SingleMissileDrone>(); }, false, false,
         true},
        {"multi missile", [](engine::GameObject* o) { return o->AddComponent<MultiMissleDrone>(); }, false, false,
         false},
    };
    engine::GameObject* ground = Create("Ground");
    ground->tag = "Ground";
    auto* groundCollider = ground->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* player = Create("Player2D");
    player->tag = "Player";
    // Kept far from the drones, which are created at x = 0 and y = 20, so that the contacts tested
    // are the direct calls below.
    player->transform->SetPosition({50.0f, 0.0f, 0.0f});
    auto* playerCollider = player->AddComponent<engine::BoxCollider2D>();

    for (const Case& c : cases) {
        engine::GameObject* go = Create(c.kind);
        go->transform->SetPosition({0.0f, 20.0f, 0.0f});
        MainDroneControl* drone = c.add(go);
        drone->lifeTime = 100.0f;
        Step();
        // Calls through the component base class dispatch to the override of the kind under test,
        // as they would when the engine delivers the contact.
        engine::Component& hooks = *drone;
        hooks.OnTriggerExit2D(*playerCollider);
        EXPECT_FLOAT_EQ(drone->speed, c.playerLeavingBoosts ? 6.0f : 3.0f) << c.kind;
        EXPECT_EQ(drone->speedUp, c.playerLeavingBoosts) << c.kind;
        // A second exit without a stay in between must leave the speed at 6, not double it to 12.
        hooks.OnTriggerExit2D(*playerCollider);
        EXPECT_FLOAT_EQ(drone->speed, c.playerLeavingBoosts ? 6.0f : 3.0f) << c.kind << ": one boost at a time";
        hooks.OnTriggerStay2D(*playerCollider);
        const bool boostStays = c.playerLeavingBoosts && !c.playerInRangeEndsBoost;
        EXPECT_FLOAT_EQ(drone->speed, boostStays ? 6.0f : 3.0f) << c.kind;
        // Each ground contact lifts the drone by one unit, so two calls take it from 20 to 22.
        // Kinds with their own stay handler remain at 20.
        hooks.OnTriggerStay2D(*groundCollider);
        hooks.OnTriggerStay2D(*groundCollider);
        EXPECT_FLOAT_EQ(go->transform->GetPosition().y, c.liftsOffGround ? 22.0f : 20.0f) << c.kind;
    }
}

} // namespace
} // namespace dronetest

/*
 * Exercises the level hazards in a stepped world: doors, levers, plates, pits, shooting traps,
 * bombs, spikes and crumbling ground. Each test creates its objects, wires their references by
 * hand, advances frames with Step and then reads colliders, counters, health or the log. One step
 * is 0.02 s, so 50 steps make a second, and most timing checks come in pairs just before and just
 * after a deadline. Many touches are delivered by calling the trigger or collision callback
 * directly, while the pit, the bombs and the shooting trap find the player from its position as
 * frames run. Wiring and positions are set before the first Step, because the hazards read them
 * from then on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HazardWorld.hpp"
#include "combat/enemies/BaseProjectileObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "levels/hazards/BalloonBombHazard.hpp"
#include "levels/hazards/DoorHazard.hpp"
#include "levels/hazards/GroundCrumbleModule.hpp"
#include "levels/hazards/LeverTrigger.hpp"
#include "levels/hazards/PitHazard.hpp"
#include "levels/hazards/PressurePlateTrigger.hpp"
#include "levels/hazards/ShootingTrapHazard.hpp"
#include "levels/hazards/SpikeHazard.hpp"
#include "levels/hazards/SpikeManager.hpp"
#include "levels/hazards/TrapSwitchModule.hpp"
#include "levels/hazards/TrapTriggerModule.hpp"

namespace hazardtest {
namespace {

using engine::Vector2;
using engine::Vector3;
using namespace Tallowick::Wrenfall;

// A counterpart that counts what reaches it.
class RecordingHazard : public BaseHazardClass {
public:
    // The two counters only go up, so a sum of zero proves that neither call arrived, and a wrong
    // extra call can't be cancelled by a later one.
    int on = 0;
    int off = 0;
    using BaseHazardClass::ActivateTrap;
    // Overriding this form alone would hide the base's overload that takes a collider; the
    // using-declaration above keeps both callable on this type.
    void ActivateTrap() override { ++on; }
    void DeactivateTrap() override { ++off; }
};

class Traps : public HazardWorld {
protected:
    // Gives a door whose collider exists before DoorHazard is added. The timer is written after
    // AddComponent returns, so it has to be in place before the caller's first Step. The close
    // comes one second earlier than the timer says: 3.0 means shut 2 s after deactivation.
    DoorHazard* Door(float deactivationTimer = 3.0f) {
        engine::GameObject* go = Create("Door");
        go->AddComponent<engine::BoxCollider2D>()->size = Vector2(1.0f, 3.0f);
        auto* door = go->AddComponent<DoorHazard>();
        door->_deactivationTimer = deactivationTimer;
        return door;
    }
    // A door counts as open when its collider is disabled; neither its position nor its picture is
    // looked at.
    static bool Shut(const DoorHazard* door) { return door->GetComponent<engine::BoxCollider2D>()->IsEnabled(); }
    RecordingHazard* Counterpart() { return Create("Counterpart")->AddComponent<RecordingHazard>(); }
};

TEST_F(Traps, ADoorShutsItsTimerLessOneSecondAfterDeactivationUnlessOpenedAgainMeanwhile) {
    DoorHazard* door = Door(3.0f);
    Step(60); // a new level's door spends its first second shutting
    ASSERT_TRUE(Shut(door));

    door->ActivateTrap();
    EXPECT_FALSE(Shut(door));
    EXPECT_TRUE(Log().Contains("Activate Trap without Collider Reference")) << "the base's log follows the opening";
    door->DeactivateTrap();
    // The two checks straddle the 2 s deadline: 99 frames end at 1.98 s and two more at 2.02 s. A
    // close at frame 99 or before fails the first check, and one after frame 101 fails the second.
    Step(99);
    EXPECT_FALSE(Shut(door)) << "still open 1.98 s after deactivation";
    Step(2);
    EXPECT_TRUE(Shut(door)) << "shut 2 s after deactivation";

    // Opened again inside the closing window (the player back on the plate): it stays open.
    door->ActivateTrap();
    // These 120 frames run from 2.02 s to 4.42 s after the deactivation, past the whole 3 s timer,
    // so whatever that deactivation left pending has had its chance to shut the door.
    Step(120);
    EXPECT_FALSE(Shut(door));
    // And a plate stepped off and on again before the close stays open too.
    door->DeactivateTrap();
    // One second is halfway through the 2 s delay, so the close is still pending when the door is
    // activated again; the 150 frames after it reach 4 s, well past both the delay and the timer.
    Step(50);
    door->ActivateTrap();
    Step(150);
    EXPECT_FALSE(Shut(door));
}

TEST_F(Traps, LeverTogglesAndPlateHoldsItsCounterpartOnlyWhileThePlayerIsInside) {
    PlayerController* player = Player();
    engine::Collider2D& stranger = Stranger();

    RecordingHazard* leverTarget = Counterpart();
    auto* lever = Create("Lever")->AddComponent<LeverTrigger>();
    lever->_counterpart = leverTarget;
    // The callbacks below are called by hand, so one frame is run first to let the lever start.
    Step();
    lever->OnTriggerEnter2D(stranger);
    EXPECT_EQ(leverTarget->on + leverTarget->off, 0) << "only the player works the lever";
    lever->OnTriggerEnter2D(Box2D(player));
    EXPECT_TRUE(lever->_isActivated);
    // Leaving must not toggle. Enter, exit, enter gives one on and one off; if the exit switched
    // too, the sequence would be on, off, on and the first counter would read 2.
    lever->OnTriggerExit2D(Box2D(player));
    lever->OnTriggerEnter2D(Box2D(player));
    EXPECT_FALSE(lever->_isActivated);
    EXPECT_EQ(leverTarget->on, 1);
    EXPECT_EQ(leverTarget->off, 1) << "stepping on twice: on, then off";
    lever->OnTriggerExit2D(Box2D(player));
    // The exit just before matters: it ends the player's presence, and a direct activation is then
    // not passed on to the counterpart.
    lever->ActivateTrap();
    EXPECT_EQ(leverTarget->on, 1) << "nothing is forwarded without the player inside";

    RecordingHazard* plateTarget = Counterpart();
    auto* plate = Create("Plate")->AddComponent<PressurePlateTrigger>();
    plate->_counterpart = plateTarget;
    Step();
    plate->OnTriggerEnter2D(stranger);
    plate->OnTriggerEnter2D(Box2D(player));
    EXPECT_EQ(plateTarget->on, 1);
    EXPECT_EQ(plateTarget->off, 0);
    // The stranger's exit comes while the player is still inside. After both exits the off counter
    // is 1, so just one of the two was forwarded.
    plate->OnTriggerExit2D(stranger);
    plate->OnTriggerExit2D(Box2D(player));
    EXPECT_EQ(plateTarget->on, 1);
    EXPECT_EQ(plateTarget->off, 1);
}

TEST_F(Traps, SwitchAndTriggerVolumeReachOnlyTheBaseLogFormOfADoor) {
    PlayerController* player = Player();
    DoorHazard* door = Door();
    auto* trapSwitch = Create("Switch")->AddComponent<TrapSwitchModule>();
    // Placed before the first frame; this is the position the release at the end has to restore.
    trapSwitch->transform->SetPosition({5.0f, 0.0f, 0.0f});
    trapSwitch->_targetTrapObjectReference = door->gameObject;
    auto* onDoor = Create("VolumeOnDoor")->AddComponent<TrapTriggerModule>();
    onDoor->_trapObjectReference = door->gameObject;
    auto* onSwitch = Create("VolumeOnSwitch")->AddComponent<TrapTriggerModule>();
    onSwitch->_trapObjectReference = trapSwitch->gameObject;
    auto* onNothing = Create("VolumeOnCrate")->AddComponent<TrapTriggerModule>();
    // A crate carries no hazard at all, which covers a volume whose target has nothing to
    // activate.
    onNothing->_trapObjectReference = Create("Crate");
    // Lets the door get through its first second of shutting, so that a shut collider later says
    // something about the volumes and the switch.
    Step(60);

    onDoor->OnTriggerEnter2D(Box2D(player));
    onSwitch->OnTriggerEnter2D(Box2D(player));
    onNothing->OnTriggerEnter2D(Box2D(player));
    onNothing->OnTriggerExit2D(Box2D(player));
    // Three volumes are entered but two lines are logged, one for the door and one for the switch;
    // the crate has nothing to call.
    EXPECT_EQ(Count("Activating Trap with Collider Reference"), 2);
    EXPECT_TRUE(Shut(door)) << "the door keeps the base's collider form: it never opens this way";
    EXPECT_FALSE(Log().Contains("Switch will be released soon!")) << "a volume without a switch releases nothing";

    engine::Collision2D touch = Touch(player->gameObject);
    trapSwitch->OnCollisionEnter2D(touch);
    trapSwitch->OnCollisionEnter2D(touch);
    EXPECT_EQ(Count("Activate Trap without Collider Reference"), 1) << "the second touch falls in the cooldown";
    EXPECT_TRUE(trapSwitch->_isCooldown);
    EXPECT_TRUE(Shut(door));

    // Lowered by hand, so the position check after the release shows that the switch is put back
    // to a height of 0.
    trapSwitch->transform->SetPosition({5.0f, -1.0f, 0.0f});
    onSwitch->OnTriggerExit2D(Box2D(player));
    EXPECT_EQ(Count("Switch will be released soon!"), 1);
    // Frame 145 is 2.90 s after the exit and frame 155 is 3.10 s, one check on each side of the 3
    // s release.
    Step(145);
    EXPECT_TRUE(trapSwitch->_isCooldown);
    Step(10);
    EXPECT_FALSE(trapSwitch->_isCooldown) << "released 3 s after the volume was left";
    EXPECT_EQ(trapSwitch->transform->GetPosition(), Vector3(5.0f, 0.0f, 0.0f));

    // The release runs on the volume: a switch destroyed meanwhile ends it quietly.
    onSwitch->OnTriggerExit2D(Box2D(player));
    engine::Object::Destroy(trapSwitch->gameObject);
    // Four seconds outlast the 3 s release, so it comes due while its switch is already gone.
    Step(200);
    EXPECT_FALSE(Log().Contains("Exception"));
}

TEST_F(Traps, APitOpensOnceAtThePlayersFirstTouchOfIts3DTrigger) {
    engine::GameObject* go = Create("Pit");
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = Vector3(4.0f, 1.0f, 2.0f);
    box->isTrigger = true;
    auto* pit = go->AddComponent<PitHazard>();
    // Starts 10 units to the side, clear of the box, which reaches 2 units from its centre. The
    // pit must stay shut until the player is moved in.
    PlayerController* player = Player({10.0f, 1.0f});
    Step();
    EXPECT_FALSE(pit->_pitHasOpened);

    // Goes in and out twice, with three frames at each place so that the physics can notice the
    // change. The trigger is entered on both passes, yet the log line must appear once.
    for (int pass = 0; pass < 2; ++pass) {
        player->transform->SetPosition({0.0f, 0.0f, 0.0f});
        Step(3);
        player->transform->SetPosition({10.0f, 1.0f, 0.0f});
        Step(3);
    }
    EXPECT_TRUE(pit->_pitHasOpened) << "the player's 3D box sets the pit off";
    EXPECT_EQ(pit->_playerController.Get(), player);
    EXPECT_EQ(Count("pit trigger activated!"), 1);
}

class ShootingTrap : public Traps {
protected:
    // Builds the projectile as a template in code instead of loading one. Its gravity is zero, so
    // its flight comes from the trap's push alone. The range of 5 units puts a player at 3 inside
    // and one at 30 outside, and the 100 s lifetime keeps fired shots alive for the whole test.
    ShootingTrapHazard* Trap(ShootingTrapHazard::ShootDirection direction = ShootingTrapHazard::ShootDirection::UP) {
        auto shot = std::make_shared<engine::ObjectTemplate>();
        shot->root = {{"name", "TrapShot"},
                      {"components",
                       {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}},
                        {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.2}}}},
                        {{"type", "BaseProjectileObject"}, {"fields", {{"_projectileForceMultiplier", 1}}}}}}};
        engine::GameObject* go = Create("Trap");
        auto* trap = go->AddComponent<ShootingTrapHazard>();
        trap->direction = direction;
        trap->_projectilePrefab = shot;
        trap->_projectileLifetime = 100.0f;
        trap->_deactivationTimer = 2.0f;
        trap->_isProximityTrap = true;
        trap->_activationProximity = 5.0f;
        trap->_targetLayerMask = engine::LayerMask::GetMask("PlayerObject");
        return trap;
    }
    // Counts the projectiles alive now, which equals the number fired only while none has expired.
    static int Shots() { return static_cast<int>(engine::Object::FindObjectsOfType<BaseProjectileObject>().size()); }
};

TEST_F(ShootingTrap, AimsEachWayWithItsTurnedProjectile) {
    using D = ShootingTrapHazard::ShootDirection;
    // Rotation is counter-clockwise and an unturned projectile points up: turning (0, 1) by 90
    // degrees gives (-1, 0), so left is 90 and right is -90.
    const struct {
        D direction;
        Vector2 aim;
        float degrees;
    } rows[] = {{D::UP, {0, 1}, 0}, {D::DOWN, {0, -1}, 180}, {D::LEFT, {-1, 0}, 90}, {D::RIGHT, {1, 0}, -90}};
    for (const auto& row : rows) {
        ShootingTrapHazard* trap = Trap(row.direction);
        Step();
        EXPECT_EQ(trap->_shootDirection, row.aim);
        EXPECT_EQ(trap->_projectileRotation, engine::Quaternion::Euler(0, 0, row.degrees));
    }
}

TEST_F(ShootingTrap, ShootsEveryPeriodWhileThePlayerStaysAndReArmsTheFrameAfterItLeaves) {
    ShootingTrapHazard* trap = Trap(ShootingTrapHazard::ShootDirection::UP);
    PlayerController* player = Player({3.0f, 0.0f});
    // The shot is due at 1.16 s, which is frame 58: 55 frames stop short of it and 60 frames, 1.20
    // s, are past it.
    Step(55); // 1.10 s
    EXPECT_EQ(Shots(), 0) << "the shot leaves 1.16 s after \"Shooting\"";
    Step(5);
    // Asserted rather than expected, since the lookup below would return null without a shot; with
    // exactly one alive, it is also clear which one is found.
    ASSERT_EQ(Shots(), 1);
    auto* shot = engine::Object::FindObjectOfType<BaseProjectileObject>();
    EXPECT_TRUE(shot->fromShootingTrap);
    EXPECT_EQ(shot->ShootingTrap(), trap->gameObject);
    EXPECT_FLOAT_EQ(shot->projectileLifetime, 100.0f);
    EXPECT_EQ(shot->transform->GetParent(), trap->transform);
    EXPECT_GT(shot->GetComponent<engine::Rigidbody2D>()->velocity.y, 0.0f) << "propelled upwards";

    Step(95); // 3.10 s: reloading for 2 s, then 1.16 s to the next shot
    EXPECT_EQ(Shots(), 1);
    // Frame 165 is 3.30 s, past the 3.16 s when the second shot is due. The reload runs from the
    // start of shooting; counted from the first shot's departure, with the 1.16 s still to follow,
    // it would be 4.32 s.
    Step(10);
    EXPECT_EQ(Shots(), 2);

    // Leave while reloading: disarmed, then ready the next frame.
    Step(5);
    // At 3.40 s the trap is in its second reload, which would run on to about 4 s. Leaving has to
    // cut that short.
    ASSERT_FALSE(trap->_canShoot);
    player->transform->SetPosition({30.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(trap->_activated);
    player->transform->SetPosition({3.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(trap->_canShoot);
    // The reload was restarted at 2 s and has lost one frame of 0.02 s. Had the old reload simply
    // gone on, about 0.6 s would be left.
    EXPECT_NEAR(trap->_timer, 1.98f, 1e-4f) << "re-entering fires at once";
    Step(60);
    EXPECT_EQ(Shots(), 3);
}

TEST_F(Traps, TheBombExplodesFiveSecondsAfterThePlayerFirstComesNearAndHurtsOnlyWithinItsRadius) {
    // The same blast is measured at two distances: at 2 units it takes 100 of the 1000 health, at
    // 3 units nothing, so the radius lies between them.
    const struct {
        float distanceAtBlast;
        float health;
    } rows[] = {{2.0f, 900.0f}, {3.0f, 1000.0f}};
    std::vector<BalloonBombHazard*> bombs;
    std::vector<PlayerController*> players;
    // The pairs stand 100 units apart, so neither bomb can notice or hurt the other's player.
    for (int i = 0; i < 2; ++i) {
        const float x = 100.0f * static_cast<float>(i);
        auto* bomb = Create("Bomb")->AddComponent<BalloonBombHazard>();
        bomb->transform->SetPosition({x, 0.0f, 0.0f});
        players.push_back(Player({x + 12.0f, 0.0f}));
        bomb->_playerController = players.back();
        bomb->_valueAmount = 100.0f;
        bombs.push_back(bomb);
    }
    // Never given a player reference, so it must neither start counting nor fail while the other
    // two run.
    auto* unarmed = Create("UnarmedBomb")->AddComponent<BalloonBombHazard>();
    Step(5);
    EXPECT_FALSE(bombs[0]->_bombCountdownInitiated) << "12 units away";

    for (int i = 0; i < 2; ++i) players[i]->transform->SetPosition({100.0f * i + 4.5f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(Count("The countdown till detonation has started..."), 2) << "within 5 units; none without a player";
    // Both players go far away once the countdown runs. It must carry on, and the distance that
    // counts for the damage is the one at the blast.
    for (int i = 0; i < 2; ++i) players[i]->transform->SetPosition({100.0f * i + 20.0f, 0.0f, 0.0f});
    Step(100);
    for (int i = 0; i < 2; ++i) players[i]->transform->SetPosition({100.0f * i + rows[i].distanceAtBlast, 0.0f, 0.0f});
    // A Ref turns false when its object is destroyed, so it can still be asked after the
    // explosion; the raw pointers in the vector can't.
    const engine::Ref<engine::GameObject> first(bombs[0]->gameObject);
    // The countdown started in the single frame above, so 1 + 100 + 145 = 246 frames make 4.92 s.
    // Eight more reach 5.08 s, past the 5 s blast.
    Step(145); // 4.92 s
    EXPECT_TRUE(first);
    EXPECT_FLOAT_EQ(players[0]->health, 1000.0f);
    Step(8);
    EXPECT_FALSE(first) << "destroyed by its explosion";
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(players[i]->health, rows[i].health) << "at " << rows[i].distanceAtBlast << " units";
    EXPECT_EQ(Count("Countdown complete."), 2);
    EXPECT_FALSE(unarmed->_bombCountdownInitiated);
}

class Spikes : public HazardWorld {
protected:
    void SetUp() override {
        HazardWorld::SetUp();
        // The spikes take their damage and cooldown from this manager, so it is created first:
        // each hit costs 10 health and blocks the next for 1 s.
        auto* manager = Create("SpikeManager")->AddComponent<SpikeManager>();
        manager->damageTaken = 10.0f;
        manager->timeInitiate = 1.0f;
    }
    SpikeHazard* Spike(const char* name) {
        engine::GameObject* go = Create(name);
        go->tag = "Spikes";
        go->transform->SetPosition({20.0f, 0.0f, 0.0f}); // touched by hand, not by physics
        go->AddComponent<engine::BoxCollider2D>();
        return go->AddComponent<SpikeHazard>();
    }
};

TEST_F(Spikes, TwoSpikesHurtOncePerSharedCooldownAndABalloonRiderNotAtAll) {
    SpikeHazard* a = Spike("SpikeA");
    SpikeHazard* b = Spike("SpikeB");
    PlayerController* player = Player();
    Step();
    engine::Collision2D touch = Touch(player->gameObject);

    // The rider comes first on purpose. The cooldown flag is static and shared by the spikes, so
    // if this touch had started it, the real touch below would do no damage.
    player->SetIsOnBalloon(true);
    a->OnCollisionEnter2D(touch);
    EXPECT_FLOAT_EQ(player->health, 1000.0f) << "a balloon rider is not hurt";
    EXPECT_TRUE(SpikeHazard::canTakeDamageAgain) << "and starts no cooldown";
    EXPECT_FALSE(player->IsDamagedBySpikes());
    player->SetIsOnBalloon(false);

    a->OnCollisionEnter2D(touch);
    b->OnCollisionEnter2D(touch);
    EXPECT_FLOAT_EQ(player->health, 990.0f) << "touching two spikes at once hurts once";
    EXPECT_TRUE(player->IsDamagedBySpikes());
    EXPECT_EQ(a->_playerReference.Get(), player);
    // 48 frames are 0.96 s, with contact reported before each one, so continued contact with the
    // second spike is tried throughout the cooldown the first one started.
    for (int i = 0; i < 48; ++i) {
        b->OnCollisionStay2D(touch);
        Step();
    }
    EXPECT_FLOAT_EQ(player->health, 990.0f) << "within the 1 s cooldown";
    // Contact now follows the step, at 0.98 s to 1.04 s. One of these four hits and starts a new
    // cooldown, so health drops by 10 and not more.
    for (int i = 0; i < 4; ++i) {
        Step();
        b->OnCollisionStay2D(touch);
    }
    EXPECT_FLOAT_EQ(player->health, 980.0f) << "the other spike hurts once the shared cooldown ends";
}

TEST_F(Spikes, TheCooldownEndsAfterTheSpikeThatStartedItIsDestroyed) {
    SpikeHazard* a = Spike("SpikeA");
    SpikeHazard* b = Spike("SpikeB");
    PlayerController* player = Player();
    Step();
    engine::Collision2D touch = Touch(player->gameObject);
    a->OnCollisionEnter2D(touch);
    // The spike goes while its cooldown is running. If the wait ended with it, the shared flag
    // would stay off and the second spike would leave the health at 990 after the 1.1 s below.
    engine::Object::Destroy(a->gameObject);
    Step(55);
    b->OnCollisionEnter2D(touch);
    EXPECT_FLOAT_EQ(player->health, 980.0f);
}

TEST_F(Traps, GroundCrumblesOneSecondAfterATouchAndShowsItsFragments) {
    std::vector<engine::GameObject*> fragments;
    for (int i = 0; i < 2; ++i) {
        fragments.push_back(Create("Fragment"));
        // The fragments are found by this tag; no reference to them is handed to the module.
        fragments.back()->tag = "GrassPitCoveringFragment";
    }
    engine::GameObject* cover = Create("Cover");
    auto* mesh = cover->AddComponent<engine::MeshRenderer>();
    auto* box = cover->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    auto* ground = cover->AddComponent<engine::BoxCollider2D>();
    auto* crumble = cover->AddComponent<GroundCrumbleModule>();
    PlayerController* player = Player({20.0f, 0.0f});
    Step();
    EXPECT_FALSE(fragments[0]->IsActiveSelf()) << "hidden until the cover goes";

    crumble->OnTriggerEnter(Box3D(player));
    // The second touch comes at 0.96 s and the cover is gone at 1.02 s, so the delay counts from
    // the first touch and is not restarted.
    Step(48);
    crumble->OnTriggerEnter(Box3D(player));
    EXPECT_TRUE(mesh->IsEnabled());
    Step(3);
    EXPECT_FALSE(mesh->IsEnabled());
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_FALSE(ground->IsEnabled()) << "nothing left to stand on";
    for (engine::GameObject* f : fragments) EXPECT_TRUE(f->IsActiveSelf());
    // The second touch's own second would end at frame 98; this runs to frame 111, so its late
    // effect, if there were one, would show.
    Step(60);
    EXPECT_FALSE(mesh->IsEnabled()) << "the second touch's own delay changes nothing";
}

} // namespace
} // namespace hazardtest

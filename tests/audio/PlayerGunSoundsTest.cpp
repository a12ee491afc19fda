// The gun emitter on the authored player: the held gun's switch and fire state
// are scripted frame by frame (the fire control itself is off), on the ground,
// in the air and on a balloon, against the HUD's shoot timer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerSoundsFixture.hpp"
#include "audio/PCBulletAudio.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "support/TouchControls.hpp"

namespace audiotest {
namespace {

using Tallowick::Wrenfall::PCBulletAudio;
using Tallowick::Wrenfall::PCGunsAudio;
using Tallowick::Wrenfall::PlayerInventory;
using Tallowick::Wrenfall::WeaponMetrics;

// Scripts the held gun's button and shot flag one frame at a time and compares the audio calls of
// each frame with the expected lines. Most tests share a fixture that switches the gun component
// off, supplies a full shoot timer and drains the log, so a frame's result depends on what the
// test sets. They cover when the loop starts and ends, and which sound a weapon's name selects.
// The last test instead loads a real level and lets the enabled gun fire by itself.
const std::string BasicLoop = "event:/SFX/PC/Guns/SFX_PC_Basic_Gun";
// Progress is 0 in each frame the loop is held with a full timer, and 1 a single time when the
// loop ends.
const std::string Progress0 = "Parameter " + BasicLoop + " GunProgress=0 seek";
const std::string Progress1 = "Parameter " + BasicLoop + " GunProgress=1 seek";

class PlayerGunSoundsTest : public PlayerSoundsFixture {
protected:
    void SetUp() override {
        PlayerSoundsFixture::SetUp();
        player_ = ContentPlayer(true);
        ASSERT_NE(player_, nullptr);
        gun_ = player_->GetComponent<PlayerInventory>()->GetCurrentWeaponMetrics();
        ASSERT_NE(gun_, nullptr);
        // Only the script moves the gun's state.
        gun_->SetEnabled(false);
        timer_ = Create("TimerShootImage")->AddComponent<engine::Image>();
        // A full timer is the default because the loop does not start below 1; tests about
        // reloading lower it.
        timer_->fillAmount = 1.0f;
        Fresh();
    }
    // One frame with the fire button and the shot flag as given.
    std::vector<std::string> Frame(bool fingerDown, bool fired = false) {
        gun_->isFingerDown(fingerDown);
        // Both flags are rewritten before the step, so a shot lasts one frame unless the next call
        // asks for it again.
        gun_->weaponFired = fired;
        Step(1);
        return Fresh();
    }
    std::vector<std::string> Held(bool fired = false) { return Frame(true, fired); }

    PlayerController* player_ = nullptr;
    WeaponMetrics* gun_ = nullptr;
    engine::Image* timer_ = nullptr;
};

TEST_F(PlayerGunSoundsTest, ANormalRifleTakesTheNormalSoundsAndItsLoopHearsTheButton) {
    // The name holds both "Normal" and "Rifle", and the basic gun's sounds must win over the
    // rifle's.
    gun_->gameObject->name = "NormalRifle";
    // The first held frame has Start and Release but no parameter; GunProgress follows from the
    // second held frame on.
    EXPECT_EQ(Held(), std::vector<std::string>({"Start " + BasicLoop, "Release " + BasicLoop}))
        << "the loop starts once per press";
    EXPECT_EQ(Held(), std::vector<std::string>{Progress0}) << "held with a full timer: 0 every frame";
    EXPECT_EQ(Only(Held(true), "Start "), std::vector<std::string>{"Start event:/SFX/PC/Guns/SFX_PC_Basic_Gun_Fire"});
    // weaponFired is up for a second frame in a row here, which counts as the same shot. The held
    // frame after it drops the flag, so the next raised flag is a new shot and sounds again.
    EXPECT_EQ(Only(Held(true), "Start "), std::vector<std::string>{}) << "one shot, one fire sound";
    EXPECT_EQ(Held(), std::vector<std::string>{Progress0});
    EXPECT_EQ(Only(Held(true), "Start "), std::vector<std::string>{"Start event:/SFX/PC/Guns/SFX_PC_Basic_Gun_Fire"});
    EXPECT_EQ(Frame(false), std::vector<std::string>{Progress1}) << "released: 1 once";
    EXPECT_TRUE(Frame(false).empty());
    EXPECT_EQ(Only(Held(), "Start "), std::vector<std::string>{"Start " + BasicLoop}) << "the next press starts again";
}

TEST_F(PlayerGunSoundsTest, FireHeldInTheAirStartsNoLoopAndLeavingTheGroundEndsOne) {
    gun_->gameObject->name = "NormalGun";
    player_->isInAir = true;
    EXPECT_TRUE(Held().empty()) << "in the air, not on a balloon";
    player_->SetIsOnBalloon(true);
    EXPECT_EQ(Only(Held(), "Start "), std::vector<std::string>{"Start " + BasicLoop}) << "on a balloon it plays";
    player_->SetIsOnBalloon(false);
    // Losing the balloon in mid-air ends the loop just as letting go of the button would, with one
    // GunProgress=1 and then silence.
    EXPECT_EQ(Held(), std::vector<std::string>{Progress1}) << "off the balloon, still held: 1 once";
    EXPECT_TRUE(Held().empty());
    player_->isInAir = false;
    // The button has been down since the first frame, so a loop ended by leaving the balloon can
    // start again without a new press.
    EXPECT_EQ(Only(Held(), "Start "), std::vector<std::string>{"Start " + BasicLoop}) << "back on the ground";
}

TEST_F(PlayerGunSoundsTest, TheLoopWaitsForAFullShootTimer) {
    gun_->gameObject->name = "NormalGun";
    // An inactive timer object is not found by name, which gives the logged message and no loop.
    timer_->gameObject->SetActive(false);
    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(Log().Contains("Cannot find game object TimerShootImage"));
    timer_->gameObject->SetActive(true);
    // Just under full still counts as reloading: 0.999 blocks the loop, 1.0 allows it. The button
    // is never released in this test, so the waiting frames must not use up the press.
    timer_->fillAmount = 0.999f;
    EXPECT_TRUE(Held().empty()) << "reloading: no loop and no progress";
    timer_->fillAmount = 1.0f;
    EXPECT_EQ(Only(Held(), "Start "), std::vector<std::string>{"Start " + BasicLoop});
}

struct ShotRow {
    const char* weapon;
    const char* fire; // null: no fire sound
};

TEST_F(PlayerGunSoundsTest, EachShotPlaysTheFireSoundOfTheFirstKeywordInTheWeaponsName) {
    // "BlenderRifle" holds two keywords and must sound as a blender, while "RifleGun" gets the
    // rifle sound. The two null rows are weapons whose shots start nothing through this path.
    const ShotRow rows[] = {
        {"BlenderGun", "event:/SFX/PC/Guns/SFX_PC_Blender_Gun_Fire"},
        {"BlowerGun", "event:/SFX/PC/Guns/SFX_PC_Blower_Gun_Fire"},
        {"PirateCannon", "event:/SFX/PC/Guns/SFX_PC_Pirate_Gun_Fire"},
        {"Shotgun", "event:/SFX/PC/Guns/SFX_PC_Shotgun_Gun_Fire"},
        {"RifleGun", "event:/SFX/PC/Guns/SFX_PC_Rifle_Gun_Fire"},
        {"GrenadeGun", "event:/SFX/PC/Guns/SFX_PC_Grenade_Gun_Fire"},
        {"BlenderRifle", "event:/SFX/PC/Guns/SFX_PC_Blender_Gun_Fire"},
        {"Flamethrower", nullptr},
        {"AlienGun", nullptr},
    };
    for (const ShotRow& row : rows) {
        gun_->gameObject->name = row.weapon;
        // The previous row leaves weaponFired up. This frame lowers it, so the next one is a new
        // shot; without it, BlowerGun's shot would look like a continuation of BlenderGun's.
        Frame(false);
        const std::vector<std::string> expected =
            row.fire ? std::vector<std::string>{std::string("Start ") + row.fire} : std::vector<std::string>{};
        // The button stays up, so no loop can add a Start line to the shot's own.
        EXPECT_EQ(Only(Frame(false, true), "Start "), expected) << row.weapon;
    }
}

TEST_F(PlayerGunSoundsTest, TheRaysContinuousFireSoundsOncePerRayLoop) {
    gun_->gameObject->name = "RayGun";
    const std::vector<std::string> ceaseless{"Start event:/SFX/PC/Guns/SFX_PC_Ray_Gun_Fire"};
    EXPECT_EQ(Only(Frame(false, true), "Start "), ceaseless) << "armed on creation";
    Frame(false);
    // weaponFired dropped in between, so this is a new shot, but the button was never down and no
    // ray loop has run since the first sound. The second shot therefore starts nothing.
    EXPECT_TRUE(Only(Frame(false, true), "Start ").empty()) << "no fire one-shot of its own";
}

TEST_F(PlayerGunSoundsTest, TheFlamethrowerLoopNeedsABulletEmitterUnderItsShotEffect) {
    gun_->gameObject->name = "Flamethrower";
    gun_->onShootVFX = nullptr;
    EXPECT_TRUE(Only(Held(), "Start ").empty());
    EXPECT_TRUE(Log().Contains("Cannot find particle object On Shoot VFX!"));

    engine::GameObject* effect = Create("FlameVFX");
    gun_->onShootVFX = effect->AddComponent<engine::ParticleSystem>();
    // Releasing the button makes the next Held() a fresh press, so each stage tests its own
    // attempt to start the loop.
    Frame(false);
    EXPECT_TRUE(Only(Held(), "Start ").empty());
    EXPECT_TRUE(Log().Contains("Cannot find PCBulletAudio in the child of the particle object On Shoot VFX!"));

    engine::GameObject* flame = Create("Flame");
    // The bullet emitter is looked for among the effect's children, so the flame must be parented
    // to the effect before the next press.
    flame->transform->SetParent(effect->transform);
    (void)flame->AddComponent<PCBulletAudio>();
    Frame(false);
    EXPECT_EQ(Only(Held(), "Start "), std::vector<std::string>{"Start event:/SFX/PC/Guns/SFX_PC_Flamethrower_Gun"});
}

TEST_F(PlayerGunSoundsTest, AnotherPlayersShotPlaysItsFireSoundWithoutTheRaysOwn) {
    auto* guns = Emitter<PCGunsAudio>(player_);
    ASSERT_NE(guns, nullptr);
    // The "(Clone)" suffix must not matter: the keyword is matched inside the name, not against
    // the whole of it.
    engine::GameObject* other = Create("PirateCannon(Clone)");
    auto* cannon = other->AddComponent<WeaponMetrics>();
    // Called directly on a weapon this player does not hold. The sound starts within the call, so
    // no frame is stepped before the log is read.
    guns->PlayGunShotSoundBasedWeaponType(*cannon);
    EXPECT_TRUE(Log().Contains("player gun sounds"));
    EXPECT_EQ(Only(Fresh(), "Start "), std::vector<std::string>{"Start event:/SFX/PC/Guns/SFX_PC_Pirate_Gun_Fire"});
    other->name = "RayGun";
    guns->PlayGunShotSoundBasedWeaponType(*cannon);
    // The name is read again on each call, so renaming the same object is enough to change the
    // result. A ray gun stays silent here, although the held ray's first shot does sound.
    EXPECT_TRUE(Only(Fresh(), "Start ").empty());
}

} // namespace
} // namespace audiotest

namespace audiotest {
namespace {

using TestLevelGunSoundsTest = PlayerSoundsFixture;

TEST_F(TestLevelGunSoundsTest, HoldingFireInTheTestLevelPlaysTheLoopTheShotsAndTheBullets) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
    Step(1);
    // The touch controls would stop the character and take the fire button back.
    support::SilenceTouchControls();
    engine::GameObject* go = engine::GameObject::Find("Player2D");
    ASSERT_NE(go, nullptr);
    // Past the gun swap of the start.
    Step(30);
    WeaponMetrics* gun = go->GetComponent<PlayerInventory>()->GetCurrentWeaponMetrics();
    ASSERT_NE(gun, nullptr);
    // The events expected below belong to the blender, so a different starting weapon should stop
    // the test here instead of failing on the counts.
    ASSERT_NE(gun->gameObject->name.find("Blender"), std::string::npos);
    Fresh();

    // The gun component is left enabled in this test, so the shots come from its own fire control
    // and not from a scripted flag.
    gun->SetToShoot(true);
    std::vector<std::string> held;
    for (int i = 0; i < 40; ++i) {
        Step(1);
        // The log is drained after each step, so the lines of all 40 frames are gathered here for
        // counting.
        for (const auto& line : Fresh()) held.push_back(line);
    }
    auto count = [](const std::vector<std::string>& lines, const std::string& line) {
        // Lines are compared whole because the loop's event, SFX_PC_Blender_Gun, is a prefix of
        // SFX_PC_Blender_Gun_Fire; a substring match would count shots as loops.
        return std::count(lines.begin(), lines.end(), line);
    };
    EXPECT_EQ(count(held, "Start event:/SFX/PC/Guns/SFX_PC_Blender_Gun"), 1) << "the HUD's shoot timer is full";
    // Only a lower bound: two shots prove that fire repeats while held, without fixing the number
    // that fit in 40 frames.
    EXPECT_GE(count(held, "Start event:/SFX/PC/Guns/SFX_PC_Blender_Gun_Fire"), 2);
    EXPECT_GE(count(held, "Start event:/SFX/PC/Bullets/SFX_PC_Blender_Gun_Bullet"), 2) << "the bullets' travel";

    gun->SetToShoot(false);
    Step(1);
    EXPECT_EQ(count(Fresh(), "Parameter event:/SFX/PC/Guns/SFX_PC_Blender_Gun GunProgress=1 seek"), 1);
    // The level's own HUD has to supply the timer, since this test creates none.
    EXPECT_FALSE(Log().Contains("TimerShootImage"));
}

} // namespace
} // namespace audiotest

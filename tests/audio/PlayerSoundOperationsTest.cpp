// Every per-sound operation of the player's emitters, called by name as an
// animation event or an authored widget would, and the event it starts.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PlayerSoundsFixture.hpp"
#include "audio/BalloonAudio.hpp"
#include "audio/PCBulletAudio.hpp"

namespace audiotest {
namespace {

using namespace Tallowick::Wrenfall;

// One expectation: which emitter to build, which operation to call on it and which event must
// start. The loop in the test uses the three strings as they stand.
struct OperationRow {
    // Has to be one of the keys of the make map below, as an unknown key makes at() throw. It also
    // names the object that carries the emitter.
    const char* emitter;
    // Goes to CallOperation unchanged, so spellings such as PCIdelGunChange and PCRifleGunBulletit
    // are part of the name being called and must not be tidied here alone.
    const char* operation;
    // The event path without the "Start " prefix, which the test adds before comparing.
    const char* event;
};

// Both columns are written out because an event path can't be derived from its operation name:
// PCWalk starts SFX_PC_Walk_Forest, PCShotgunGunShoot starts SFX_PC_Shotgun_Gun, and
// PCEmblemsDJetpack starts SFX_PC_Emblems_Jetpack. A further operation on a listed emitter needs
// just a row; a further emitter type also needs an entry in the make map.
const OperationRow kRows[] = {
    {"Player2DAudioManager", "PCIdle", "event:/SFX/PC/Grounded/SFX_PC_Idle"},
    {"Player2DAudioManager", "PCWalk", "event:/SFX/PC/Grounded/SFX_PC_Walk_Forest"},
    {"Player2DAudioManager", "PCRun", "event:/SFX/PC/Grounded/SFX_PC_Run_Forest"},
    {"Player2DAudioManager", "PCLandForest", "event:/SFX/PC/Grounded/SFX_PC_Land_Forest"},
    {"Player2DAudioManager", "PCCoinCollect", "event:/SFX/PC/Feature/SFX_PC_Coin_Collect"},
    {"Player2DAudioManager", "PCDashHit", "event:/SFX/PC/Feature/SFX_PC_Dash_Hit"},
    {"Player2DAudioManager", "PCSpikesHit", "event:/SFX/PC/Feature/SFX_PC_Spikes_Hit"},
    {"Player2DAudioManager", "PCNormalJump", "event:/SFX/PC/Air/SFX_PC_Normal_Jump"},
    {"Player2DAudioManager", "PCDashGrounded", "event:/SFX/PC/Feature/SFX_PC_Dash_Grounded"},
    {"Player2DAudioManager", "PCDash", "event:/SFX/PC/Feature/SFX_PC_Dash"},
    {"Player2DAudioManager", "PCPunch", "event:/SFX/PC/Feature/SFX_PC_Punch"},
    {"Player2DAudioManager", "PCIdelGunChange", "event:/SFX/PC/Guns/SFX_PC_Idle_Gun_Change"},
    {"Player2DAudioManager", "PCSlamAttackHit", "event:/SFX/PC/Feature/SFX_PC_Slam_Attack_Hit"},
    {"Player2DAudioManager", "PCGroundDeath", "event:/SFX/PC/Grounded/SFX_PC_Ground_Death"},
    {"Player2DAudioManager", "PCSlamAttack", "event:/SFX/PC/Feature/SFX_PC_Slam_Attack"},
    {"Player2DAudioManager", "PCGrabBalloonStem", "event:/SFX/PC/Grounded/SFX_PC_Grab_Balloon_Stem"},
    {"Player2DAudioManager", "PCSuperJumpFlip", "event:/SFX/PC/Air/SFX_PC_Super_Jump_Flip"},
    {"Player2DAudioManager", "PCSuperJumpNormal", "event:/SFX/PC/Air/SFX_PC_Super_Jump_Normal"},
    {"Player2DAudioManager", "PCSuperJumpSpin", "event:/SFX/PC/Air/SFX_PC_Super_Jump_Spin"},
    {"Player2DAudioManager", "PCSwingLeft", "event:/SFX/PC/Air/SFX_PC_Swing_Left"},
    {"Player2DAudioManager", "PCSwingRight", "event:/SFX/PC/Air/SFX_PC_Swing_Right"},
    {"PCGunsAudio", "PCBasicGun", "event:/SFX/PC/Guns/SFX_PC_Basic_Gun"},
    {"PCGunsAudio", "PCBlenderGun", "event:/SFX/PC/Guns/SFX_PC_Blender_Gun"},
    {"PCGunsAudio", "PCPirateGun", "event:/SFX/PC/Guns/SFX_PC_Pirate_Gun"},
    {"PCGunsAudio", "PCRifleGun", "event:/SFX/PC/Guns/SFX_PC_Rifle_Gun"},
    {"PCGunsAudio", "PCShotgunGunShoot", "event:/SFX/PC/Guns/SFX_PC_Shotgun_Gun"},
    {"PCGunsAudio", "PCBlowerGun", "event:/SFX/PC/Guns/SFX_PC_Blower_Gun"},
    {"PCGunsAudio", "PCGranadeGun", "event:/SFX/PC/Guns/SFX_PC_Grenade_Gun"},
    {"PCGunsAudio", "PCBasicGunFire", "event:/SFX/PC/Guns/SFX_PC_Basic_Gun_Fire"},
    {"PCGunsAudio", "PCBlenderGunFire", "event:/SFX/PC/Guns/SFX_PC_Blender_Gun_Fire"},
    {"PCGunsAudio", "PCPirateGunFire", "event:/SFX/PC/Guns/SFX_PC_Pirate_Gun_Fire"},
    {"PCGunsAudio", "PCRifleGunFire", "event:/SFX/PC/Guns/SFX_PC_Rifle_Gun_Fire"},
    {"PCGunsAudio", "PCShotgunGunFire", "event:/SFX/PC/Guns/SFX_PC_Shotgun_Gun_Fire"},
    {"PCGunsAudio", "PCBlowerGunFire", "event:/SFX/PC/Guns/SFX_PC_Blower_Gun_Fire"},
    {"PCGunsAudio", "PCGranadeGunFire", "event:/SFX/PC/Guns/SFX_PC_Grenade_Gun_Fire"},
    {"PCGunsAudio", "PCRayGunFire", "event:/SFX/PC/Guns/SFX_PC_Ray_Gun_Fire"},
    {"PCBulletAudio", "PCBlenderGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Blender_Gun_Bullet"},
    {"PCBulletAudio", "PCRifleGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet"},
    {"PCBulletAudio", "PCRayGunBulletHit", "event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet_Hit"},
    {"PCBulletAudio", "PCRayGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet"},
    {"PCBulletAudio", "PCBlenderGunBulletHit", "event:/SFX/PC/Bullets/SFX_PC_Blender_Gun_Bullet_Hit"},
    {"PCBulletAudio", "PCRifleGunBulletit", "event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet_Hit"},
    {"PCBulletAudio", "PCFlamethrowerBullet", "event:/SFX/PC/Bullets/SFX_PC_Flamethrower_Gun_Bullet"},
    {"PCBulletAudio", "PCPirateGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Pirate_Gun_Bullet"},
    {"PCBulletAudio", "PCBlowerGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Blower_Gun_Bullet"},
    {"PCBulletAudio", "PCGrenadeGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Grenade_Gun_Bullet"},
    {"PCBulletAudio", "PCShotgunGunBullet", "event:/SFX/PC/Bullets/SFX_PC_Shotgun_Gun_Bullet"},
    {"PCBulletAudio", "PCGrenadeGunBulletExplosion", "event:/SFX/PC/Bullets/SFX_PC_Grenade_Gun_Bullet_Explode"},
    {"PCEmblemsAudio", "PCEmblemsEnergyShield", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Energy_Shield"},
    {"PCEmblemsAudio", "PCEmblemsRicochet", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Ricochet"},
    {"PCEmblemsAudio", "PCEmblemsBrawler", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Brawler"},
    {"PCEmblemsAudio", "PCEmblemsDoubleTime", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Double_Time"},
    {"PCEmblemsAudio", "PCEmblemsDJetpack", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack"},
    {"PCEmblemsAudio", "MPPCEmblemsEnergyShield", "event:/SFX/PC/Emblems/SFX_PC_MP_Emblems_Energy_Shield"},
    {"BalloonAudio", "RedBalloonFast", "event:/SFX/Features/SFX_Red_Balloon_Fast"},
    {"BalloonAudio", "RedBalloonSlow", "event:/SFX/Features/SFX_Red_Balloon_Slow"},
    {"BalloonAudio", "BlueBalloonSlow", "event:/SFX/Features/SFX_Blue_Balloon_Slow"},
    {"BalloonAudio", "BlueBalloonFast", "event:/SFX/Features/SFX_Blue_Balloon_Fast"},
};

using PlayerSoundOperationsTest = PlayerSoundsFixture;

// Runs the whole table in one world, with a new object for each row and no player or ground. The
// test steps no frame, so an operation has to start its event during the call, and it has to work
// on an emitter that has not had an update yet.
TEST_F(PlayerSoundOperationsTest, EachOperationByNameStartsItsEvent) {
    // AddComponent takes its type at compile time while the table holds names, so this map joins
    // the two. Each function returns the common Component pointer, which lets one loop call
    // operations on unrelated emitter types.
    const std::map<std::string, std::function<engine::Component*(engine::GameObject*)>> make = {
        {"Player2DAudioManager", [](engine::GameObject* g) { return g->AddComponent<Player2DAudioManager>(); }},
        {"PCGunsAudio", [](engine::GameObject* g) { return g->AddComponent<PCGunsAudio>(); }},
        {"PCBulletAudio", [](engine::GameObject* g) { return g->AddComponent<PCBulletAudio>(); }},
        {"PCEmblemsAudio", [](engine::GameObject* g) { return g->AddComponent<PCEmblemsAudio>(); }},
        {"BalloonAudio", [](engine::GameObject* g) { return g->AddComponent<BalloonAudio>(); }},
    };
    for (const OperationRow& row : kRows) {
        // Objects from earlier rows stay in the world, since nothing destroys them in the loop.
        // They don't disturb later rows because the record is emptied before each call and no
        // frames run in between.
        engine::Component* emitter = make.at(row.emitter)(Create(row.emitter));
        // Throws away anything logged while the emitter was added, so the next read holds just
        // what the operation itself causes.
        Fresh();
        // A false result ends the test at this row, because comparing events means nothing if the
        // operation did not run. A wrong event further down is only an expectation, so the
        // remaining rows are still tried.
        ASSERT_TRUE(emitter->CallOperation(row.operation)) << row.operation;
        // Compares the full list, so a missing start, a second start or a different path all fail.
        // For the PCDash row the list must be exactly "Start event:/SFX/PC/Feature/SFX_PC_Dash".
        // Only drops other kinds of lines, so a Stop or Parameter call beside the start is
        // allowed.
        EXPECT_EQ(Only(Fresh(), "Start "), std::vector<std::string>{std::string("Start ") + row.event})
            << row.emitter << "." << row.operation;
    }
    // Looks in the text log, which is separate from the call record that Fresh empties, so one
    // check after the loop can serve for the table. The text stops before any event name and
    // therefore matches the message for whichever event is absent.
    EXPECT_FALSE(Log().Contains("Audio: the sound bank has no")) << "every event is in the bank";
}

} // namespace
} // namespace audiotest

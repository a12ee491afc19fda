/*
 * Gives the dragon its sounds through a table of operations filled in the constructor, then keeps
 * their pitch in step with the enemy's slowed state. Start looks up the enemy among the parents
 * and Update uses it each frame. Health is not watched here, so the hit, stun and death sounds
 * depend on clips calling their operations.
 */
#include "audio/DragonAudio.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Runs during static initialisation, before any dragon is built from content. The string is the
// type's registered name, so renaming the C++ class alone leaves that name as it was.
const auto registration = engine::Register<DragonAudio>("DragonAudio").Base<BaseEnemyAudioScript>();
constexpr const char* kFolder = "event:/SFX/ENM/Dragon/SFX_Dragon_";
} // namespace

DragonAudio::DragonAudio() {
    // The two columns are independent and often differ in wording or order: "DraHandSlam" leads to
    // the tail "Attack_Slam_Hands" and "DraTurn" to "Turn_180", so a tail can't be worked out from
    // its operation name. Watch the near twins too: "DraClawSlash" and "DraClawsSlashes" are
    // separate rows with separate events, as are the flying, idle and standing slashes.
    RegisterSounds(kFolder, {
                                {"DraDeathClimbingUp", "Death_Climbing_Up"},
                                {"DraFlyingEnd", "Flying_End"},
                                {"DraFlyingLoop", "Flying_Loop"},
                                {"DraFlyingStart", "Flying_Start"},
                                {"DraGetHitChest", "Get_Hit_Chest"},
                                {"DraGetHitHead", "Get_Hit_Head"},
                                {"DraGetHitLeftShoulder", "Get_Hit_Left_Shoulder"},
                                {"DraGetHitRightShoulder", "Get_Hit_Right_Shoulder"},
                                {"DraGetHitStruggleToHover", "Get_Hit_Struggle_To_Hover"},
                                {"DraIdleMonkeyChest", "Idle_Monkey_Chest"},
                                {"DraBalloonCrash", "Balloon_Crash"},
                                {"DraFaceClawsScratch", "Attack_Face_Claws_Scratch"},
                                {"DraFingerJab", "Attack_Finger_Jab_Shake"},
                                {"DraRoars", "Attack_Roars"},
                                {"DraSideToSideSlashes", "Attack_Side_To_Side_Slashes"},
                                {"DraTailSwoosh", "Attack_Tail_Swoosh"},
                                {"DraBreathFire", "Attack_Breath_Fire"},
                                {"DraClawSlash", "Attack_Claw_Slash"},
                                {"DraClawsSlashes", "Attack_Claws_Slashes"},
                                {"DraHandSlam", "Attack_Slam_Hands"},
                                {"DraFlyingSlashes", "Flying_Attack_Slashes"},
                                {"DraDeathConstrict", "Death_Constricts_Body"},
                                {"DraDeathPushedBackward", "Death_Pushed_Backwards_Fall"},
                                {"DraDeathHitsCamera", "Death_Hits_The_Camera"},
                                {"DraDeath", "Death"},
                                {"DraThrow", "Attack_Thrower"},
                                {"DraBalloonGrab", "Balloon_Grab"},
                                {"DraTeleportIn", "Teleport_In"},
                                {"DraTeleportOut", "Teleport_Out"},
                                {"DraGetStunned", "Get_Stunned"},
                                {"DraGetHitHeart", "Get_Hit_Heart_Area"},
                                {"DraIdle", "Idle"},
                                {"DraIdleClawSlashes", "Idle_Attack_Claw_Slashes"},
                                {"DraIdleBite", "Idle_Attack_Biting"},
                                {"DraTurn", "Turn_180"},
                                {"DraTailBackflip", "Attack_Tail_Backflip"},
                                {"DraSpawn", "Spawn"},
                                {"DraShoulderNudge", "Attack_Shoulder_Nudge"},
                                {"DraAttackBreathFireParticles", "Attack_Breath_Fire_Particles"},
                                {"DraAttackBreathFireParticlesEnd", "Attack_Breath_Fire_Particles_End"},
                            });
}

void DragonAudio::Start() {
    // This override replaces the base Start, so the base's own setup runs only because of this
    // call.
    BaseEnemyAudioScript::Start();
    // Any enemy type derived from BaseEnemyScript will do, since only the slowed state is needed
    // and no dragon-specific field is read.
    _enemy = GetComponentInParent<BaseEnemyScript>();
}

void DragonAudio::Update() {
    // Covers a dragon model placed without an enemy above it, and an enemy that has gone;
    // FollowSlow takes a reference and needs a live one.
    if (!_enemy) return;
    FollowSlow(*_enemy, 0.5f);
}

} // namespace Tallowick::Wrenfall

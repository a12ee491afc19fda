/*
 * Binds the large butterfly's clip operations to audio events and slows their pitch along with the
 * enemy. The constructor fills the table, Start finds the enemy among the parents, and Update
 * passes it on each frame. Hit and death sounds come from clips alone, as no health is compared
 * here.
 */
#include "audio/LargeButterflyAudio.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LargeButterflyAudio>("LargeButterflyAudio").Base<BaseEnemyAudioScript>();
// The folder name contains a space while the event name uses underscores; both spellings are part
// of the path and must stay as they are.
constexpr const char* kFolder = "event:/SFX/ENM/Large Butterfly/SFX_Large_Butterfly_";
} // namespace

LargeButterflyAudio::LargeButterflyAudio() {
    // With the prefix, "LargeButterflyDeath01" leads to event:/SFX/ENM/Large
    // Butterfly/SFX_Large_Butterfly_Death_01. The six deaths are separate operations, so the clip
    // picks the variant.
    RegisterSounds(kFolder, {
                                {"LargeButterflyDashAttack", "Dash_Attack"},
                                {"LargeButterflyDeath01", "Death_01"},
                                {"LargeButterflyDeath02", "Death_02"},
                                {"LargeButterflyDeath03", "Death_03"},
                                {"LargeButterflyDeath04", "Death_04"},
                                {"LargeButterflyDeath05", "Death_05"},
                                {"LargeButterflyDeath06", "Death_06"},
                                {"LargeButterflyFlying", "Flying"},
                                {"LargeButterflyGetHitBackwards", "Get_Hit_Backwards"},
                                {"LargeButterflyGetHitDown", "Get_Hit_Down"},
                                {"LargeButterflyGetHitKick", "Get_Hit_Kick"},
                                {"LargeButterflyGetHitLeft", "Get_Hit_Left"},
                                {"LargeButterflyGetHitPunch", "Get_Hit_Punch"},
                                {"LargeButterflyGetHitRight", "Get_Hit_Right"},
                                {"LargeButterflyIdle", "Idle"},
                                {"LargeButterflyShoot", "Shoot"},
                                {"LargeButterflySlapAttack", "Slap_Attack"},
                                {"LargeButterflyTailAttack", "Tail_Attack"},
                            });
}

void LargeButterflyAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<BaseEnemyScript>();
}

void LargeButterflyAudio::Update() {
    // Without an enemy there is no slowed state to follow, and the reference must not be
    // dereferenced.
    if (!_enemy) return;
    FollowSlow(*_enemy, 0.5f);
}

} // namespace Tallowick::Wrenfall

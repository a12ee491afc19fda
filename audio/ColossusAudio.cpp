/*
 * Gives the colossus its sounds by filling one table in the constructor. A row pairs the operation
 * name that a clip calls with the tail of an event path, and the folder prefix supplies the rest.
 * No per-frame step is added here, so hits and deaths are heard when a clip names them.
 */
#include "audio/ColossusAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ColossusAudio>("ColossusAudio").Base<BaseEnemyAudioScript>();
constexpr const char* kFolder = "event:/SFX/ENM/Colossus/SFX_Colossus_";
} // namespace

ColossusAudio::ColossusAudio() {
    // The tail completes the prefix: "ColAttackBash" leads to
    // event:/SFX/ENM/Colossus/SFX_Colossus_Attack_Bash. Renaming a left-hand string breaks the
    // clips that call it, and renaming a right-hand one breaks the link to the audio event.
    RegisterSounds(kFolder, {
                                {"ColAttackBash", "Attack_Bash"},
                                {"ColAttackShoot", "Attack_Shoot"},
                                {"ColAttackSlash", "Attack_Slash"},
                                {"ColAttackStab", "Attack_Stab"},
                                {"ColAttackStabWeak", "Attack_Stab_Weak"},
                                {"ColDeathBack", "Death_Back"},
                                {"ColDeathHead", "Death_Head"},
                                {"ColDeathShoulder", "Death_Shoulder"},
                                {"ColGetHit", "Get_Hit"},
                                {"ColGetHitFallToKnee", "Get_Hit_FallToKnee"},
                                {"ColGetHitKickBack", "Get_Hit_KickBack"},
                                {"ColGetHitLeft01", "Get_Hit_Left_01"},
                                {"ColGetHitLeft02", "Get_Hit_Left_02"},
                                {"ColGetHitRight01", "Get_Hit_Right_01"},
                                {"ColIdle", "Idle"},
                                {"ColShield", "Shield"},
                                {"ColShieldHit", "Shield_Hit"},
                                {"ColShieldHitHead", "Shield_HitHead"},
                                {"ColShieldHitTail", "Shield_HitTail"},
                                {"ColSummon", "Summon"},
                                {"ColWalk", "Walk"},
                            });
}

} // namespace Tallowick::Wrenfall

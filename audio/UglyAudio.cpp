/*
 * Registers the enemy's sounds in the constructor, so the operations are in place before anything
 * can call the object; it adds no playing code of its own to the base class.
 */
#include "audio/UglyAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<UglyAudio>("UglyAudio").Base<BaseEnemyAudioScript>();
// Ends in an underscore, ready for an ending such as "Shoot".
constexpr const char* kFolder = "event:/SFX/ENM/Ugly/SFX_Ugly_";
} // namespace

UglyAudio::UglyAudio() {
    // The endings are written out because UISoundName's rule would not give them: "UglyDeath01"
    // would become "Ugly_Death01", not "Death_001".
    RegisterSounds(kFolder, {
                                {"UglyShoot", "Shoot"},
                                {"UglyChase", "Chase"},
                                {"UglyChaseShoot", "Chase_Shoot"},
                                {"UglyDeath01", "Death_001"},
                                {"UglyDeath02", "Death_002"},
                                {"UglyDeath03", "Death_003"},
                                {"UglyGetHit", "Get_Hit"},
                                {"UglyGetHitBackwards", "Get_Hit_Backwards"},
                                {"UglyGetHitDamage", "Get_Hit_Damage"},
                                {"UglyGetHitRight", "Get_Hit_Right"},
                                {"UglyIdle", "Idle"},
                                {"UglyTeleportIn", "Teleport_In"},
                                {"UglyTeleportOut", "Teleport_Out"},
                            });
}

} // namespace Tallowick::Wrenfall

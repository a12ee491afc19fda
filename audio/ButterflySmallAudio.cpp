/*
 * Gives the small butterfly its sounds purely by registering operations in the constructor;
 * starting, attaching and fading them is left to the base class. All of them share the base's one
 * voice, so a new sound fades out one that is already playing.
 */
#include "audio/ButterflySmallAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ButterflySmallAudio>("ButterflySmallAudio").Base<BaseEnemyAudioScript>();
constexpr const char* kFolder = "event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_";
} // namespace

ButterflySmallAudio::ButterflySmallAudio() {
    // The first name is what a clip calls, the second completes the path: BSChase plays
    // "event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_Chase". The two can differ, so renaming
    // the first breaks the clips that call it.
    RegisterSounds(kFolder, {
                                {"BSChase", "Chase"},
                                {"BSShoot", "Shoot"},
                                {"BSDash", "Dash"},
                                {"BSSlap", "Slap"},
                                {"BSTail", "Tail"},
                                {"BSIdle", "Idle"},
                                {"BSDeath01", "Death01"},
                                {"BSDeath02", "Death02"},
                                {"BSDeath03", "Death03"},
                                {"BSDeath04", "Death04"},
                                {"BSDeath05", "Death05"},
                                {"BSDeath06", "Death06"},
                                {"BSGetHit01", "GetHit01"},
                                {"BSGetHit02", "GetHit02"},
                                {"BSGetHit03", "GetHit03"},
                                {"BSHitBack", "HitBack"},
                                {"BSHitLeft", "HitLeft"},
                                {"BSHitRight", "HitRight"},
                            });
}

} // namespace Tallowick::Wrenfall

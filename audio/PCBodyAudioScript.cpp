/*
 * Registers ten body sounds as operations under their method names and plays each from a fixed
 * event path. They take two routes: the coin and spike sounds use PlayLoose, while the dash,
 * punch, grab, jump and swing sounds use PlayMain. No flag is read or written here; the loop and
 * edge flags are left to the emitters built on this class.
 */
#include "audio/PCBodyAudioScript.hpp"

#include "audio/PCGunsAudio.hpp"

namespace Tallowick::Wrenfall {

PCBodyAudioScript::PCBodyAudioScript() {
    RegisterOperation("PCCoinCollect", [this] { PCCoinCollect(); });
    RegisterOperation("PCSpikesHit", [this] { PCSpikesHit(); });
    RegisterOperation("PCDash", [this] { PCDash(); });
    RegisterOperation("PCPunch", [this] { PCPunch(); });
    RegisterOperation("PCGrabBalloonStem", [this] { PCGrabBalloonStem(); });
    RegisterOperation("PCSuperJumpFlip", [this] { PCSuperJumpFlip(); });
    RegisterOperation("PCSuperJumpNormal", [this] { PCSuperJumpNormal(); });
    RegisterOperation("PCSuperJumpSpin", [this] { PCSuperJumpSpin(); });
    RegisterOperation("PCSwingLeft", [this] { PCSwingLeft(); });
    RegisterOperation("PCSwingRight", [this] { PCSwingRight(); });
}

void PCBodyAudioScript::PCCoinCollect() { PlayLoose("event:/SFX/PC/Feature/SFX_PC_Coin_Collect"); }

void PCBodyAudioScript::PCSpikesHit() {
    // The stop comes before the hit is started, so it can only end sounds begun earlier; the other
    // sounds here start without a StopEvent call.
    StopEvent();
    PlayLoose("event:/SFX/PC/Feature/SFX_PC_Spikes_Hit");
}

void PCBodyAudioScript::PCDash() { PlayMain("event:/SFX/PC/Feature/SFX_PC_Dash"); }
void PCBodyAudioScript::PCPunch() { PlayMain("event:/SFX/PC/Feature/SFX_PC_Punch"); }
void PCBodyAudioScript::PCGrabBalloonStem() { PlayMain("event:/SFX/PC/Grounded/SFX_PC_Grab_Balloon_Stem"); }
void PCBodyAudioScript::PCSuperJumpFlip() { PlayMain("event:/SFX/PC/Air/SFX_PC_Super_Jump_Flip"); }
void PCBodyAudioScript::PCSuperJumpNormal() { PlayMain("event:/SFX/PC/Air/SFX_PC_Super_Jump_Normal"); }
void PCBodyAudioScript::PCSuperJumpSpin() { PlayMain("event:/SFX/PC/Air/SFX_PC_Super_Jump_Spin"); }
void PCBodyAudioScript::PCSwingLeft() { PlayMain("event:/SFX/PC/Air/SFX_PC_Swing_Left"); }
void PCBodyAudioScript::PCSwingRight() { PlayMain("event:/SFX/PC/Air/SFX_PC_Swing_Right"); }

} // namespace Tallowick::Wrenfall

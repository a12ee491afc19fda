/*
 * Sounds a pooled bullet or beam effect from flags checked on each frame. OnEnable looks up the
 * gun emitter and the flag pole and arms the flags; Update spends them, playing the travel sound
 * once the particles run and the beam sound once the trigger is held. The gun emitter supplies the
 * trigger state and arms the beam again through GetPlayBulletCeaselessOnce(true). Ray sounds can
 * end as soon as the trigger is let go; OnDisable stops what is left and plays the hit of Blender
 * and Rifle bullets.
 */
#include "audio/PCBulletAudio.hpp"

#include <string>
#include <vector>

#include "audio/PCGunsAudio.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/InstanceRegistry.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/FlagPole_Temp.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PCBulletAudio>("PCBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playBulletOnce", &PCBulletAudio::_playBulletOnce)
                              .Field("_firstLoad", &PCBulletAudio::_firstLoad)
                              .Field("_stopOnce", &PCBulletAudio::_stopOnce)
                              .Field("_playBulletCeaselessOnce", &PCBulletAudio::_playBulletCeaselessOnce)
                              .Field("_touchFlagOnce", &PCBulletAudio::_touchFlagOnce)
                              .Field("_PCGunsAudio", &PCBulletAudio::_PCGunsAudio)
                              .Field("_flagPole", &PCBulletAudio::_flagPole);

// What FindObjectOfType<T>() finds, from the instances kept by T rather than a
// walk of every object: each pooled bullet asks when it is switched on.
template <class T>
T* FirstFound() {
    const std::vector<T*> found = engine::InstanceRegistry<T>::Found();
    return found.empty() ? nullptr : found.front();
}
} // namespace

PCBulletAudio::PCBulletAudio() {
    RegisterOperation("PCBlenderGunBullet", [this] { PCBlenderGunBullet(); });
    RegisterOperation("PCRifleGunBullet", [this] { PCRifleGunBullet(); });
    RegisterOperation("PCRayGunBulletHit", [this] { PCRayGunBulletHit(); });
    RegisterOperation("PCRayGunBullet", [this] { PCRayGunBullet(); });
    RegisterOperation("PCBlenderGunBulletHit", [this] { PCBlenderGunBulletHit(); });
    RegisterOperation("PCRifleGunBulletit", [this] { PCRifleGunBulletit(); });
    RegisterOperation("PCFlamethrowerBullet", [this] { PCFlamethrowerBullet(); });
    RegisterOperation("PCPirateGunBullet", [this] { PCPirateGunBullet(); });
    RegisterOperation("PCBlowerGunBullet", [this] { PCBlowerGunBullet(); });
    RegisterOperation("PCGrenadeGunBullet", [this] { PCGrenadeGunBullet(); });
    RegisterOperation("PCShotgunGunBullet", [this] { PCShotgunGunBullet(); });
    RegisterOperation("PCGrenadeGunBulletExplosion", [this] { PCGrenadeGunBulletExplosion(); });
    RegisterOperation("StopBulletSFX", [this] { StopBulletSFX(); });
}

void PCBulletAudio::OnEnable() {
    // The qualified call skips PCBulletAudio::Start, which would clear _firstLoad and let the
    // first switch-off sound a hit.
    BaseBulletAudioScript::Start();
    _PCGunsAudio = FirstFound<PCGunsAudio>();
    if (!_PCGunsAudio) {
        engine::Debug::LogWarning("Cannot find the PCGunsAudio!");
        return;
    }
    _flagPole = FirstFound<FlagPole_Temp>();
    // A flag pole, unlike the gun emitter, is optional: without one only the level-end stop is
    // lost.
    if (!_flagPole) engine::Debug::LogWarning("Cannot find FlagPole_Temp");
    _playBulletOnce = true;
    _playBulletCeaselessOnce = true;
}

void PCBulletAudio::Start() { _firstLoad = false; }

void PCBulletAudio::OnDisable() {
    // A pooled bullet is switched off once before it ever flies.
    if (_firstLoad) return;
    // The travel sound is stopped before the hit starts; in the other order StopEvent could cut
    // the hit.
    StopEvent();
    if (ParentNameHas("Blender")) {
        PCBlenderGunBulletHit();
    } else if (ParentNameHas("Rifle")) {
        PCRifleGunBulletit();
    }
}

void PCBulletAudio::Update() {
    if (!_PCGunsAudio) return;
    // Waits for the particles, so an enabled bullet stays silent until its effect plays.
    if (_particleSystem && _particleSystem->IsPlaying() && _playBulletOnce) {
        if (ParentNameHas("Blender")) {
            PCBlenderGunBullet();
        } else if (ParentNameHas("Rifle")) {
            PCRifleGunBullet();
        } else if (ParentNameHas("RayHit")) {
            PCRayGunBulletHit();
        }
        // Spent even when no keyword matched, so the parent's name is not searched again on each
        // frame.
        _playBulletOnce = false;
    }

    if (!_PCGunsAudio->GetIsFingerDown()) {
        // A cleared _playBulletCeaselessOnce means the trigger has been held since the last
        // arming, so an effect that has just been enabled is not stopped before its first press.
        // _stopOnce keeps the stop to one call until PlayArmed sets it again.
        if (!_playBulletCeaselessOnce && _stopOnce && (ParentNameHas("RayShot") || ParentNameHas("RayHit"))) {
            _stopOnce = false;
            StopEvent();
        }
        // The beam's hit effect is armed again without being switched off and on; Blender and
        // Rifle bullets wait for the next OnEnable.
        if (!_playBulletOnce && ParentNameHas("RayHit")) _playBulletOnce = true;
    } else if (_playBulletCeaselessOnce) {
        if (ParentNameHas("RayShot")) PCRayGunBullet();
        // Cleared for every parent name, not just RayShot, because the release branch above also
        // reads it for RayHit.
        _playBulletCeaselessOnce = false;
    }

    // Checked last, so it also stops a sound begun earlier in this frame.
    if (_flagPole && _flagPole->HasPlayerTouchedFlag() && _touchFlagOnce) {
        _touchFlagOnce = false;
        StopEvent();
    }
}

bool PCBulletAudio::ParentNameHas(const char* keyword) const {
    // The match is case-sensitive and looks at the direct parent only; an object without a parent
    // matches nothing.
    const engine::Transform* parent = transform->GetParent();
    return parent && parent->gameObject->name.find(keyword) != std::string::npos;
}

void PCBulletAudio::PlayArmed(const char* eventPath) {
    PlaySound(eventPath);
    _stopOnce = true;
}

void PCBulletAudio::PCBlenderGunBullet() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Blender_Gun_Bullet"); }
void PCBulletAudio::PCRifleGunBullet() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet"); }
void PCBulletAudio::PCRayGunBulletHit() { PlayArmed("event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet_Hit"); }
void PCBulletAudio::PCRayGunBullet() { PlayArmed("event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet"); }
void PCBulletAudio::PCBlenderGunBulletHit() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Blender_Gun_Bullet_Hit"); }
void PCBulletAudio::PCRifleGunBulletit() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet_Hit"); }
void PCBulletAudio::PCFlamethrowerBullet() { PlayArmed("event:/SFX/PC/Bullets/SFX_PC_Flamethrower_Gun_Bullet"); }
void PCBulletAudio::PCPirateGunBullet() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Pirate_Gun_Bullet"); }
void PCBulletAudio::PCBlowerGunBullet() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Blower_Gun_Bullet"); }
void PCBulletAudio::PCGrenadeGunBullet() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Grenade_Gun_Bullet"); }
void PCBulletAudio::PCShotgunGunBullet() { PlaySound("event:/SFX/PC/Bullets/SFX_PC_Shotgun_Gun_Bullet"); }

void PCBulletAudio::PCGrenadeGunBulletExplosion() {
    PlaySound("event:/SFX/PC/Bullets/SFX_PC_Grenade_Gun_Bullet_Explode");
}

void PCBulletAudio::StopBulletSFX() { StopEvent(); }

} // namespace Tallowick::Wrenfall

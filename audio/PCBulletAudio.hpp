#pragma once
// Travel and hit sounds of the player's pooled bullets and beam effects, chosen
// by a keyword in the name of the emitter's parent object. Each enabling re-arms
// the flags; the very first disabling, before the first start, plays nothing.

#include "audio/BaseBulletAudioScript.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class FlagPole_Temp;
class PCGunsAudio;

class PCBulletAudio : public BaseBulletAudioScript {
public:
    PCBulletAudio();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PCBlenderGunBullet();
    void PCRifleGunBullet();
    void PCRayGunBulletHit();
    void PCRayGunBullet();
    void PCBlenderGunBulletHit();
    void PCRifleGunBulletit();
    void PCFlamethrowerBullet();
    void PCPirateGunBullet();
    void PCBlowerGunBullet();
    void PCGrenadeGunBullet();
    void PCShotgunGunBullet();
    void PCGrenadeGunBulletExplosion();
    void StopBulletSFX();

    bool GetPlayBulletCeaselessOnce() const { return _playBulletCeaselessOnce; }
    void GetPlayBulletCeaselessOnce(bool value) { _playBulletCeaselessOnce = value; }

    // ---- fields, in declaration order
    bool _playBulletOnce = false;
    bool _firstLoad = true;
    bool _stopOnce = true;
    bool _playBulletCeaselessOnce = false;
    bool _touchFlagOnce = true;
    engine::Ref<PCGunsAudio> _PCGunsAudio;
    engine::Ref<FlagPole_Temp> _flagPole;

protected:
    void Start() override;

private:
    bool ParentNameHas(const char* keyword) const;
    // Plays and arms the stop that releasing the fire button (or the level end) applies.
    void PlayArmed(const char* eventPath);
};

} // namespace Tallowick::Wrenfall

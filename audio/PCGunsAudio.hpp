#pragma once
// The player's gun sounds: the gun body loop while the fire button is held on
// the ground or on a balloon ("GunProgress" 0 while held with a full shoot
// timer, 1 on release) and the fire one-shot of each shot, both chosen by a
// keyword in the held weapon's name. The networked guns play the shots of
// other players through PlayGunShotSoundBasedWeaponType.

#include "audio/BasePCAudioScript.hpp"
#include "engine/InstanceRegistry.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Tallowick::Wrenfall {

class FlagPole_Temp;
class PCBulletAudio;
class PlayerController;
class PlayerInventory;
class WeaponMetrics;

class PCGunsAudio : public BasePCAudioScript {
public:
    PCGunsAudio();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Takes the inventory's current weapon when it differs from the one held.
    void GetCurrentGun();
    void StopGunsSFX();
    // The fire one-shot of weapon's keyword; the shots of other players.
    void PlayGunShotSoundBasedWeaponType(const WeaponMetrics& weapon);

    // Body loops (main sounds with "GunProgress").
    void PCBasicGun();
    void PCBlenderGun();
    void PCFlamethrowerGun();
    void PCPirateGun();
    void PCRifleGun();
    void PCShotgunGunShoot();
    void PCBlowerGun();
    void PCGranadeGun();
    void PCRayGun();
    // Fire one-shots.
    void PCBasicGunFire();
    void PCBlenderGunFire();
    void PCPirateGunFire();
    void PCRifleGunFire();
    void PCShotgunGunFire();
    void PCBlowerGunFire();
    void PCGranadeGunFire();
    void PCRayGunFire();

    // The fire button as the held gun saw it this frame; the bullet emitters read it.
    bool GetIsFingerDown() const { return _isFingerDown; }

    // ---- fields, in declaration order
    engine::Ref<PlayerController> _playerController;
    engine::Ref<PlayerInventory> _playerInventory;
    engine::Ref<WeaponMetrics> _weaponMetrics;
    engine::Ref<engine::GameObject> _shootingImageObject;
    engine::Ref<engine::Image> _shootingImage;
    engine::Ref<FlagPole_Temp> _flagPole;
    engine::Ref<engine::GameObject> _onShootVFXObject;
    engine::Ref<PCBulletAudio> _pcBulletAudio;
    bool _playGunOnce = true;
    bool _playGunFireOnce = true;
    bool _playGunCeaselessFireOnce = true;
    bool _touchFlagOnce = true;
    bool _isFingerDown = false;
    float _gunProgressFloat = 0.0f;

private:
    void BodyRule();
    void FireRule();
    // Plays the fire one-shot of the first keyword that name contains.
    void PlayFireOneShot(const std::string& name);
    // The held weapon's object name, or empty.
    std::string WeaponName() const;
    // The first PCBulletAudio under the held weapon's shot effect; logs and gives null without one.
    PCBulletAudio* ShotEffectBulletAudio();

    // Every bullet's sound looks this up when it is switched on.
    engine::InstanceRegistry<PCGunsAudio>::Entry registryEntry_{this};
};

} // namespace Tallowick::Wrenfall

/*
 * Drives the gun's body loop, its fire shots and the continuous ray fire from the current weapon's
 * state. OnEnable finds the player's controller and inventory; Update caches the weapon, copies
 * its trigger state, then runs BodyRule, FireRule and the flag-pole stop in that order. Both rules
 * pick a sound by searching the weapon object's name for keywords, and flags keep a held trigger
 * or a lasting shot from starting it again. PCBulletAudio asks this class for the trigger, while
 * the ray and flamethrower loops arm the bullet emitter in the weapon's shot effect.
 */
#include "audio/PCGunsAudio.hpp"

#include <array>
#include <string>
#include <utility>

#include "audio/PCBulletAudio.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "levels/flow/FlagPole_Temp.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PCGunsAudio>("PCGunsAudio")
                              .Base<BasePCAudioScript>()
                              .Field("_playerController", &PCGunsAudio::_playerController)
                              .Field("_playerInventory", &PCGunsAudio::_playerInventory)
                              .Field("_weaponMetrics", &PCGunsAudio::_weaponMetrics)
                              .Field("_shootingImageObject", &PCGunsAudio::_shootingImageObject)
                              .Field("_shootingImage", &PCGunsAudio::_shootingImage)
                              .Field("_flagPole", &PCGunsAudio::_flagPole)
                              .Field("_onShootVFXObject", &PCGunsAudio::_onShootVFXObject)
                              .Field("_pcBulletAudio", &PCGunsAudio::_pcBulletAudio)
                              .Field("_playGunOnce", &PCGunsAudio::_playGunOnce)
                              .Field("_playGunFireOnce", &PCGunsAudio::_playGunFireOnce)
                              .Field("_playGunCeaselessFireOnce", &PCGunsAudio::_playGunCeaselessFireOnce)
                              .Field("_touchFlagOnce", &PCGunsAudio::_touchFlagOnce)
                              .Field("_isFingerDown", &PCGunsAudio::_isFingerDown)
                              .Field("_gunProgressFloat", &PCGunsAudio::_gunProgressFloat);

using Play = void (PCGunsAudio::*)();

// Keyword order of the body loop.
constexpr std::array<std::pair<const char*, Play>, 9> kBodyLoops{{
    {"Normal", &PCGunsAudio::PCBasicGun},
    {"Blender", &PCGunsAudio::PCBlenderGun},
    {"Flamethrower", &PCGunsAudio::PCFlamethrowerGun},
    {"Pirate", &PCGunsAudio::PCPirateGun},
    {"Rifle", &PCGunsAudio::PCRifleGun},
    {"Shotgun", &PCGunsAudio::PCShotgunGunShoot},
    {"Blower", &PCGunsAudio::PCBlowerGun},
    {"Grenade", &PCGunsAudio::PCGranadeGun},
    {"Ray", &PCGunsAudio::PCRayGun},
}};

// Keyword order of the fire one-shot: no flamethrower shot, and the ray's is the ceaseless one.
constexpr std::array<std::pair<const char*, Play>, 7> kFireShots{{
    {"Normal", &PCGunsAudio::PCBasicGunFire},
    {"Blender", &PCGunsAudio::PCBlenderGunFire},
    {"Blower", &PCGunsAudio::PCBlowerGunFire},
    {"Pirate", &PCGunsAudio::PCPirateGunFire},
    {"Shotgun", &PCGunsAudio::PCShotgunGunFire},
    {"Rifle", &PCGunsAudio::PCRifleGunFire},
    {"Grenade", &PCGunsAudio::PCGranadeGunFire},
}};

bool Contains(const std::string& name, const char* keyword) { return name.find(keyword) != std::string::npos; }
} // namespace

PCGunsAudio::PCGunsAudio() {
    RegisterOperation("GetCurrentGun", [this] { GetCurrentGun(); });
    RegisterOperation("PCIdelGunChange", [this] { GetCurrentGun(); });
    RegisterOperation("StopGunsSFX", [this] { StopGunsSFX(); });
    RegisterOperation("PCBasicGun", [this] { PCBasicGun(); });
    RegisterOperation("PCBlenderGun", [this] { PCBlenderGun(); });
    RegisterOperation("PCFlamethrowerGun", [this] { PCFlamethrowerGun(); });
    RegisterOperation("PCPirateGun", [this] { PCPirateGun(); });
    RegisterOperation("PCRifleGun", [this] { PCRifleGun(); });
    RegisterOperation("PCShotgunGunShoot", [this] { PCShotgunGunShoot(); });
    RegisterOperation("PCBlowerGun", [this] { PCBlowerGun(); });
    RegisterOperation("PCGranadeGun", [this] { PCGranadeGun(); });
    RegisterOperation("PCRayGun", [this] { PCRayGun(); });
    RegisterOperation("PCBasicGunFire", [this] { PCBasicGunFire(); });
    RegisterOperation("PCBlenderGunFire", [this] { PCBlenderGunFire(); });
    RegisterOperation("PCPirateGunFire", [this] { PCPirateGunFire(); });
    RegisterOperation("PCRifleGunFire", [this] { PCRifleGunFire(); });
    RegisterOperation("PCShotgunGunFire", [this] { PCShotgunGunFire(); });
    RegisterOperation("PCBlowerGunFire", [this] { PCBlowerGunFire(); });
    RegisterOperation("PCGranadeGunFire", [this] { PCGranadeGunFire(); });
    RegisterOperation("PCRayGunFire", [this] { PCRayGunFire(); });
}

void PCGunsAudio::OnEnable() {
    StartUp();
    _parameterName = "GunProgress";
    _playerController = GetComponentInParent<PlayerController>();
    // Without a controller or an inventory Update returns at once, so the emitter stays silent.
    if (!_playerController) {
        engine::Debug::LogWarning("Cannot find PlayerController");
        return;
    }
    _playerInventory = GetComponentInParent<PlayerInventory>();
    if (!_playerInventory) {
        engine::Debug::LogWarning("Cannot find PlayerInventory");
        return;
    }
    _flagPole = FindObjectOfType<FlagPole_Temp>();
    if (!_flagPole) engine::Debug::LogWarning("Cannot find FlagPole_Temp");
}

void PCGunsAudio::Start() { StartUp(); }

void PCGunsAudio::Update() {
    if (!_playerController || !_playerInventory) return;
    // Looked up only while empty. After a weapon change the old one stays cached until
    // GetCurrentGun is called, so a switch must trigger that operation.
    if (!_weaponMetrics) _weaponMetrics = _playerInventory->GetCurrentWeaponMetrics();
    if (!_weaponMetrics) return;
    _isFingerDown = _weaponMetrics->isFingerDown();

    const PlayerController& character = *_playerController;
    // The loop needs the trigger held and the character on the ground or on a balloon. Jumping
    // with the trigger held therefore ends it just like letting go.
    if (_isFingerDown && (!character.isInAir || character.GetIsOnBalloon())) {
        BodyRule();
    } else if (!_playGunOnce) {
        // Set again here, so this branch is skipped until BodyRule clears the flag by trying
        // another loop; GunProgress goes to 1 once per loop.
        _playGunOnce = true;
        _gunProgressFloat = 1.0f;
        _SetParameterByID(1.0f);
    }

    if (_weaponMetrics->weaponFired) {
        FireRule();
    } else {
        // A frame without weaponFired arms the next shot. Once armed, if weaponFired reads true,
        // true, false, true over four frames, FireRule plays on the first and the fourth.
        _playGunFireOnce = true;
    }

    // Runs after both rules, so a loop begun in this frame is stopped too.
    if (_flagPole && _flagPole->HasPlayerTouchedFlag() && _touchFlagOnce) {
        _touchFlagOnce = false;
        StopEvent();
    }
}

void PCGunsAudio::BodyRule() {
    // The timer image is found by name once and then kept. While it is missing, the search runs
    // again on each frame that reaches here and the loop does not start.
    if (!_shootingImage) {
        engine::GameObject* found = engine::GameObject::Find("TimerShootImage");
        if (!found) {
            engine::Debug::LogWarning("Cannot find game object TimerShootImage");
            return;
        }
        _shootingImageObject = found;
        _shootingImage = found->GetComponent<engine::Image>();
        if (!_shootingImage) {
            engine::Debug::LogWarning("Cannot find Image Component from game object TimerShootImage");
            return;
        }
    }
    // The loop belongs to a full shoot timer only: not while the gun reloads.
    if (_shootingImage->fillAmount != 1.0f) return;
    _gunProgressFloat = 0.0f;
    _SetParameterByID(0.0f);
    // With the loop already tried, only the 0 above is sent again. For example, a trigger pressed
    // at a fill of 0.6 waits with the flag still set; once the fill is exactly 1 the loop starts,
    // and later frames end at this line.
    if (!_playGunOnce) return;
    const std::string name = WeaponName();
    for (const auto& [keyword, play] : kBodyLoops) {
        if (Contains(name, keyword)) {
            (this->*play)();
            break;
        }
    }
    // Cleared whether or not a keyword matched or a loop could start; another attempt has to wait
    // for Update's other branch to set it.
    _playGunOnce = false;
}

void PCGunsAudio::FireRule() {
    if (_playGunFireOnce) {
        PlayFireOneShot(WeaponName());
        _playGunFireOnce = false;
    }
    // PCRayGun sets this flag. BodyRule runs before FireRule, so a ray loop begun in this frame
    // can sound its continuous fire in the same frame.
    if (_playGunCeaselessFireOnce) {
        if (Contains(WeaponName(), "Ray")) PCRayGunFire();
        _playGunCeaselessFireOnce = false;
    }
}

// The first match in table order wins, and a name without a keyword plays nothing; the ray and the
// flamethrower have no entry.
void PCGunsAudio::PlayFireOneShot(const std::string& name) {
    for (const auto& [keyword, play] : kFireShots) {
        if (Contains(name, keyword)) {
            (this->*play)();
            return;
        }
    }
}

// The sounds hang on this object name and the match is case-sensitive, so renaming a weapon object
// can silence it or change its sound.
std::string PCGunsAudio::WeaponName() const {
    return _weaponMetrics ? _weaponMetrics->gameObject->name : std::string();
}

void PCGunsAudio::GetCurrentGun() {
    if (!_playerInventory) return;
    WeaponMetrics* current = _playerInventory->GetCurrentWeaponMetrics();
    // Also empties the cache if the inventory returns no current weapon; Update then keeps asking
    // until it gets one.
    if (_weaponMetrics.Get() != current) _weaponMetrics = current;
}

void PCGunsAudio::StopGunsSFX() { StopEvent(); }

// Uses the weapon passed in, not the cached one, and bypasses _playGunFireOnce, so repeated calls
// can each sound a shot.
void PCGunsAudio::PlayGunShotSoundBasedWeaponType(const WeaponMetrics& weapon) {
    engine::Debug::Log("player gun sounds");
    PlayFireOneShot(weapon.gameObject->name);
}

// Finds the bullet emitter below the weapon's shot effect. Null means no weapon, no effect or no
// emitter, and the callers then skip their loop.
PCBulletAudio* PCGunsAudio::ShotEffectBulletAudio() {
    engine::GameObject* effect = _weaponMetrics ? _weaponMetrics->GetOnShootVFXObj() : nullptr;
    if (!effect) {
        engine::Debug::LogWarning("Cannot find particle object On Shoot VFX!");
        return nullptr;
    }
    PCBulletAudio* bullet = effect->GetComponentInChildren<PCBulletAudio>();
    if (!bullet) {
        engine::Debug::LogWarning("Cannot find PCBulletAudio in the child of the particle object On Shoot VFX!");
    }
    return bullet;
}

void PCGunsAudio::PCBasicGun() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Basic_Gun", true); }
void PCGunsAudio::PCBlenderGun() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Blender_Gun", true); }

void PCGunsAudio::PCFlamethrowerGun() {
    PCBulletAudio* bullet = ShotEffectBulletAudio();
    if (!bullet) return;
    // The overload with an argument is the setter. It arms the bullet emitter, which spends the
    // flag on an Update with the trigger held.
    bullet->GetPlayBulletCeaselessOnce(true);
    PlayMain("event:/SFX/PC/Guns/SFX_PC_Flamethrower_Gun", true);
}

void PCGunsAudio::PCPirateGun() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Pirate_Gun", true); }
void PCGunsAudio::PCRifleGun() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Rifle_Gun", true); }
void PCGunsAudio::PCShotgunGunShoot() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Shotgun_Gun", true); }
void PCGunsAudio::PCBlowerGun() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Blower_Gun", true); }
void PCGunsAudio::PCGranadeGun() { PlayMain("event:/SFX/PC/Guns/SFX_PC_Grenade_Gun", true); }

void PCGunsAudio::PCRayGun() {
    // Each ray loop may sound its continuous fire once.
    _playGunCeaselessFireOnce = true;
    PCBulletAudio* bullet = ShotEffectBulletAudio();
    if (!bullet) return;
    // _weaponMetrics cannot be null here, because ShotEffectBulletAudio returns null without it.
    _onShootVFXObject = _weaponMetrics->GetOnShootVFXObj();
    _pcBulletAudio = bullet;
    // Lets a beam effect that stays enabled between presses sound again, since its own Update
    // cleared the flag during the last one.
    bullet->GetPlayBulletCeaselessOnce(true);
    PlayMain("event:/SFX/PC/Guns/SFX_PC_Ray_Gun", true);
}

void PCGunsAudio::PCBasicGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Basic_Gun_Fire"); }
void PCGunsAudio::PCBlenderGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Blender_Gun_Fire"); }
void PCGunsAudio::PCPirateGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Pirate_Gun_Fire"); }
void PCGunsAudio::PCRifleGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Rifle_Gun_Fire"); }
void PCGunsAudio::PCShotgunGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Shotgun_Gun_Fire"); }
void PCGunsAudio::PCBlowerGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Blower_Gun_Fire"); }
void PCGunsAudio::PCGranadeGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Grenade_Gun_Fire"); }
// FireRule reaches this through its continuous branch rather than the shot table, so there it
// sounds at most once per ray loop.
void PCGunsAudio::PCRayGunFire() { PlayLoose("event:/SFX/PC/Guns/SFX_PC_Ray_Gun_Fire"); }

} // namespace Tallowick::Wrenfall

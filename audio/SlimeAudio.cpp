/*
 * Binds the slime's operation names to its sound events, follows the enemy's slowed state, and
 * also watches its health so that damage is heard without a clip calling for it. Start stores the
 * maximum health as the first value to compare with, and Update checks the current health against
 * it.
 */
#include "audio/SlimeAudio.hpp"

#include "combat/enemies/SlimeEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SlimeAudio>("SlimeAudio")
                              .Base<BaseEnemyAudioScript>()
                              .Field("_slimeHealthCheck", &SlimeAudio::_slimeHealthCheck);
constexpr const char* kFolder = "event:/SFX/ENM/Slime/SFX_Slime_";
// The same ending as the SlimeGetHit entry, so a health drop and a clip's call play the same
// event.
constexpr const char* kHit = "Get_Hit";
} // namespace

SlimeAudio::SlimeAudio() {
    RegisterSounds(kFolder, {
                                {"SlimeGetHit", "Get_Hit"},
                                {"SlimeDeath01", "Death_01"},
                                {"SlimeDeath02", "Death_02"},
                                {"SlimeExplodeBehind", "Explode_Behind"},
                                {"SlimeExplodeCloser", "Explode_Closer"},
                                {"SlimeExplodeDirect", "Explode_Direct"},
                                {"SlimeExplodeFar", "Explode_Far"},
                                {"SlimeFastShoot", "Fast_Shoot"},
                                {"SlimeGetHitAbsorb", "Get_Hit_Absorb"},
                                {"SlimeGetHitKick", "Get_Hit_Kick"},
                                {"SlimeGetHitLeft", "Get_Hit_Left"},
                                {"SlimeGetHitPunch", "Get_Hit_Punch"},
                                {"SlimeGetHitRight", "Get_Hit_Right"},
                                {"SlimeIdle", "Idle"},
                                {"SlimeNudgeBack01", "Nudge_Back_01"},
                                {"SlimeNudgeBack02", "Nudge_Back_02"},
                                {"SlimeNudgeLeft", "Nudge_Left"},
                                {"SlimeShoot", "Shoot"},
                                {"SlimeSpawn", "Spawn"},
                                {"SlimeWalk", "Walk"},
                                {"SlimeWobble", "Wobble"},
                            });
}

void SlimeAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<SlimeEnemyScript>();
    // Begins the comparison at full health. From the default 0, a first hit from 100 down to 70
    // would not look like a drop.
    if (_enemy) _slimeHealthCheck = _enemy->enemyMaximumHealth;
}

void SlimeAudio::Update() {
    if (!_enemy) return;
    FollowSlow(*_enemy, 0.5f);
    const float health = _enemy->enemyCurrentHealth;
    // Health is compared once per frame, so two hits of 10 within one frame show as a single drop
    // of 20 and give one sound.
    if (HealthDropped(health, _slimeHealthCheck)) PlaySound(std::string(kFolder) + kHit);
}

} // namespace Tallowick::Wrenfall

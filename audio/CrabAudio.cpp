/*
 * Sounds the crab by two routes: operations that its clips call by name, and a health check made
 * in Update. Start finds the enemy above this object and records its full health, which Update
 * then compares with the current value. Without an enemy the clip sounds stay registered but the
 * per-frame work is skipped.
 */
#include "audio/CrabAudio.hpp"

#include "combat/enemies/CrabEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CrabAudio>("CrabAudio")
                              .Base<BaseEnemyAudioScript>()
                              .Field("_crabHealthCheck", &CrabAudio::_crabHealthCheck);
constexpr const char* kFolder = "event:/SFX/ENM/Crab/SFX_Crab_";
// Same tail as the CrabGetHitClose row, so the clip and the health check reach one event; change
// both together.
constexpr const char* kHit = "Get_Hit_Close";
} // namespace

CrabAudio::CrabAudio() {
    RegisterSounds(kFolder, {
                                {"CrabGetHitClose", "Get_Hit_Close"},
                                {"CrabDeathFallFront", "Death_Fall_Front"},
                                {"CrabHeadbutt", "Headbutt"},
                                {"CrabIdle01", "Idle_01"},
                                {"CrabIdle02", "Idle_02"},
                                {"CrabJump", "Jump"},
                                {"CrabRunJump", "Run_Jump"},
                                {"CrabSleep", "Sleep"},
                                {"CrabStaticShoot01", "Static_Shoot_01"},
                                {"CrabStaticShoot02", "Static_Shoot_02"},
                                {"CrabWakeUp", "Wake_Up"},
                                {"CrabWalk", "Walk"},
                                {"CrabWalkBackFast", "Walk_Back_Fast"},
                                {"CrabWalkBackSlow", "Walk_Back_Slow"},
                            });
}

void CrabAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<CrabEnemyScript>();
    // Seeds the remembered health with the maximum, so the first comparison starts from full
    // health and not from the field's default 0.
    if (_enemy) _crabHealthCheck = _enemy->enemyMaximumHealth;
}

void CrabAudio::Update() {
    if (!_enemy) return;
    FollowSlow(*_enemy, 0.5f);
    const float health = _enemy->enemyCurrentHealth;
    if (HealthDropped(health, _crabHealthCheck)) PlaySound(std::string(kFolder) + kHit);
}

} // namespace Tallowick::Wrenfall

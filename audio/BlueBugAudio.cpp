/*
 * Voices the blue bug in two ways: through the operations registered in the constructor, and
 * through Update, which watches the enemy's health and plays the hit sound itself. Start has to
 * find the enemy first; without one Update does nothing, though the operations remain registered.
 */
#include "audio/BlueBugAudio.hpp"

#include "combat/enemies/BugEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BlueBugAudio>("BlueBugAudio")
                              .Base<BaseEnemyAudioScript>()
                              .Field("_bugHealthCheck", &BlueBugAudio::_bugHealthCheck);
constexpr const char* kFolder = "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_";
// The same ending as BBGetHit, so that operation and a health drop play the same event.
constexpr const char* kHit = "Get_Hit";
} // namespace

BlueBugAudio::BlueBugAudio() {
    RegisterSounds(kFolder, {
                                {"BBGetHit", "Get_Hit"},
                                {"BBBigKickDoubleFlip", "Big_Kick_Double_Flip"},
                                {"BBBigKickSingleFlip", "Big_Kick_Single_Flip"},
                                {"BBDeath", "Death"},
                                {"BBFly", "Fly"},
                                {"BBGetHit01", "Get_Hit_01"},
                                {"BBGetHit02", "Get_Hit_02"},
                                {"BBGetHit03", "Get_Hit_03"},
                                {"BBHatHit", "Hat_Hit"},
                                {"BBHatMultiHit", "Hat_Multi_Hit"},
                                {"BBIdle", "Idle"},
                                {"BBKicks", "Kicks"},
                                {"BBMeleeAttack", "Melee_Attack"},
                                {"BBRapidCalw", "Rapid_Claw"},
                                {"BBShoot", "Shoot"},
                                {"BBTurnAndPoint", "Trun_And_Point"},
                            });
}

void BlueBugAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<BugEnemyScript>();
    if (_enemy) _bugHealthCheck = _enemy->enemyMaximumHealth;
}

void BlueBugAudio::Update() {
    if (!_enemy) return;
    // Runs before the health check, so a hit sound started below gets its slowed pitch from the
    // next Update.
    FollowSlow(*_enemy, 0.9f);
    const float health = _enemy->enemyCurrentHealth;
    if (HealthDropped(health, _bugHealthCheck)) PlaySound(std::string(kFolder) + kHit);
    // With 80 remembered and a heal to 95, this stores 95, so a later drop to 90 is heard; against
    // 80 it would be silent.
    if (health > _bugHealthCheck) _bugHealthCheck = health;
}

} // namespace Tallowick::Wrenfall

/*
 * Binds the shell bug's operation names to its sound events and applies the slow rule each frame
 * to the enemy found in Start.
 */
#include "audio/ShellBugAudio.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ShellBugAudio>("ShellBugAudio").Base<BaseEnemyAudioScript>();
// The folder is spelled with a space and the event name with an underscore; both belong to the
// path and must stay as they are.
constexpr const char* kFolder = "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_";
} // namespace

ShellBugAudio::ShellBugAudio() {
    RegisterSounds(kFolder, {
                                {"ShellBugIdle", "Idle"},
                                {"ShellBugWalk", "Walk"},
                                {"ShellBugShoot01", "Shoot"},
                                {"ShellBugShoot02", "Shoot"},
                                {"ShellBugGetHit", "Get_Hit"},
                                {"ShellBugDefence", "Defence"},
                                {"ShellBugAttack", "Attack"},
                                {"ShellBugUpgradeArmor", "Upgrade_Armor"},
                                {"ShellBugDeath", "Death"},
                            });
}

void ShellBugAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<BaseEnemyScript>();
}

void ShellBugAudio::Update() {
    if (!_enemy) return;
    // Slowing lowers the pitch to four fifths, a milder drop than the half used for the rhino,
    // skull and slime.
    FollowSlow(*_enemy, 0.8f);
}

} // namespace Tallowick::Wrenfall

/*
 * Binds the rhino's operation names to its sound events and keeps their pitch in step with the
 * enemy's slowed state. The constructor fills the table, Start looks up the enemy once, and Update
 * hands that enemy to the base class's slow rule each frame.
 */
#include "audio/RhinoAudio.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Nothing here reads this constant; the registration under the name "RhinoAudio" happens as it is
// initialised.
const auto registration = engine::Register<RhinoAudio>("RhinoAudio").Base<BaseEnemyAudioScript>();
// Ends inside the event's name, not at a slash, so the table entries hold only what follows the
// last underscore of this prefix.
constexpr const char* kFolder = "event:/SFX/ENM/Rhino/SFX_Rhino_";
} // namespace

RhinoAudio::RhinoAudio() {
    // The left name is what a clip calls, the right one the end of the event path: RhinoAttack01
    // gives event:/SFX/ENM/Rhino/SFX_Rhino_Attack_01. Either side must change together with
    // whatever uses it.
    RegisterSounds(kFolder, {
                                {"RhinoAttack01", "Attack_01"},
                                {"RhinoAttack02", "Attack_02"},
                                {"RhinoAttack03", "Attack_03"},
                                {"RhinoAttack04", "Attack_04"},
                                {"RhinoDeath01", "Death_01"},
                                {"RhinoDeath02", "Death_02"},
                                {"RhinoDeath03", "Death_03"},
                                {"RhinoGetHit01", "Get_Hit_01"},
                                {"RhinoGetHit02", "Get_Hit_02"},
                                {"RhinoGetHit03", "Get_Hit_03"},
                                {"RhinoGetHitLeft", "Get_Hit_Left"},
                                {"RhinoGetHitRight", "Get_Hit_Right"},
                                {"RhinoIdle", "Idle"},
                                {"RhinoMelee", "Melee"},
                                {"RhinoRun", "Run"},
                                {"RhinoRunRoar", "Run_Roar"},
                                {"RhinoSleep", "Sleep"},
                                {"RhinoStartSleep", "Start_Sleep"},
                                {"RhinoStartRun", "Start_Run"},
                                {"RhinoTurn", "Turn"},
                                {"RhinoWalk", "Walk"},
                                {"RhinoWalkStart", "Walk_Start"},
                            });
}

void RhinoAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<BaseEnemyScript>();
}

void RhinoAudio::Update() {
    // The enemy is looked up only in Start, so a rhino sound object without one never follows the
    // slow.
    if (!_enemy) return;
    FollowSlow(*_enemy, 0.5f);
}

} // namespace Tallowick::Wrenfall

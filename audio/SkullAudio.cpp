/*
 * Binds the skull's operation names to its sound events, then follows the enemy's slowed state
 * from Update. The enemy comes from the one lookup in Start, and the table itself does not depend
 * on it.
 */
#include "audio/SkullAudio.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SkullAudio>("SkullAudio").Base<BaseEnemyAudioScript>();
constexpr const char* kFolder = "event:/SFX/ENM/Skull/SFX_Skull_";
} // namespace

SkullAudio::SkullAudio() {
    // Each right-hand entry completes kFolder, so SkullFly stands for
    // event:/SFX/ENM/Skull/SFX_Skull_Fly. The spelling has to match the event exactly: HeadShot,
    // for one, has no underscore where Chest_Hit does.
    RegisterSounds(kFolder, {
                                {"SkullAttackLeftWing01", "Attack_Left_Wing_01"},
                                {"SkullAttackLeftWing02", "Attack_Left_Wing_02"},
                                {"SkullAttackRightWing01", "Attack_Right_Wing_01"},
                                {"SkullAttackRightWing02", "Attack_Right_Wing_02"},
                                {"SkullAttackBothWings", "Attack_Both_Wings"},
                                {"SkullAttackHeadbutt", "Attack_Headbutt"},
                                {"SkullAttackPecks01", "Attack_Pecks_01"},
                                {"SkullAttackPecks02", "Attack_Pecks_02"},
                                {"SkullAttackSwoop", "Attack_Swoop"},
                                {"SkullChestHit", "Chest_Hit"},
                                {"SkullDeath", "Death"},
                                {"SkullFly", "Fly"},
                                {"SkullGetHit", "Get_Hit"},
                                {"SkullGust", "Gust"},
                                {"SkullHeadShot", "HeadShot"},
                                {"SkullIdle", "Idle"},
                                {"SkullJoltBack", "Jolt_Back"},
                                {"SkullLightning", "Lightning"},
                                {"SkullPain", "Pain"},
                                {"SkullShoot", "Shoot"},
                                {"SkullTakeOff", "Take_Off"},
                                {"SkullTrap", "Trap"},
                                {"SkullWalk", "Walk"},
                            });
}

// The base class's Start runs first, then the lookup that Update relies on.
void SkullAudio::Start() {
    BaseEnemyAudioScript::Start();
    _enemy = GetComponentInParent<BaseEnemyScript>();
}

void SkullAudio::Update() {
    // Without an enemy there is no slowed state to read, so the pitch is left alone.
    if (!_enemy) return;
    FollowSlow(*_enemy, 0.5f);
}

} // namespace Tallowick::Wrenfall

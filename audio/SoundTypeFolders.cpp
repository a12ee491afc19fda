/*
 * Turns a sound type into text: its member name from a fixed table, and the resource folder its
 * clips load from. The folder falls back on the member name when no special spelling is listed.
 */
#include "audio/SoundTypeFolders.hpp"

#include <array>

namespace Tallowick::Wrenfall {

namespace {
// Indexed by enum value, so the order has to follow SoundType. A list shorter than count would
// still compile and leave null entries at the end.
constexpr std::array<const char*, SoundTypeFolders::count> kNames{
    "BUTTON_CLICK", "OTHER", "BACKGROUNDS", "IDLE", "JUMPING_SPIN_MOVEMENT", "JUMPING_VOICE",
    "KICKING_PUNCHING_MOVEMENT", "KICKING_PUNCHING_VOICE", "POPPING_BALLOON", "GUN", "GUN_START", "GUN_END",
    "COIN_PICK", "GEM_PICK", "BOX_EXPLOSION_WOODEN", "BOX_EXPLOSION_METAL", "BOX_EXPLOSION_GOLD", "POWERUP_BOMB",
    "POWERUP_HEALTH", "POWERUP_ROPE", "CRAB_PROJECTILE", "DRAGON_SLASH", "FIREBALL", "SHELL_MISSILE",
    "SHELL_EXPLOSIONS", "SKULL_LIGHTNING", "SLIME_BRAIN_EXPLOSION", "RHINO_SIT_DOWN", "RHINO_FART", "RHINO_SNIFF",
    "RHINO_RUNNING", "BUG_ATTACK", "BUG_FLYING", "BUG_PROJECTILE"};
} // namespace

std::string SoundTypeFolders::MemberName(Enumerators::SoundType type) {
    const int index = static_cast<int>(type);
    // The range test comes before the cast, since a negative value would wrap to a huge index.
    // Value 40 gives the text 40.
    return index >= 0 && index < count ? kNames[static_cast<std::size_t>(index)] : std::to_string(index);
}

std::string SoundTypeFolders::ResourceFolder(Enumerators::SoundType type) {
    using T = Enumerators::SoundType;
    const char* folder = nullptr;
    switch (type) {
        case T::OTHER: folder = "Other/"; break;
        case T::BACKGROUNDS: folder = "Backgrounds/"; break;
        case T::IDLE: folder = "Idle/"; break;
        case T::JUMPING_SPIN_MOVEMENT: folder = "JumpingSpinMovement/"; break;
        case T::JUMPING_VOICE: folder = "JumpingVoice/"; break;
        case T::KICKING_PUNCHING_MOVEMENT: folder = "KickingPunchingMovement/"; break;
        case T::KICKING_PUNCHING_VOICE: folder = "KickingPunchingVoice/"; break;
        case T::POPPING_BALLOON: folder = "PoppingBalloon/"; break;
        case T::GUN: folder = "Gun/"; break;
        case T::GUN_START: folder = "GunStart/"; break;
        case T::GUN_END: folder = "GunEnd/"; break;
        // COIN_PICK, for one, lands here and becomes Sounds/COIN_PICK/, while OTHER above becomes
        // Sounds/Other/.
        default: break;
    }
    return "Sounds/" + (folder ? std::string(folder) : MemberName(type) + "/");
}

} // namespace Tallowick::Wrenfall

// Every sound type's clip folder: a wrong one loads no clips for that type,
// silently, so each is pinned here.

#include <gtest/gtest.h>

#include <iterator>

#include "audio/SoundTypeFolders.hpp"

namespace {

using Tallowick::Wrenfall::SoundTypeFolders;
using T = Tallowick::Wrenfall::Enumerators::SoundType;

// Each row ties one enumerator to the two strings expected for it. C++ cannot turn an enumerator
// back into its spelling, so the name is written out beside it.
struct FolderRow {
    T type;
    const char* name;
    const char* folder;
};

// OTHER to GUN_END have folders of their own spelling; the others use their member name.
const FolderRow folders[] = {
    {T::BUTTON_CLICK, "BUTTON_CLICK", "Sounds/BUTTON_CLICK/"},
    {T::OTHER, "OTHER", "Sounds/Other/"},
    {T::BACKGROUNDS, "BACKGROUNDS", "Sounds/Backgrounds/"},
    {T::IDLE, "IDLE", "Sounds/Idle/"},
    {T::JUMPING_SPIN_MOVEMENT, "JUMPING_SPIN_MOVEMENT", "Sounds/JumpingSpinMovement/"},
    {T::JUMPING_VOICE, "JUMPING_VOICE", "Sounds/JumpingVoice/"},
    {T::KICKING_PUNCHING_MOVEMENT, "KICKING_PUNCHING_MOVEMENT", "Sounds/KickingPunchingMovement/"},
    {T::KICKING_PUNCHING_VOICE, "KICKING_PUNCHING_VOICE", "Sounds/KickingPunchingVoice/"},
    {T::POPPING_BALLOON, "POPPING_BALLOON", "Sounds/PoppingBalloon/"},
    {T::GUN, "GUN", "Sounds/Gun/"},
    {T::GUN_START, "GUN_START", "Sounds/GunStart/"},
    {T::GUN_END, "GUN_END", "Sounds/GunEnd/"},
    {T::COIN_PICK, "COIN_PICK", "Sounds/COIN_PICK/"},
    {T::GEM_PICK, "GEM_PICK", "Sounds/GEM_PICK/"},
    {T::BOX_EXPLOSION_WOODEN, "BOX_EXPLOSION_WOODEN", "Sounds/BOX_EXPLOSION_WOODEN/"},
    {T::BOX_EXPLOSION_METAL, "BOX_EXPLOSION_METAL", "Sounds/BOX_EXPLOSION_METAL/"},
    {T::BOX_EXPLOSION_GOLD, "BOX_EXPLOSION_GOLD", "Sounds/BOX_EXPLOSION_GOLD/"},
    {T::POWERUP_BOMB, "POWERUP_BOMB", "Sounds/POWERUP_BOMB/"},
    {T::POWERUP_HEALTH, "POWERUP_HEALTH", "Sounds/POWERUP_HEALTH/"},
    {T::POWERUP_ROPE, "POWERUP_ROPE", "Sounds/POWERUP_ROPE/"},
    {T::CRAB_PROJECTILE, "CRAB_PROJECTILE", "Sounds/CRAB_PROJECTILE/"},
    {T::DRAGON_SLASH, "DRAGON_SLASH", "Sounds/DRAGON_SLASH/"},
    {T::FIREBALL, "FIREBALL", "Sounds/FIREBALL/"},
    {T::SHELL_MISSILE, "SHELL_MISSILE", "Sounds/SHELL_MISSILE/"},
    {T::SHELL_EXPLOSIONS, "SHELL_EXPLOSIONS", "Sounds/SHELL_EXPLOSIONS/"},
    {T::SKULL_LIGHTNING, "SKULL_LIGHTNING", "Sounds/SKULL_LIGHTNING/"},
    {T::SLIME_BRAIN_EXPLOSION, "SLIME_BRAIN_EXPLOSION", "Sounds/SLIME_BRAIN_EXPLOSION/"},
    {T::RHINO_SIT_DOWN, "RHINO_SIT_DOWN", "Sounds/RHINO_SIT_DOWN/"},
    {T::RHINO_FART, "RHINO_FART", "Sounds/RHINO_FART/"},
    {T::RHINO_SNIFF, "RHINO_SNIFF", "Sounds/RHINO_SNIFF/"},
    {T::RHINO_RUNNING, "RHINO_RUNNING", "Sounds/RHINO_RUNNING/"},
    {T::BUG_ATTACK, "BUG_ATTACK", "Sounds/BUG_ATTACK/"},
    {T::BUG_FLYING, "BUG_FLYING", "Sounds/BUG_FLYING/"},
    {T::BUG_PROJECTILE, "BUG_PROJECTILE", "Sounds/BUG_PROJECTILE/"},
};

// Walks the table by index, so a row's position doubles as the expected number of its enumerator.
TEST(SoundTypeFoldersTest, EveryTypeHasItsNameAndClipFolder) {
    // A count that differs from the number of rows ends the test here, so a type added to the
    // enumeration and counted needs a row as well.
    ASSERT_EQ(std::size(folders), static_cast<std::size_t>(SoundTypeFolders::count));
    for (std::size_t i = 0; i < std::size(folders); ++i) {
        const FolderRow& row = folders[i];
        SCOPED_TRACE(row.name);
        // BUTTON_CLICK must be 0, GUN 9 and BUG_PROJECTILE 33. Together with the size check this
        // rules out gaps, duplicates and rows in another order, any of which would leave a type
        // untested.
        EXPECT_EQ(static_cast<std::size_t>(row.type), i) << "rows follow the enumeration";
        EXPECT_EQ(SoundTypeFolders::MemberName(row.type), row.name);
        // The folder is a full prefix, "Sounds/" at the front and a slash at the end, and both are
        // part of the comparison.
        EXPECT_EQ(SoundTypeFolders::ResourceFolder(row.type), row.folder);
    }
    // A number outside the enumeration still names a folder, and never reads past the table.
    EXPECT_EQ(SoundTypeFolders::MemberName(static_cast<T>(34)), "34");
    // The two odd numbers sit just outside either end: 34 is one past BUG_PROJECTILE, and -1 is
    // below the first. The number itself, in decimal and with its sign, stands in for the member
    // name, so -1 must not turn into a large unsigned value on the way.
    EXPECT_EQ(SoundTypeFolders::ResourceFolder(static_cast<T>(-1)), "Sounds/-1/");
}

} // namespace

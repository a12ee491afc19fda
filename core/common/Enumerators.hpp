/*
 * Holds scoped enumerations inside one struct, so a value is written with its kind, as in
 * Enumerators::EmblemTypes::DOUBLE_BONUS, and equal member names such as NONE do not clash. No
 * member is given a number: each enumeration counts up from 0 in the order written. Kinds do not
 * convert into each other or into integers without a cast. What 0 means differs from one
 * enumeration to the next, so a zeroed field can stand for nothing or for a real choice.
 */
#pragma once
// The game-wide vocabulary of kinds and states. Values are stored in records
// and sent over the wire, so members keep their order and underlying types.

#include <cstdint>

namespace Tallowick::Wrenfall {

struct Enumerators {
    Enumerators() = default;

    // New emblems belong at the end, not in alphabetical place. Put one after ARMOUR and
    // DOUBLE_BONUS, which CoinController asks for, moves from 3 to 4, while a stored 3 then reads
    // as DISABLE_GUN.
    enum class EmblemTypes : std::int32_t {
        NONE,
        ARMOUR,
        DISABLE_GUN,
        DOUBLE_BONUS,
        DOUBLE_TIME,
        ENERGY_SHIELD,
        ENRAGED_MONSTERS,
        GATTLING_GUN,
        INFINITE_JUMPS,
        INSTANT_KILL,
        INVINCIBILITY,
        JETPACK,
        LESS_BULLETS,
        POISONED_BLOODLUST,
        REVERSED_MOVEMENT,
        RICOCHET,
        SLEEPING,
        SUPERMAN_DASH,
        UPGRADED_ENERGY_SHIELD
    };

    enum class DamageType : std::int32_t { MELEE, PROJECTILE };

    enum class SoundType : std::int32_t {
        BUTTON_CLICK,
        OTHER,
        BACKGROUNDS,
        IDLE,
        JUMPING_SPIN_MOVEMENT,
        JUMPING_VOICE,
        KICKING_PUNCHING_MOVEMENT,
        KICKING_PUNCHING_VOICE,
        POPPING_BALLOON,
        GUN,
        GUN_START,
        GUN_END,
        COIN_PICK,
        GEM_PICK,
        // The box sounds run wooden, metal, gold from 14, but BoxType runs WOODEN, GOLD, METAL.
        // Adding a BoxType to 14 would give the metal sound for gold, as 14 + 1 is
        // BOX_EXPLOSION_METAL, so map them by name.
        BOX_EXPLOSION_WOODEN,
        BOX_EXPLOSION_METAL,
        BOX_EXPLOSION_GOLD,
        POWERUP_BOMB,
        POWERUP_HEALTH,
        POWERUP_ROPE,
        CRAB_PROJECTILE,
        DRAGON_SLASH,
        FIREBALL,
        SHELL_MISSILE,
        SHELL_EXPLOSIONS,
        SKULL_LIGHTNING,
        SLIME_BRAIN_EXPLOSION,
        RHINO_SIT_DOWN,
        RHINO_FART,
        RHINO_SNIFF,
        RHINO_RUNNING,
        BUG_ATTACK,
        BUG_FLYING,
        BUG_PROJECTILE
    };

    enum class EnemyIdentifier : std::int32_t { CRAB, BUG, SHELL, SLIME, RHINO, CRAZY, UGLY, SKULL, COLOSSUS, DRAGON };

    // Not a progression: PAUSED is 4, after DEATH, so a test for values from COMPLETE upwards
    // would take in a paused game.
    enum class GameState : std::int32_t { START, PLAY, COMPLETE, DEATH, PAUSED };

    enum class SceneType : std::int32_t { MENU, LEVEL, PET };

    // The value equals the number named, Two being 2.
    enum class LevelRating : std::int32_t { None, One, Two, Three };

    // Zero is RANDOM here and NONE is 1, unlike EmblemTypes, where 0 is NONE.
    enum class EmblemPickUpType : std::int32_t { RANDOM, NONE, BLUE, GREEN, PURPLE, RED };

    // Shared vocabulary that no operation reads; kept so stored values stay meaningful.
    enum class AppState : std::int32_t { NONE, MAIN_MENU, GAMEPLAY };

    enum class GameMode : std::int32_t { STORY, OTHER };

    enum class ButtonState : std::int32_t { DEFAULT, ACTIVE };

    // Pages fill 0 to 6 and popups 7 to 18. An appended page would become 19, so telling the two
    // apart by range works only while no page is added.
    enum class UIElementEnum : std::int32_t {
        PAGE_MAIN_MENU,
        PAGE_GAMEPLAY,
        PAGE_BEFORE_GAMEPLAY,
        PAGE_EQUIPMENT,
        PAGE_ACHIEVEMENTS,
        PAGE_STORE,
        PAGE_TUTORIAL,
        POPUP_LOADING,
        POPUP_GAME_OVER,
        POPUP_PAUSE_MENU,
        POPUP_SETTINGS,
        POPUP_REFILL_LIVES,
        POPUP_PROMOTION,
        POPUP_VIDEO,
        POPUP_CONNECT_SOCIAL_NETWORK,
        POPUP_POWERUP_CIRCLE,
        POPUP_SUPPORT_US,
        POPUP_NO_HEARTS,
        POPUP_SHOP_ABILITIES
    };

    enum class ResourcesCounterState : std::int32_t { COINS, DIAMONDS, METERS };

    enum class LevelType : std::int32_t { LEVEL, CHALLENGE, SECRET };

    // Two bytes wide where its neighbours take four, which matters to the layout of a binary
    // record.
    enum class UserType : std::uint16_t { DEFAULT, DEVELOPER };

    // Not interchangeable with ObjectName: COIN is 5 here and 0 there, although BOX is 4 in both.
    enum class ObjectType : std::int32_t { AREA, PLAYER, ENEMY, BALOON, BOX, COIN, DIAMOND };

    enum class AreasType : std::int32_t { JAPANESE };

// NULL is a macro of the standard library; the member keeps its name, so a
// use of it needs the same push/undef around it (nothing uses it today).
#pragma push_macro("NULL")
#undef NULL
    // NULL is 6, an ordinary member; 0 is COIN. With the macro still defined this line would not
    // compile.
    enum class ObjectName : std::int32_t { COIN, BALLOON, DIAMOND, EMBLEM, BOX, ERASE, NULL, LOCKED };
#pragma pop_macro("NULL")

    enum class BalloonType : std::int32_t { BASIC, FLY_UP, FLY_DOWN, POP, BOMB, RANDOM };

    // Two columns read row by row: value / 2 is the row and value % 2 the column, so LEFT_BOTTOM,
    // 4, is row 2, column 0.
    enum class BaloonCellPosition : std::int32_t { LEFT_TOP, RIGHT_TOP, LEFT_MIDDLE, RIGHT_MIDDLE, LEFT_BOTTOM, RIGHT_BOTTOM };

    enum class DamageScreen : std::int32_t { BASIC_LIGHT, BASIC_HEAVY, ACID };

    // Same scheme with two rows, so LEFT_BOTTOM is 2, which BaloonCellPosition calls LEFT_MIDDLE.
    enum class BoxCellPosition : std::int32_t { LEFT_TOP, RIGHT_TOP, LEFT_BOTTOM, RIGHT_BOTTOM };

    enum class BoxType : std::int32_t { WOODEN, GOLD, METAL };

    enum class SectionType : std::int32_t {
        SECTION_DEFAULT,
        SECTION_LINE,
        SECTION_UP,
        SECTION_DOWN,
        SECTION_BRIDGE,
        SECTION_TRANSITION,
        NONE
    };

    enum class PresetType : std::int32_t { SIMPLE, CHALLENGE };

    // FOREGROUND and ROAD take 0 and 1, so the numbered layers sit one above their names: THIRD is
    // 4. NONE is 10, not 0.
    enum class SubLevelLayerType : std::int32_t {
        FOREGROUND,
        ROAD,
        FIRST,
        SECOND,
        THIRD,
        FOURTH,
        FIFTH,
        SIXTH,
        SEVENTH,
        EIGHTH,
        NONE
    };

    enum class EnemyType : std::int32_t { MILI, RANGE, MULTI };

    enum class EnemyMoveType : std::int32_t { FLY, GROUND, MIXED };

    enum class BalloonsGenerationType : std::int32_t { LINE, SIN, TAN };

    enum class BoxGenerationType : std::int32_t { LINE };

    enum class CoinGenerationType : std::int32_t { LINE };

    enum class DiamondGenerationType : std::int32_t { LINE };

    enum class CharacterStateEnum : std::int32_t {
        NONE,
        IDLE,
        RUN_LEFT,
        RUN_RIGHT,
        WALK_LEFT,
        WALK_RIGHT,
        JUMP,
        FLIP,
        SPIN,
        SWING,
        SWING_LEFT,
        SWING_RIGHT,
        FALL,
        SHOOT,
        PUNCH,
        KICK,
        DEATH,
        SLAM,
        TORNADO
    };

    enum class MetaObjectType : std::uint8_t { NONE, PREFAB, AUDIOCLIP, TEXTURE2D, SPRITE, TEXTFILE, TEXTURE };

    // UNKNOWN is last, as 14, so 0 means BOMB. INSTANT_KILL is 5 here but 9 in EmblemTypes.
    enum class PowerupsType : std::int32_t {
        BOMB,
        HEALTH,
        ROPE,
        RECHARGE,
        FLAT_GROUND,
        INSTANT_KILL,
        DEATH_MACHINE,
        SKIP_DISTANCE,
        UNLIMITED,
        SPEED_COLA,
        TIME_MACHINE,
        SHIELD,
        MAX_BALLOONS,
        ALL_VS_ALL,
        UNKNOWN
    };

    // The underlying type is fixed, so a stored number other than 0 can still be cast to this type
    // and kept; a switch has to expect values without a name.
    enum class TattooType : std::int32_t { UNKNOWN };

    enum class SkinType : std::int32_t { UNKNOWN };

    enum class CharacterType : std::int32_t { DEFAULT };

    enum class StoreCharacterBackgroundType : std::int32_t { BLUE, MAGENTA };

    enum class OfferType : std::int32_t { GREAT_PACK, AWESOME_PACK, ULTRA_PACK, DIVINE_PACK };

    enum class StoreHeartsType : std::int32_t { SMALL_BAG, MEDIUM_BAG, BIG_BAG, GREAT_BAG, AWESOME_BAG, INCREDI_BAG };

    enum class StoreItemSizeType : std::int32_t { SMALL, MEDIUM, BIG };

    enum class PauseMenuEnum : std::int32_t { RESUME, RESTART, MAIN_MENU, EXIT };

    // DamageSource overlaps without matching: BOMB is 3 in both, but RICOCHET is 4 here and 2
    // there.
    enum class AttackType : std::int32_t { BULLET, KICK, TORNADO, BOMB, RICOCHET, CHARACTER_FALL };

    enum class DifficultyGame : std::int32_t { NORMAL, HARD };

    enum class DamageSource : std::int32_t { PLAYER, MONSTER, RICOCHET, BOMB };

    // Runs in the order of EquipmentType, so SKINS and SKIN are both 1; casts between the two hold
    // only while both keep that order.
    enum class EquipmentTab : std::int32_t { TATTOOS, SKINS, CHARACTERS };

    enum class EquipmentType : std::int32_t { TATTOO, SKIN, CHARACTER };

    enum class StoreTab : std::int32_t { LOOK, ABILITIES, CHARACTERS, COINS_AND_GEMS, OFFERS };

    enum class StoreCoinsAndGemsCategory : std::int32_t { COINS, GEMS, MIXED };

    enum class StoreCurrency : std::int32_t { GEMS, MONEY };

    enum class AchievementType : std::int32_t { UNKNOWN };

    enum class MissionType : std::int32_t {
        UNKNOWN,
        COMMANDO,
        THE_HERO,
        KILL_FIRST_MONSTER_GUN,
        KILL_FIRST_MONSTER_MELEE,
        JUST_MELEE,
        // The win counts are not in rising order: ten thousand is 6 and one thousand is 7, so
        // comparing values does not compare the counts.
        TEN_THOUSAND_WINS,
        ONE_THOUSAND_WINS,
        FOUR_THOUSAND_WINS,
        SIX_THOUSAND_WINS,
        HYPNOTISE,
        THE_BOMBER,
        A_WHOLE_NEW_LOOK,
        A_NEW_PERSON,
        KITTED_OUT,
        MR_AD,
        FULL_ACCESS,
        FULL_ACCESS_2,
        TRAINING,
        BALLOON_EXPERT,
        FOUR_ISLANDER,
        MR_JUMPER,
        OLYMPIAN,
        BOX_SMASHER,
        MOMENTUM,
        CHALLENGES,
        CHALLENGER_PRO,
        EMBLEM,
        MR_OLYMPICS,
        BORN_KILLER,
        A_WINNER,
        MONKEY,
        SURVIVOR,
        SMASHER,
        DODGE,
        BABY_STEPS,
        GEM_MASTER,
        COIN_COLLECTOR,
        MILESTONE_1,
        MILESTONE_2,
        MILESTONE_3,
        THE_SPRINT,
        FAST,
        GOLD_RUSH,
        GOLD_RUSH_2
    };

    enum class MissionConditionType : std::int32_t { IN_ONE_GAME, IN_TOTAL };

    enum class SubLevelTransitionType : std::int32_t { TREE, MOUNTAIN, FOOT, SWORD };

    enum class SubLevelTransitionBackgroundType : std::int32_t { FOREST, BLUE_MOUNTAINS, PINK_TREES, YELLOW_MOUNTAINS };

    // Values 0 to 2 are single moves and 3 to 9 are pairs. FRONTFLIP_TO_FRONTFLIP, the one pair
    // that repeats a move, sits last at 9, outside the grouping by first move.
    enum class PlayerTransitionTierAnimation : std::int32_t {
        NORMAL_JUMP,
        FRONTFLIP,
        SPIN_JUMP,
        NORMAL_JUMP_TO_FRONTFLIP,
        NORMAL_JUMP_TO_SPIN_JUMP,
        FRONTFLIP_TO_NORMAL_JUMP,
        FRONTFLIP_TO_SPIN_JUMP,
        SPIN_JUMP_TO_NORMAL_JUMP,
        SPIN_JUMP_TO_FRONTFLIP,
        FRONTFLIP_TO_FRONTFLIP
    };

    enum class CreateSectionCallbackParameters : std::int32_t {
        LAYER_OBJECT,
        SECTION,
        OFFSET,
        FIX_SORTING_LAYER,
        KEEP_THIS_LEVEL,
        IS_NEW_SUBLEVEL,
        LAYER_TYPE,
        WRONG_FOREGROUND,
        SORTING_INDEX,
        INDEX_OF_SUBLEVEL,
        HAS_TRANSITION_OBJECTS
    };

    // The value equals the damage step, DAMAGE_02 being 2, with 0 for none.
    enum class BoxTextureType : std::int32_t { NO_DAMAGE, DAMAGE_01, DAMAGE_02, DAMAGE_03 };

    enum class TutorialStepType : std::int32_t { JUMPING, SHOOTING, MELEE_ATTACKS, POWER_UP };

    enum class GameplayMode : std::int32_t { NORMAL, TIME_ATTACK, RUSH };

    enum class GameplayControlsType : std::int32_t { CLASSIC_1, CLASSIC_2, BUTTON_1, BUTTON_2, FULLSCREEN_TOUCH, JETPACK };

    enum class AbilityType : std::int32_t {
        HEAD_START,
        ENERGIZER,
        SUPER_MAG,
        HEALTH_MAXIMIZER,
        COIN_MAGNET,
        COIN_SCORE_MULTIPLIER,
        REVIVE_SCROLL,
        SUPER_SWING,
        BUBBLE_GUM_SHAKE
    };

    enum class EmblemCategory : std::int32_t { GENERAL, ATTACK, DEFENCE };
};

} // namespace Tallowick::Wrenfall

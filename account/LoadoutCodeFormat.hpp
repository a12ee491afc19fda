#pragma once
// The player record's two loadout codes, read and built by fixed positions.
//
// Weapon loadout code ("Equipped Items"), exactly 25 characters: the four
// loadouts' primary and secondary weapon numbers (two digits each) joined by
// '_', then '>' and the number of the loadout in use, e.g.
// "03_14_03_14_03_14_03_14>1". The game server reads it as is.
//
// Costume loadout code ("Equipped Costumes"): four costume numbers joined by
// ';', then '>' and the number of the costume loadout in use, e.g.
// "01;01;01;01>01"; numbers read as decimals, so "01" and "1" read alike.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tallowick::Wrenfall {

class LoadoutCodeFormat {
public:
    static constexpr std::size_t WeaponCodeLength = 25;
    static constexpr std::size_t WeaponNumberLength = 2;
    static constexpr std::size_t SelectionOffset = 24;
    static constexpr int LoadoutCount = 4;

    // Offset of loadout `loadout`'s (0 to 3) primary number; its secondary follows after the '_'.
    static constexpr std::size_t PrimaryOffset(int loadout) { return 6 * static_cast<std::size_t>(loadout); }
    static constexpr std::size_t SecondaryOffset(int loadout) { return PrimaryOffset(loadout) + 3; }

    // The layout above with digits in every number; any character in use
    // (readers take an unknown one as loadout 4).
    static bool IsWeaponCode(std::string_view code);
    // Exactly two decimal digits.
    static bool IsWeaponNumber(std::string_view text);
    // One of "1" to "4".
    static bool IsLoadoutSelection(std::string_view text);

    struct CostumeParts {
        std::array<std::string, LoadoutCount> costumes;
        std::string inUse;
    };
    // Four numbers before the '>' and one after, each one or two decimal digits.
    static bool IsCostumeCode(std::string_view code);
    static bool IsCostumeNumber(std::string_view text);
    // The parts of a well-formed costume code; nothing otherwise.
    static std::optional<CostumeParts> SplitCostumeCode(std::string_view code);
    static std::string JoinCostumeCode(const CostumeParts& parts);
};

} // namespace Tallowick::Wrenfall

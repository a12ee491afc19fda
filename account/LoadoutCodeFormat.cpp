/*
 * Checks and takes apart two kinds of short text code: weapon codes, with each number at a fixed
 * offset, and costume codes, whose numbers vary in length and are found by their separators. The
 * costume check is a full split whose result is dropped, so checking and splitting cannot
 * disagree. The functions share no changing state.
 */
#include "account/LoadoutCodeFormat.hpp"

#include <algorithm>

namespace Tallowick::Wrenfall {

namespace {

constexpr char WeaponSeparator = '_';
constexpr char SetSeparator = ';';
constexpr char SelectionSeparator = '>';

// True for an empty text, so callers test the length as well.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool LoadoutCodeFormat::IsWeaponNumber(std::string_view text) {
    return text.size() == WeaponNumberLength && AllDigits(text);
}

bool LoadoutCodeFormat::IsLoadoutSelection(std::string_view text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '4';
}

bool LoadoutCodeFormat::IsWeaponCode(std::string_view code) {
    // The length comes first: the fixed offsets may be indexed only once it is known to match.
    if (code.size() != WeaponCodeLength || code[SelectionOffset - 1] != SelectionSeparator) return false;
    for (int loadout = 0; loadout < LoadoutCount; ++loadout) {
        const std::size_t primary = PrimaryOffset(loadout);
        const std::size_t secondary = SecondaryOffset(loadout);
        if (!IsWeaponNumber(code.substr(primary, WeaponNumberLength)) || code[secondary - 1] != WeaponSeparator ||
            !IsWeaponNumber(code.substr(secondary, WeaponNumberLength))) {
            return false;
        }
        // Between two loadouts; the last one is followed by the '>'.
        if (loadout + 1 < LoadoutCount && code[secondary + WeaponNumberLength] != WeaponSeparator) return false;
    }
    return true;
}

bool LoadoutCodeFormat::IsCostumeNumber(std::string_view text) {
    return !text.empty() && text.size() <= 2 && AllDigits(text);
}

bool LoadoutCodeFormat::IsCostumeCode(std::string_view code) { return SplitCostumeCode(code).has_value(); }

std::optional<LoadoutCodeFormat::CostumeParts> LoadoutCodeFormat::SplitCostumeCode(std::string_view code) {
    const std::size_t selection = code.find(SelectionSeparator);
    if (selection == std::string_view::npos) return std::nullopt;
    CostumeParts parts;
    // The first '>' is the divider; a second one lands in this part and fails the digit test.
    parts.inUse = std::string(code.substr(selection + 1));
    if (!IsCostumeNumber(parts.inUse)) return std::nullopt;
    std::string_view sets = code.substr(0, selection);
    for (int i = 0; i < LoadoutCount; ++i) {
        // With "1;2;3;4" the view shrinks to "2;3;4", "3;4" and "4". Three numbers fail at i = 2,
        // where no separator is left, and five fail at i = 3, where one remains.
        const std::size_t end = sets.find(SetSeparator);
        const bool last = i + 1 == LoadoutCount;
        // Exactly four numbers: the last has no separator after it, the others do.
        if ((end == std::string_view::npos) != last) return std::nullopt;
        const std::string_view number = sets.substr(0, end);
        if (!IsCostumeNumber(number)) return std::nullopt;
        parts.costumes[static_cast<std::size_t>(i)] = std::string(number);
        if (!last) sets.remove_prefix(end + 1);
    }
    return parts;
}

// Undoes the split, leading zeros included, as the numbers stay text. The parts are not checked
// here.
std::string LoadoutCodeFormat::JoinCostumeCode(const CostumeParts& parts) {
    std::string code;
    for (std::size_t i = 0; i < parts.costumes.size(); ++i) {
        if (i > 0) code += SetSeparator;
        code += parts.costumes[i];
    }
    return code + SelectionSeparator + parts.inUse;
}

} // namespace Tallowick::Wrenfall

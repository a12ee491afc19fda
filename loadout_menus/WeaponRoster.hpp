#pragma once
// The seventeen guns of the weapon-loadout screens in their fixed order, with
// every per-gun name the screens use. A gun's position (0 to 16) indexes the
// per-gun arrays; its weapon number in the weapon loadout code is the
// position plus 1, and it is the gun item's ID minus 1 in the item database.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Tallowick::Wrenfall {

enum class WeaponSlot { Primary, Secondary };

class WeaponRoster {
public:
    static constexpr int GunCount = 17;
    static constexpr int LoadoutCount = 4;
    static constexpr int SlotCount = 2;
    // The eight (loadout, slot) pairs: loadout 1 primary, loadout 1 secondary, ... loadout 4 secondary.
    static constexpr int PairCount = LoadoutCount * SlotCount;

    struct Gun {
        const char* flagStem;
        const char* equipOperation;
        const char* appearRoutine;
        const char* logoDispatcher;
        const char* stepStem;
        const char* previewObject;
        const char* selectionMarker;
        const char* previewOperation;
    };

    static const std::array<Gun, GunCount>& Guns();
    static const Gun& At(int position) { return Guns()[static_cast<std::size_t>(position)]; }

    // Pair index (0..7) of loadout 1..4 and a slot, and back.
    static constexpr int Pair(int loadout, WeaponSlot slot) {
        return (loadout - 1) * SlotCount + (slot == WeaponSlot::Secondary ? 1 : 0);
    }
    static constexpr int LoadoutOf(int pair) { return pair / SlotCount + 1; }
    static constexpr WeaponSlot SlotOf(int pair) {
        return pair % SlotCount ? WeaponSlot::Secondary : WeaponSlot::Primary;
    }
    static constexpr WeaponSlot Other(WeaponSlot slot) {
        return slot == WeaponSlot::Primary ? WeaponSlot::Secondary : WeaponSlot::Primary;
    }
    static const char* SlotName(WeaponSlot slot) { return slot == WeaponSlot::Primary ? "Primary" : "Secondary"; }

    // The thumbnail step "<step stem>L<L><P|S>".
    static std::string StepName(int position, int loadout, WeaponSlot slot);
    // The position of a weapon number text ("01" to "17"); none for anything else.
    static std::optional<int> PositionOfNumber(std::string_view number);
};

} // namespace Tallowick::Wrenfall

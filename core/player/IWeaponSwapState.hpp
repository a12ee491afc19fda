#pragma once
// What the character asks of the in-level inventory on its object: whether a
// weapon swap is running (no jumps then).
// Seam until `PlayerInventory` exists; callers then use that class and this goes.

namespace Tallowick::Wrenfall {

class IWeaponSwapState {
public:
    virtual ~IWeaponSwapState() = default;
    virtual bool IsSwappingWeapon() const = 0;
};

} // namespace Tallowick::Wrenfall

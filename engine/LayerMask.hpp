#pragma once
// Layers 0-31 and their names, plus a mask value (bit i = layer i).
// Built-in names: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Water" 4, "UI" 5, "Monsters" 8, "MonsterFlyingObject" 9,
// "PlayerObject" 10, "3DObject" 11, "BulletLayer" 12, "BalloonObject" 13,
// "Trap" 14. Content adds more with AddLayer.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int maskValue) : value(maskValue) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // False (and an error logged) when the index is out of range or the slot
    // already holds another name.
    static bool AddLayer(std::string_view name, int index);
};

} // namespace engine

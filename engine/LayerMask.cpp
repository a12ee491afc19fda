/*
 * Maps layer names to indexes 0 to 31 through one shared table and builds bit masks from names. An
 * empty string in the table marks a free index. AddLayer fills free slots and keeps a name from
 * taking a second index, so the scan in NameToLayer has one possible match.
 */
#include "engine/LayerMask.hpp"

#include <array>

#include "engine/Debug.hpp"

namespace engine {

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Monsters";
        n[9] = "MonsterFlyingObject";
        n[10] = "PlayerObject";
        n[11] = "3DObject";
        n[12] = "BulletLayer";
        n[13] = "BalloonObject";
        n[14] = "Trap";
        return n;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so without this test an empty name would match the first free
    // index, which is 3 at startup.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // "Water" (4) and "UI" (5) give 16 | 32 = 48. The test also keeps -1 out of the shift,
        // where a negative count is undefined.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

bool LayerMask::AddLayer(std::string_view name, int index) {
    if (index < 0 || index >= 32 || name.empty()) {
        Debug::LogError("Layer \"" + std::string(name) + "\" cannot use index " + std::to_string(index));
        return false;
    }
    auto& slot = Names()[static_cast<std::size_t>(index)];
    // Repeating a registration at the same index succeeds quietly. This must come before the
    // occupied-slot test, which would reject it.
    if (slot == name) return true;
    if (!slot.empty()) {
        Debug::LogError("Layer " + std::to_string(index) + " is already \"" + slot + "\"; cannot add \"" +
                        std::string(name) + "\"");
        return false;
    }
    if (const int existing = NameToLayer(name); existing >= 0) {
        Debug::LogError("Layer \"" + std::string(name) + "\" already exists at " + std::to_string(existing));
        return false;
    }
    slot = std::string(name);
    return true;
}

} // namespace engine

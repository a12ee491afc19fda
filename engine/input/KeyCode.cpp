/*
 * Translates between KeyCode values and text names through one table indexed by the enum's value,
 * so both directions share the same spelling. KeyCodeFromName tries the single-digit and "Enter"
 * aliases first and then scans the table without regard to case, while KeyCodeName is a
 * bounds-checked lookup.
 */
#include "engine/input/KeyCode.hpp"

#include <array>
#include <cctype>

namespace engine {

namespace {

// The position is the enum value, so the order must match the KeyCode declaration. A missing name
// would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> names = {
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
    "Insert", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Mouse0", "Mouse1", "Mouse2",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Relies on the Alpha keys being contiguous: "7" gives Alpha0 + 7, which is Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    if (SameIgnoringCase(name, "Enter")) return KeyCode::Return;
    if (SameIgnoringCase(name, "None")) return std::nullopt;
    for (std::size_t i = 1; i < names.size(); ++i)
        if (SameIgnoringCase(name, names[i])) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // A value outside the table reads as "None".
    return i < names.size() ? names[i] : std::string_view("None");
}

} // namespace engine

/*
 * Builds an event path in one pass over the operation name, copying each character and deciding
 * from its neighbours whether an underscore goes before it.
 */
#include "audio/UISoundName.hpp"

#include <cctype>

namespace Tallowick::Wrenfall {

namespace {
// The cast keeps negative char values out of the cctype calls, where they are undefined.
bool Upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool Lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
} // namespace

std::string UISoundName::EventPath(std::string_view prefix, std::string_view operation) {
    if (operation.starts_with("Play")) operation.remove_prefix(4);
    std::string path(prefix);
    for (std::size_t i = 0; i < operation.size(); ++i) {
        const char c = operation[i];
        if (i > 0 && Upper(c)) {
            const char before = operation[i - 1];
            // Digits end a word but never start one: "Level2Up" becomes "Level2_Up".
            const bool afterWord = Lower(before) || Digit(before);
            // The last capital of a run ("HUDToggle") begins the next word.
            const bool endsRun = Upper(before) && i + 1 < operation.size() && Lower(operation[i + 1]);
            if (afterWord || endsRun) path += '_';
        }
        path += c;
    }
    return path;
}

} // namespace Tallowick::Wrenfall

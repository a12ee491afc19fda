#pragma once
// What the loadout savers do with one array of thumbnails, of which the
// active one names an item: entry i stands for number i + 1.

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ThumbnailArray {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // Entry i is active exactly when `number` is i + 1 (none for 0 or a number past the end).
    static void ShowNumber(const Objects& thumbnails, int number);
    // The position of the first active entry, logging "item name " and "item state " for each entry looked at.
    static std::optional<int> FirstActive(const Objects& thumbnails);
    // Any entry still refers to a live object.
    static bool HasLive(const Objects& thumbnails);
    // A decimal number text ("03" is 3); 0 for anything else.
    static int ParseNumber(const std::string& text);
    // At least two digits: 1 is "01", 17 is "17".
    static std::string TwoDigits(int number);
    // One digit; a number above 9 is the empty text.
    static std::string OneDigit(int number);
};

// The rule both savers keep across menu loads: the kept copy wins while its
// thumbnails live; a kept copy of an unloaded menu (empty arrays, which would
// save nothing) gives way to the new one. False when `self` gave way.
template <class Saver>
bool KeepOneSaver(engine::Ref<Saver>& kept, Saver* self) {
    if (Saver* other = kept.Get(); other && other != self) {
        if (other->HoldsLiveThumbnails()) {
            engine::Object::Destroy(self->gameObject);
            return false;
        }
        engine::Object::Destroy(other->gameObject);
    }
    kept = self;
    engine::Object::DontDestroyOnLoad(self->gameObject);
    return true;
}

} // namespace Tallowick::Wrenfall

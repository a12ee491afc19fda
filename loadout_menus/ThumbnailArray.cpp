/*
 * Converts between a list of thumbnails, of which one is meant to be switched on, and the number
 * texts of a loadout code; numbers count from 1 and list positions from 0.
 */
#include "loadout_menus/ThumbnailArray.hpp"

#include <algorithm>
#include <charconv>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"

namespace Tallowick::Wrenfall {

void ThumbnailArray::ShowNumber(const Objects& thumbnails, int number) {
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        // Number 0 equals no i + 1, so it switches all of them off.
        if (engine::GameObject* o = thumbnails[i].Get()) o->SetActive(static_cast<int>(i) + 1 == number);
    }
}

std::optional<int> ThumbnailArray::FirstActive(const Objects& thumbnails) {
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        const engine::GameObject* o = thumbnails[i].Get();
        const bool active = o && o->IsActiveSelf();
        engine::Debug::Log("item name " + (o ? o->name : std::string("(missing)")));
        engine::Debug::Log(std::string("item state ") + (active ? "True" : "False"));
        // Later entries are neither checked nor logged once one is active.
        if (active) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool ThumbnailArray::HasLive(const Objects& thumbnails) {
    return std::any_of(thumbnails.begin(), thumbnails.end(),
                       [](const engine::Ref<engine::GameObject>& t) { return static_cast<bool>(t.Get()); });
}

int ThumbnailArray::ParseNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "07" gives 7, while "7a", "-3" or an overflowing value
    // gives 0, the number that shows nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

std::string ThumbnailArray::TwoDigits(int number) {
    return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

// A number of 10 or more does not fit one digit and gives an empty text.
std::string ThumbnailArray::OneDigit(int number) { return number <= 9 ? std::to_string(number) : std::string(); }

} // namespace Tallowick::Wrenfall

/*
 * Keeps a string map as a plain vector searched from the front, in the order entries were added.
 * Add rejects repeated keys, but entries is also a registered field, and values placed there
 * directly skip that check; the first match then wins.
 */
#include "core/player/AnimationParameterNames.hpp"

#include <stdexcept>

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto entryRegistration = engine::Register<AnimationParameterName>("AnimationParameterName")
                                   .Field("key", &AnimationParameterName::key)
                                   .Field("value", &AnimationParameterName::value);
const auto registration =
    engine::Register<AnimationParameterNames>("AnimationParameterNames").Field("entries", &AnimationParameterNames::entries);
} // namespace

void AnimationParameterNames::Add(const std::string& key, const std::string& value) {
    if (ContainsKey(key)) {
        throw std::invalid_argument("Key already exists: " + key);
    }
    entries.push_back({key, value});
}

// The reference points into entries, so a later Add may leave it dangling. Unlike std::map, a
// missing key is not inserted.
const std::string& AnimationParameterNames::operator[](std::string_view key) const {
    for (const auto& entry : entries) {
        if (entry.key == key) return entry.value;
    }
    throw std::out_of_range("The given key '" + std::string(key) + "' was not present in the dictionary.");
}

bool AnimationParameterNames::ContainsKey(std::string_view key) const {
    for (const auto& entry : entries) {
        if (entry.key == key) return true;
    }
    return false;
}

} // namespace Tallowick::Wrenfall

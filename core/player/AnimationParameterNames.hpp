#pragma once
// Map from the animation parameter names the character's operations use to the
// names in its own animation state machine. Authored as a list of key/value
// pairs; keys are unique.

#include <string>
#include <string_view>
#include <vector>

namespace Tallowick::Wrenfall {

struct AnimationParameterName {
    std::string key;
    std::string value;
};

class AnimationParameterNames {
public:
    // Throws std::invalid_argument "Key already exists: <key>" for a present key.
    void Add(const std::string& key, const std::string& value);
    // Throws std::out_of_range for a missing key.
    const std::string& operator[](std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    int Count() const { return static_cast<int>(entries.size()); }

    std::vector<AnimationParameterName> entries;
};

} // namespace Tallowick::Wrenfall

#pragma once
// What one layer of an animator is playing right now.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Hash of the state's name as written in its controller (without the layer).
    int nameHash = 0;
    // Whole loops plus the fraction of the current one; grows past 1.
    float normalizedTime = 0.0f;
    // Seconds one pass of the state takes at its own speed.
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    // The state's short name, its full path "Layer.State", or the name as written.
    bool IsName(std::string_view name) const;
};

} // namespace engine

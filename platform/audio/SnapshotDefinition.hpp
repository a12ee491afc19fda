#pragma once
// An authored mix state: while active, it scales the volume of some buses.

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct SnapshotDefinition {
    std::string path;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    std::vector<std::pair<std::string, float>> busVolumes;
};

} // namespace platform

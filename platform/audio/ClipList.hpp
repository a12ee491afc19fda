#pragma once
// The clips of an event or a track, by resource path, decoded on first use: a
// run that loads the bank but never plays an event never decodes its clips.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace platform {

class ClipList {
public:
    ClipList() = default;
    explicit ClipList(std::vector<std::string> paths) : paths_(std::move(paths)) {}

    const std::vector<std::string>& Paths() const { return paths_; }
    // Decodes them on the first call; a missing or undecodable file logs one line then and is left out.
    const std::vector<std::shared_ptr<const AudioClip>>& Clips() const;

private:
    std::vector<std::string> paths_;
    // Main thread only, like the rest of the audio system.
    mutable std::optional<std::vector<std::shared_ptr<const AudioClip>>> clips_;
};

} // namespace platform

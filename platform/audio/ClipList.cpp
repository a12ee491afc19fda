#include "platform/audio/ClipList.hpp"

namespace platform {

const std::vector<std::shared_ptr<const AudioClip>>& ClipList::Clips() const {
    if (!clips_) {
        // Filled before the loop, so a list whose files all fail stays empty and is not tried
        // again.
        clips_.emplace();
        for (const auto& path : paths_) {
            if (auto clip = AudioClip::Load(path)) {
                clips_->push_back(std::move(clip));
            }
        }
    }
    return *clips_;
}

} // namespace platform

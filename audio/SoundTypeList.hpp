/*
 * Ties a sound type to the clip list that the player fills and shares with its sounds.
 */
#pragma once
// The clips of one sound type.

#include <memory>
#include <vector>

#include "core/common/Enumerators.hpp"
#include "platform/audio/AudioClip.hpp"

namespace Tallowick::Wrenfall {

struct SoundTypeList {
    Enumerators::SoundType soundType = Enumerators::SoundType::BUTTON_CLICK;
    // Starts as an empty list, not null, so Init can assign through it.
    std::shared_ptr<std::vector<std::shared_ptr<const platform::AudioClip>>> audioTypeClips =
        std::make_shared<std::vector<std::shared_ptr<const platform::AudioClip>>>();
};

} // namespace Tallowick::Wrenfall

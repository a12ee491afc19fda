#pragma once
// Added to each avatar the match preloader spawns: when the avatar is
// destroyed it tells its listeners, so that avatar's asset load is released.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class MPPreloaderAutoCleaner : public engine::Behaviour {
public:
    using Listener = std::function<void(const std::string& assetReference, MPPreloaderAutoCleaner& cleaner)>;

    std::string assetRefenrece;
    // The player whose load made this avatar: its handle, and only its, is released.
    uint16_t playerId = 0;
    std::vector<Listener> OnDestoryedEvent;

    void OnDestroy() override;
};

} // namespace Tallowick::Wrenfall

#pragma once
// Runs the installed advertising SDK's caching and showing times from a
// world's frame loop, in real (unscaled) time: an advert plays on while the
// game is paused with a time scale of 0.

#include "engine/IWorldSystem.hpp"

namespace engine {
class World;
}

namespace platform {

class AdvertWorldSystem : public engine::IWorldSystem {
public:
    static constexpr int kOrder = 110;

    static AdvertWorldSystem& Install(engine::World& world);
    void FrameUpdate(float deltaTime) override;
};

} // namespace platform

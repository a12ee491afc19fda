#pragma once
// Drives the process-wide audio system from a world's frame loop: one audio
// update per frame, in real (unscaled) time so that fades and one-shots go on
// while the game is paused with a time scale of 0. The clip player's
// components add it to their world; other worlds add it with Install.

#include "engine/IWorldSystem.hpp"

namespace engine {
class World;
}

namespace platform {

class AudioWorldSystem : public engine::IWorldSystem {
public:
    static constexpr int kOrder = 100;

    static AudioWorldSystem& Install(engine::World& world);
    void FrameUpdate(float deltaTime) override;
};

} // namespace platform

#pragma once
// Settles the frame's input once a frame after Update at the latest, so edges
// and axes advance in frames where no script read the input.

#include "engine/IWorldSystem.hpp"

namespace engine {

class InputFrameSystem : public IWorldSystem {
public:
    static constexpr int order = -1000;
    void FrameUpdate(float deltaTime) override;
};

} // namespace engine

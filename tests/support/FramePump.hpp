#pragma once
// Drives a world's frame loop from tests with chosen delta times.

#include <functional>

#include "engine/World.hpp"

namespace support {

class FramePump {
public:
    explicit FramePump(engine::World& world) : world_(world) {}

    // `frames` frames of `deltaSeconds` real time each.
    void Step(int frames = 1, float deltaSeconds = 0.02f);
    // Frames of `deltaSeconds` until at least `seconds` of real time passed.
    void StepSeconds(float seconds, float deltaSeconds = 0.02f);
    // One frame that runs exactly one fixed step (needs timeScale > 0).
    void StepFixed();
    // Frames until the predicate holds; false when maxFrames passed first.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1000, float deltaSeconds = 0.02f);

private:
    engine::World& world_;
};

} // namespace support

/*
 * Advances the world by calling Tick with chosen frame lengths.
 */
#include "FramePump.hpp"

#include "engine/Time.hpp"

namespace support {

void FramePump::Step(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) world_.Tick(deltaSeconds);
}

void FramePump::StepSeconds(float seconds, float deltaSeconds) {
    // Written this way round, the test also rejects NaN, which would never end the loop.
    if (!(deltaSeconds > 0.0f)) return;
    double elapsed = 0.0;
    while (elapsed + 1e-9 < seconds) {
        world_.Tick(deltaSeconds);
        elapsed += deltaSeconds;
    }
}

void FramePump::StepFixed() {
    // A frame's real delta is scaled before it fills the fixed-step accumulator.
    const float scale = engine::Time::timeScale > 0.0f ? engine::Time::timeScale : 1.0f;
    // At scale 0.5 and a 0.02 step, 0.04 goes in.
    world_.Tick(engine::Time::fixedDeltaTime / scale);
}

bool FramePump::StepUntil(const std::function<bool()>& predicate, int maxFrames, float deltaSeconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        world_.Tick(deltaSeconds);
    }
    // Catches a condition met by the very last frame.
    return predicate();
}

} // namespace support

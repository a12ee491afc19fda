#pragma once
// Frame timing of the current world, written by World::Tick and read by game
// code as Time::deltaTime and so on. Seconds, single precision.

namespace engine {

class Time {
public:
    // Scaled seconds of this frame; inside a fixed step, the fixed step.
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    // Scaled seconds since the world started; inside a fixed step, fixedTime.
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    // 0 pauses game time (fixed steps, game-second waits, Invoke); negative reads as 0.
    static inline float timeScale = 1.0f;
    // Frames started; the first frame is 1.
    static inline int frameCount = 0;
    // Game time at the current (or last) fixed step.
    static inline float fixedTime = 0.0f;
    // Game seconds since the newest scene finished loading (single or additive).
    static inline float timeSinceLevelLoad = 0.0f;
    // Cap on one frame's real delta before scaling, so a stall does not run
    // a burst of fixed steps.
    static inline float maximumDeltaTime = 0.33333334f;
    static inline bool inFixedTimeStep = false;
    // Seconds of the injected clock since the world started.
    static inline float realtimeSinceStartup = 0.0f;

    // Back to the defaults (a new world).
    static void Reset();
};

} // namespace engine

/*
 * Puts the timing values back to their header defaults; being static, they would otherwise carry
 * over into a new world.
 */
#include "engine/Time.hpp"

namespace engine {

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    frameCount = 0;
    fixedTime = 0.0f;
    timeSinceLevelLoad = 0.0f;
    maximumDeltaTime = 0.33333334f;
    inFixedTimeStep = false;
    realtimeSinceStartup = 0.0f;
}

} // namespace engine

#pragma once
// Application-wide run settings.

namespace engine {

class Application {
public:
    // Frames per second the frame loop aims at; -1 = the platform default (60).
    static inline int targetFrameRate = -1;
    static inline bool runInBackground = false;
    // True until the app is asked to quit (Quit).
    static inline bool isPlaying = true;

    // Asks the frame loop to stop after this frame.
    static void Quit() { isPlaying = false; }
    // The rate the loop should pace at: targetFrameRate, or 60 when not set.
    static int EffectiveFrameRate() { return targetFrameRate > 0 ? targetFrameRate : 60; }
};

} // namespace engine

#pragma once
// The screen (or window) the game draws to, in pixels. The window updates
// width and height when it is resized; SetResolution asks for a new size.

namespace engine {

class Screen {
public:
    static inline int width = 1280;
    static inline int height = 720;
    static inline bool fullScreen = false;
    static inline float dpi = 96.0f;

    // Refused (logged) for sizes below 1 or above 16384 pixels.
    static bool SetResolution(int newWidth, int newHeight, bool newFullScreen);
    // Back to 1280x720 windowed (tests).
    static void Reset();
};

} // namespace engine

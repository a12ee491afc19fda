/*
 * Checks a requested screen size and stores it in static fields.
 */
#include "engine/render/Screen.hpp"

#include <string>

#include "engine/Debug.hpp"

namespace engine {

bool Screen::SetResolution(int newWidth, int newHeight, bool newFullScreen) {
    constexpr int largest = 16384;
    // Both sides are checked before anything is written, so a refused call leaves the old size and
    // full-screen flag as they were.
    if (newWidth < 1 || newHeight < 1 || newWidth > largest || newHeight > largest) {
        Debug::LogError("Screen.SetResolution refused " + std::to_string(newWidth) + "x" + std::to_string(newHeight));
        return false;
    }
    width = newWidth;
    height = newHeight;
    fullScreen = newFullScreen;
    return true;
}

void Screen::Reset() {
    width = 1280;
    height = 720;
    fullScreen = false;
    dpi = 96.0f;
}

} // namespace engine

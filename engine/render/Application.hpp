#pragma once
// Application-wide run settings.

#include <functional>
#include <string>
#include <string_view>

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

    // Hands an http or https address to the platform's browser. Any other
    // scheme, control characters or spaces are refused (logged). Without a
    // browser (headless, tests) the address is logged and not opened. True
    // when the address went to a browser.
    static bool OpenURL(std::string_view url);
    // Whether OpenURL would accept the address.
    static bool IsWebAddress(std::string_view url);
    // The window installs the platform's browser; empty: none.
    static inline std::function<bool(const std::string&)> browser;
};

} // namespace engine

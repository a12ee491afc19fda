#pragma once
// Scripted input: a line-based text of timed device events, read by tests and
// by `wrenfall --script FILE`. One command per line, `#` starts a comment:
//   frame 10 keydown D        frame 40 keyup D        frame 50 keytap Space
//   frame 12 touch 0 began 100 200   (phases: began moved stationary ended canceled)
//   frame 5 mousemove 300 400   frame 5 mousedown 0   frame 6 mouseup 0
//   frame 90 text Wren         (typed characters, as a keyboard's text input; no spaces)
// Bad lines are reported with their line number and skipped.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"

namespace engine {

class InputScript {
public:
    enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Touch, Text };
    struct Event {
        int frame = 0;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        // Mouse button or finger id.
        int index = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
        // Typed characters (Text).
        std::string text;
        // Line of the script it came from.
        int line = 0;
    };

    static constexpr int maxFrame = 100000000;
    static constexpr int maxFingerId = 31;
    static constexpr float maxCoordinate = 1000000.0f;
    static constexpr std::size_t maxTextBytes = 256;

    // Events in frame order (lines of one frame keep their order).
    std::vector<Event> events;
    // "line N: <what is wrong>: <line text>" for every skipped line.
    std::vector<std::string> errors;

    static InputScript Parse(std::string_view text);
    // A file that cannot be read gives one error and no events.
    static InputScript LoadFile(const std::filesystem::path& file);
};

} // namespace engine

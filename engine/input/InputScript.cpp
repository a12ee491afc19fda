/*
 * Turns script text into timed input events and a list of error messages. Parse cuts the text into
 * lines, removes comments, splits the rest into words and hands them to ParseLine, which gives
 * back events or an error text. A bad line adds no events and does not stop the lines after it.
 * When the last line is done, the events are sorted by frame. LoadFile passes a file's bytes
 * through the same path.
 */
#include "engine/input/InputScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The words are views into the line, so the script text must outlive them. Carriage returns count
// as blanks, which keeps them off the last word in files with Windows line ends.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave start at the end of the line; the test keeps an empty word out.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word has to be used up: "12x" stops at the x and fails. A number too large for int
    // fails through ec.
    return ec == std::errc() && ptr == end;
}

bool ParseCoordinate(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    return ec == std::errc() && ptr == end && std::isfinite(out) && std::fabs(out) <= InputScript::maxCoordinate;
}

bool ParsePhase(std::string_view text, TouchPhase& out) {
    if (text == "began") out = TouchPhase::Began;
    else if (text == "moved") out = TouchPhase::Moved;
    else if (text == "stationary") out = TouchPhase::Stationary;
    else if (text == "ended") out = TouchPhase::Ended;
    else if (text == "canceled" || text == "cancelled") out = TouchPhase::Canceled;
    else return false;
    return true;
}

// Fills `events` from one line's words; returns the error text, empty when fine.
std::string ParseLine(const std::vector<std::string_view>& w, int lineNumber, std::vector<InputScript::Event>& events) {
    // Needs at least one word, which Parse ensures by passing over blank lines.
    if (w[0] != "frame") return "expected \"frame N <command>\"";
    if (w.size() < 3) return "missing command";
    int frame = 0;
    if (!ParseInt(w[1], frame) || frame < 0 || frame > InputScript::maxFrame) return "bad frame number";
    InputScript::Event e;
    e.frame = frame;
    e.line = lineNumber;
    const std::string_view command = w[2];
    // Counts the words after "frame N command", so a touch with its four arguments has seven words
    // in all.
    auto expectArgs = [&](std::size_t n) { return w.size() == 3 + n; };

    if (command == "keydown" || command == "keyup" || command == "keytap") {
        if (!expectArgs(1)) return "expected one key name";
        auto key = KeyCodeFromName(w[3]);
        if (!key) return "unknown key";
        e.key = *key;
        e.kind = command == "keyup" ? InputScript::Kind::KeyUp : InputScript::Kind::KeyDown;
        events.push_back(e);
        if (command == "keytap") {
            // The release would fall past the last allowed frame. The press is already in the
            // list, but Parse drops a line's events when it gets an error.
            if (frame == InputScript::maxFrame) return "bad frame number";
            e.kind = InputScript::Kind::KeyUp;
            // "frame 50 keytap Space" becomes a press at frame 50 and a release at 51.
            e.frame = frame + 1;
            events.push_back(e);
        }
        return {};
    }
    if (command == "mousemove") {
        if (!expectArgs(2)) return "expected x y";
        if (!ParseCoordinate(w[3], e.position.x) || !ParseCoordinate(w[4], e.position.y)) return "bad coordinate";
        e.kind = InputScript::Kind::MouseMove;
        events.push_back(e);
        return {};
    }
    if (command == "mousedown" || command == "mouseup") {
        if (!expectArgs(1)) return "expected a mouse button 0-2";
        if (!ParseInt(w[3], e.index) || e.index < 0 || e.index > 2) return "bad mouse button";
        e.kind = command == "mousedown" ? InputScript::Kind::MouseDown : InputScript::Kind::MouseUp;
        events.push_back(e);
        return {};
    }
    if (command == "text") {
        if (!expectArgs(1)) return "expected the typed text, without spaces";
        if (w[3].size() > InputScript::maxTextBytes) return "text too long";
        for (char c : w[3]) {
            // Without the cast, bytes of non-ASCII UTF-8 characters would be negative where char
            // is signed and would be rejected as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "control character in the text";
        }
        e.text = std::string(w[3]);
        e.kind = InputScript::Kind::Text;
        events.push_back(e);
        return {};
    }
    if (command == "touch") {
        if (!expectArgs(4)) return "expected finger phase x y";
        if (!ParseInt(w[3], e.index) || e.index < 0 || e.index > InputScript::maxFingerId) return "bad finger id";
        if (!ParsePhase(w[4], e.phase)) return "unknown touch phase";
        if (!ParseCoordinate(w[5], e.position.x) || !ParseCoordinate(w[6], e.position.y)) return "bad coordinate";
        e.kind = InputScript::Kind::Touch;
        events.push_back(e);
        return {};
    }
    return "unknown command";
}

} // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // The <= lets an empty text, or the empty piece after a final newline, pass through as a blank
    // line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string_view line = text.substr(start, end - start);
        // Without a '#', find gives npos and min turns that into the full length. The cut applies
        // anywhere in the line, so "text a#b" types just "a".
        std::string_view content = line.substr(0, std::min(line.find('#'), line.size()));
        const auto words = Words(content);
        if (!words.empty()) {
            // Collected per line, so a line that fails halfway leaves script.events untouched.
            std::vector<Event> parsed;
            std::string error = ParseLine(words, lineNumber, parsed);
            if (error.empty()) {
                script.events.insert(script.events.end(), parsed.begin(), parsed.end());
            } else {
                // Shows the line with its comment, cut to 120 bytes.
                std::string shown(line.substr(0, 120));
                while (!shown.empty() && (shown.back() == '\r' || shown.back() == ' ')) shown.pop_back();
                script.errors.push_back("line " + std::to_string(lineNumber) + ": " + error + ": " + shown);
            }
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    // Stability matters: a press and a release written for the same frame must be played in that
    // order. Sorting is needed because lines may name frames in any order and keytap adds a later
    // event.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        InputScript script;
        script.errors.push_back("cannot read input script \"" + file.string() + "\"");
        return script;
    }
    std::ostringstream text;
    // An empty file sets the failbit on the text stream, but str() still gives an empty string, so
    // the result has no events and no errors.
    text << in.rdbuf();
    return Parse(text.str());
}

} // namespace engine

/*
 * Plays the events of a script into an InputState as their frames come up. Loading replaces the
 * script and rewinds next_, and Feed only moves that cursor forward, so each event is pushed once
 * per load.
 */
#include "engine/input/ScriptedInputSource.hpp"

#include <utility>

#include "engine/Debug.hpp"
#include "engine/input/InputState.hpp"

namespace engine {

ScriptedInputSource::ScriptedInputSource(InputScript script) : script_(std::move(script)) {}

// Logs and counts the errors before the move, which may empty them. The script is installed even
// when the result is false, so whatever events it holds still play.
bool ScriptedInputSource::Take(InputScript script) {
    for (const auto& e : script.errors) Debug::LogError("Input script " + e);
    const bool clean = script.errors.empty();
    script_ = std::move(script);
    next_ = 0;
    return clean;
}

bool ScriptedInputSource::LoadText(std::string_view text) { return Take(InputScript::Parse(text)); }

bool ScriptedInputSource::LoadFile(const std::filesystem::path& file) { return Take(InputScript::LoadFile(file)); }

// Stops at the first event of a later frame. With events at frames 2, 5 and 9, a first call for
// frame 5 feeds two and leaves next_ at 2.
void ScriptedInputSource::Feed(InputState& state, int frame) {
    // Events of frames already gone (a late start) are played now, in order.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const InputScript::Event& e = script_.events[next_++];
        switch (e.kind) {
        case InputScript::Kind::KeyDown: state.SetKey(e.key, true); break;
        case InputScript::Kind::KeyUp: state.SetKey(e.key, false); break;
        case InputScript::Kind::MouseMove: state.SetMousePosition(e.position); break;
        case InputScript::Kind::MouseDown: state.SetMouseButton(e.index, true); break;
        case InputScript::Kind::MouseUp: state.SetMouseButton(e.index, false); break;
        case InputScript::Kind::Touch: state.SetTouch(e.index, e.phase, e.position); break;
        case InputScript::Kind::Text: state.AddText(e.text); break;
        }
    }
}

} // namespace engine

// Scripted input files as `--script` meets them: any bytes are parsed, then
// replayed into an input state. Bad lines end in errors, never a crash, and
// what is kept must be within the script's limits and in frame order.

#include "engine/Debug.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/InputState.hpp"
#include "engine/input/ScriptedInputSource.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::Debug::SetEchoToStderr(false);
        return true;
    }();
    (void)once;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script = engine::InputScript::Parse(text);
    int previous = 0;
    for (const auto& e : script.events) {
        if (e.frame < previous || e.frame > engine::InputScript::maxFrame + 1 || e.line < 1) __builtin_trap();
        if (e.kind == engine::InputScript::Kind::Touch &&
            (e.index < 0 || e.index > engine::InputScript::maxFingerId))
            __builtin_trap();
        previous = e.frame;
    }

    engine::ScriptedInputSource source;
    source.LoadText(text);
    engine::InputState state;
    // A few frames one by one, then the rest at once (a late start).
    for (int frame = 0; frame < 4; ++frame) {
        source.Feed(state, frame);
        state.BeginFrame(0.02f, 0.02f * static_cast<float>(frame));
    }
    source.Feed(state, engine::InputScript::maxFrame + 1);
    state.BeginFrame(0.02f, 1.0f);
    state.BeginFrame(0.02f, 1.02f);
    if (!source.Finished()) __builtin_trap();
    return 0;
}

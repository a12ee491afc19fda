#pragma once
// An input source that replays an InputScript, frame by frame.

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/input/IInputSource.hpp"
#include "engine/input/InputScript.hpp"

namespace engine {

class ScriptedInputSource : public IInputSource {
public:
    ScriptedInputSource() = default;
    explicit ScriptedInputSource(InputScript script);
    // Parses the text; every bad line is logged as an error. False when any line was bad.
    bool LoadText(std::string_view text);
    bool LoadFile(const std::filesystem::path& file);

    void Feed(InputState& state, int frame) override;

    const InputScript& Script() const { return script_; }
    // Every event has been fed.
    bool Finished() const { return next_ >= script_.events.size(); }

private:
    bool Take(InputScript script);

    InputScript script_;
    std::size_t next_ = 0;
};

} // namespace engine

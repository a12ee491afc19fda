#pragma once
// A position or velocity in world units, as the audio layer sees it. Kept
// separate from the engine's vector so the sound bank has no engine types.

namespace platform {

struct AudioVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const AudioVector3&, const AudioVector3&) = default;
};

} // namespace platform

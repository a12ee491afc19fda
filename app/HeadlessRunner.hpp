#pragma once
// Frame loop without a window: every frame advances a fixed 1/60 s, so a run
// of N frames is the same on every machine.

namespace engine {
class World;
}

namespace Tallowick::Wrenfall {

class HeadlessRunner {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    // Runs `frames` frames, or fewer when the game quits; returns how many ran.
    int Run(engine::World& world, int frames);
};

} // namespace Tallowick::Wrenfall

#pragma once
// The graphics that can take pointer hits (enabled on an active object, in
// any world), and a count of every change that can alter what a hit test
// finds: graphics, canvases and canvas groups switched on or off, their hit
// fields written, a rectangle resized or a graphic's placement moved. The
// event system keeps what lay under a still pointer until the count moves,
// instead of testing every graphic each frame.

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;

class RaycastTargets {
public:
    static const std::vector<Graphic*>& Enabled() { return enabled_; }
    static void Add(Graphic& graphic);
    static void Remove(Graphic& graphic);

    static void Changed() { ++version_; }
    static std::uint64_t Version() { return version_; }
    // Also bumped when a canvas appears, goes or changes its mode: a graphic's
    // answer to "is my root canvas a world-space one" is then stale.
    static void CanvasesChanged() {
        ++canvasVersion_;
        ++version_;
    }
    static std::uint64_t CanvasVersion() { return canvasVersion_; }

private:
    static inline std::vector<Graphic*> enabled_;
    static inline std::uint64_t version_ = 0;
    static inline std::uint64_t canvasVersion_ = 0;
};

} // namespace engine

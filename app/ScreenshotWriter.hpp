#pragma once
// Saves a frame as a PNG: the world is drawn by the SceneDrawer onto an
// offscreen SDL surface (software renderer), so no display is needed.

#include <filesystem>

namespace engine {
class World;
}

namespace Tallowick::Wrenfall {

class SceneDrawer;

class ScreenshotWriter {
public:
    static constexpr int maxSide = 16384;

    // False (logged) when the picture cannot be drawn or written.
    static bool Write(engine::World& world, SceneDrawer& drawer, const std::filesystem::path& file, int width,
                      int height);
};

} // namespace Tallowick::Wrenfall

#pragma once
// Frame loop in an SDL window (1280x720, resizable): events to the input
// source, one world frame on the real clock, the frame drawn, then paced by
// vertical sync or Application::targetFrameRate. Escape or closing the
// window quits; F1 switches the collider outlines.

#include <SDL.h>

#include <optional>

namespace engine {
class World;
}

namespace Tallowick::Wrenfall {

class SceneDrawer;
class SdlInputSource;

class WindowRunner {
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 720;

    WindowRunner() = default;
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // False (logged) when SDL cannot open a window or a renderer.
    bool Open(const char* title = "Wrenfall");
    // Runs until the window closes, Escape, Application::Quit or `maxFrames`; returns the frames run.
    int Run(engine::World& world, SceneDrawer& drawer, SdlInputSource& input, std::optional<int> maxFrames);

private:
    void Close();
    // Follows what the game asked of Screen and QualitySettings.
    void ApplyDisplaySettings();
    void Resized(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    int vSyncCount_ = 0;
    int width_ = defaultWidth;
    int height_ = defaultHeight;
    bool fullScreen_ = false;
};

} // namespace Tallowick::Wrenfall

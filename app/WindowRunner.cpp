/*
 * Owns the SDL window and renderer and runs the game's frames in them. Open must succeed first;
 * Run then repeats one order: drain the events, apply the display settings, tick the world, draw,
 * present, and sleep if vertical sync does not pace the loop. The members hold the last applied
 * values of Screen and QualitySettings, so a difference between the two marks a request from the
 * game.
 */
#include "app/WindowRunner.hpp"

#include <memory>
#include <string>

#include "app/SceneDrawer.hpp"
#include "app/SdlInputSource.hpp"
#include "engine/Debug.hpp"
#include "engine/SteadyClock.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"

namespace Tallowick::Wrenfall {

WindowRunner::~WindowRunner() { Close(); }

// Open also calls this after a partial start, so each handle is checked, and the resets make the
// destructor's later call skip all three. The order is the reverse of opening: renderer, window,
// video.
void WindowRunner::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    renderer_ = nullptr;
    window_ = nullptr;
    videoStarted_ = false;
    engine::Application::browser = nullptr;
}

bool WindowRunner::Open(const char* title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Debug::LogWarning(std::string("wrenfall: SDL video could not start: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth, defaultHeight,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        engine::Debug::LogWarning(std::string("wrenfall: the window could not be opened: ") + SDL_GetError());
        Close();
        return false;
    }
    vSyncCount_ = engine::QualitySettings::vSyncCount;
    const Uint32 sync = vSyncCount_ > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | sync);
    // The software fallback is asked for without vertical sync, which is why the flags are read
    // back from the renderer below instead of being assumed.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        engine::Debug::LogWarning(std::string("wrenfall: no renderer for the window: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    // What the renderer reports decides, not what was requested; while this is false, Run sleeps
    // between frames itself.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Resized(defaultWidth, defaultHeight);
    fullScreen_ = engine::Screen::fullScreen = false;
    // SDL starts the desktop's URL handler directly with the address as one argument, no shell.
    engine::Application::browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    const char* driver = SDL_GetCurrentVideoDriver();
    engine::Debug::Log(std::string("wrenfall: window open (") + (driver ? driver : "unknown") + " video, " +
                       (vsync_ ? "vertical sync" : "paced at the target frame rate") + ")");
    return true;
}

// Writes the size to the members and to Screen together, so that ApplyDisplaySettings does not
// take a resize by the user for a request from the game. Zero or negative sizes become 1.
void WindowRunner::Resized(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    engine::Screen::width = width_;
    engine::Screen::height = height_;
}

void WindowRunner::ApplyDisplaySettings() {
    // A full-screen switch wins over a size asked for in the same frame: the window's resulting
    // size is read back and overwrites Screen.
    if (engine::Screen::fullScreen != fullScreen_) {
        fullScreen_ = engine::Screen::fullScreen;
        SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        int w = width_, h = height_;
        SDL_GetWindowSize(window_, &w, &h);
        Resized(w, h);
    } else if (engine::Screen::width != width_ || engine::Screen::height != height_) {
        SDL_SetWindowSize(window_, engine::Screen::width, engine::Screen::height);
        Resized(engine::Screen::width, engine::Screen::height);
    }
    if (engine::QualitySettings::vSyncCount != vSyncCount_) {
        vSyncCount_ = engine::QualitySettings::vSyncCount;
        // Switching sync off can succeed as well, so the count is tested too; vsync_ must then be
        // false for Run to pace the frames.
        vsync_ = SDL_RenderSetVSync(renderer_, vSyncCount_ > 0 ? 1 : 0) == 0 && vSyncCount_ > 0;
    }
}

int WindowRunner::Run(engine::World& world, SceneDrawer& drawer, SdlInputSource& input,
                      std::optional<int> maxFrames) {
    if (!renderer_) return 0;
    world.SetClock(std::make_unique<engine::SteadyClock>());
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    int ran = 0;
    bool quit = false;
    while (!quit && engine::Application::isPlaying && (!maxFrames || ran < *maxFrames)) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        // The whole queue is drained before the tick, so the world frame runs on the newest input
        // and window size.
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) quit = true;
            // Repeats from a held key are ignored, or holding F1 would keep flipping the outlines.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) quit = true;
                if (event.key.keysym.scancode == SDL_SCANCODE_F1) drawer.showColliders = !drawer.showColliders;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Resized(event.window.data1, event.window.data2);
            // Comes after the resize check, so the input source gets the new size along with the
            // event that changed it.
            input.Handle(event, engine::Input::State(), width_, height_);
        }
        // Leaves before the tick, so the frame in which quitting was asked for is neither run nor
        // counted.
        if (quit) break;
        ApplyDisplaySettings();
        world.TickFromClock();
        drawer.Draw(renderer_, world, width_, height_);
        SDL_RenderPresent(renderer_);
        ++ran;
        if (!vsync_) {
            const double target = 1.0 / engine::Application::EffectiveFrameRate();
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
            // At 60 frames per second with 5 ms spent, (0.01667 - 0.005) * 1000 gives 11.67, cut
            // to a sleep of 11 ms.
            if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        }
    }
    // Done while renderer_ still exists, because destroying an SDL renderer also frees its
    // textures.
    drawer.ReleaseTextures();
    return ran;
}

} // namespace Tallowick::Wrenfall

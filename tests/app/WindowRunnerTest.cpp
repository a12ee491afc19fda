// The window's frame loop under SDL's dummy video driver (no display needed):
// Escape and closing the window end the loop cleanly, F1 switches the
// collider outlines. Events are pushed into SDL's own queue, as a window
// system would deliver them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/SceneDrawer.hpp"
#include "app/SdlInputSource.hpp"
#include "app/WindowRunner.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::SceneDrawer;
using Tallowick::Wrenfall::SdlInputSource;
using Tallowick::Wrenfall::WindowRunner;

// The runner sits in an optional because the video driver has to be chosen before it is built, and
// it has to be gone before the environment is put back. Each test gets its own window, world,
// drawer and input source.
class WindowRunnerTest : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Copied into a string, since the pointer from getenv may go stale at the setenv below. An
        // unset variable leaves keptDriver_ empty, which TearDown tells apart from one set to an
        // empty text.
        if (const char* previous = std::getenv("SDL_VIDEODRIVER")) keptDriver_ = previous;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Application::isPlaying = true;
        // SDL picks its driver when video starts, so the variable must already say "dummy" here.
        runner_.emplace();
        ASSERT_TRUE(runner_->Open("Wrenfall test")) << "SDL's dummy video driver did not open";
        ASSERT_TRUE(Log().Contains("window open (dummy video")) << "the test must not open a real window";
        // Whatever opening the window queued is not part of the test.
        SDL_PumpEvents();
        // Pumping first moves waiting window events into the queue, so this flush drops them too.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The runner goes first, while the dummy driver is still selected and the world still
        // exists.
        runner_.reset();
        engine::Screen::Reset();
        if (keptDriver_) {
            setenv("SDL_VIDEODRIVER", keptDriver_->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        WorldFixture::TearDown();
    }

    // SDL_PushEvent copies the event, so a local one will do; it returns 1 when queued, 0 when
    // filtered out. A nonzero repeat marks a held key.
    static void PushKey(SDL_Scancode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void PushQuit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Gives the number of frames run: maxFrames if nothing ended the loop, 0 if an event ended it
    // before the first.
    int Run(int maxFrames) { return runner_->Run(World(), drawer_, input_, maxFrames); }

    std::optional<WindowRunner> runner_;
    SceneDrawer drawer_;
    SdlInputSource input_;
    std::optional<std::string> keptDriver_;
};

TEST_F(WindowRunnerTest, EscapeOrClosingTheWindowEndsTheLoopBeforeAnotherFrame) {
    struct Case {
        const char* name;
        void (*push)();
    };
    const Case cases[] = {
        {"Escape", [] { PushKey(SDL_SCANCODE_ESCAPE); }},
        {"closing the window", [] { PushQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(3), 3) << "without events the loop runs to its frame limit";
        const int framesBefore = engine::Time::frameCount;
        c.push();
        // The high limit makes an ignored event plain: the result would be 100, not 0.
        EXPECT_EQ(Run(100), 0);
        EXPECT_EQ(engine::Time::frameCount, framesBefore) << "the world was not ticked again";
        EXPECT_TRUE(engine::Application::isPlaying) << "the loop ends on its own; the game was not told to quit";
    }
    // A held Escape's repeats are not a new press.
    PushKey(SDL_SCANCODE_ESCAPE, 1);
    EXPECT_EQ(Run(2), 2);
    EXPECT_FALSE(Log().Contains("Exception"));
}

TEST_F(WindowRunnerTest, F1SwitchesTheColliderOutlines) {
    ASSERT_FALSE(drawer_.showColliders) << "outlines start off: the pictures show the objects";
    PushKey(SDL_SCANCODE_F1);
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(drawer_.showColliders);
    PushKey(SDL_SCANCODE_F1, 1);
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(drawer_.showColliders) << "a key repeat does not switch again";
    // No key release is pushed in between: the repeat flag alone separates this press from the
    // held key. The outlines go off, on, on, off.
    PushKey(SDL_SCANCODE_F1);
    EXPECT_EQ(Run(1), 1);
    EXPECT_FALSE(drawer_.showColliders);
}

} // namespace

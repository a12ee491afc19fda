/*
 * Feeds hand-filled SDL events to SdlInputSource::Handle and checks what an engine::InputState
 * then reports for keys, mouse and touches. The events are plain structs, so no window is opened
 * and SDL is not initialised. The order is Handle, then BeginFrame, then the queries, with
 * BeginFrame starting the frame in which the change is checked. SDL counts y from the top and the
 * state from the bottom, so in a window 720 high y 0 becomes 719.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/SdlInputSource.hpp"
#include "engine/input/InputState.hpp"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using Tallowick::Wrenfall::SdlInputSource;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The braces zero the event, so fields not set here are 0 and not leftover memory.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

// `which` names the device. SDL_TOUCH_MOUSEID there marks a mouse event that SDL made out of a
// touch.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window: x 0.5 in a window 1280 wide is pixel 640.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputSourceTest, ScancodesMapToGameKeys) {
    const std::pair<SDL_Scancode, KeyCode> table[] = {
        {SDL_SCANCODE_A, KeyCode::A},         {SDL_SCANCODE_D, KeyCode::D},
        {SDL_SCANCODE_W, KeyCode::W},         {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},    {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},    {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow}, {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},  {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_F1, KeyCode::F1},       {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_RETURN, KeyCode::Return}, {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_CAPSLOCK, KeyCode::None},
    };
    // Caps Lock stands for the keys the game does not map, which must give None.
    for (const auto& [scancode, key] : table)
        EXPECT_EQ(SdlInputSource::KeyFromScancode(scancode), key) << SDL_GetScancodeName(scancode);
}

TEST(SdlInputSourceTest, KeysPressAndReleaseIgnoringRepeats) {
    SdlInputSource source;
    engine::InputState state;
    source.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_D), state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_TRUE(state.GetKeyDown(KeyCode::D));
    // A held key makes SDL send further key-down events with repeat set. The key must stay held
    // without counting as pressed again.
    source.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_D, 1), state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_TRUE(state.GetKey(KeyCode::D));
    EXPECT_FALSE(state.GetKeyDown(KeyCode::D));
    source.Handle(Key(SDL_KEYUP, SDL_SCANCODE_D), state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_TRUE(state.GetKeyUp(KeyCode::D));
    EXPECT_FALSE(state.GetKey(KeyCode::D));
}

TEST(SdlInputSourceTest, MouseIsTheMouseAndFingerZeroWithTheOriginAtTheBottom) {
    SdlInputSource source;
    engine::InputState state;
    source.Handle(Button(SDL_MOUSEBUTTONDOWN, 100, 0), state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(state.GetMousePosition().y, kHeight - 1.0f);
    // A mouse press also shows up as a touch with finger id 0.
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].fingerId, 0);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);

    source.Handle(Motion(150, 719), state, kWidth, kHeight);
    state.BeginFrame();
    ASSERT_EQ(state.Touches().size(), 1u);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(state.Touches()[0].position.x, 150.0f);
    // The bottom row, 719, becomes 720 - 1 - 719 = 0.
    EXPECT_FLOAT_EQ(state.Touches()[0].position.y, 0.0f);

    source.Handle(Button(SDL_MOUSEBUTTONUP, 150, 719), state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    ASSERT_EQ(state.Touches().size(), 1u);
    // An ended touch is still listed in the frame of its release and gone in the next.
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Ended);

    // Motion without a press moves the mouse only.
    source.Handle(Motion(10, 10), state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_TRUE(state.Touches().empty());
}

TEST(SdlInputSourceTest, RealTouchesGetTheirOwnFingersAndCopiedMouseEventsAreIgnored) {
    SdlInputSource source;
    engine::InputState state;
    source.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), state, kWidth, kHeight);
    source.Handle(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f), state, kWidth, kHeight);
    // Copies the first finger at the same point, 0.5 * 1280 = 640 and 0.25 * 720 = 180. If it were
    // accepted, the left button would be held and a third touch would appear.
    source.Handle(Button(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_TOUCH_MOUSEID), state, kWidth, kHeight);
    state.BeginFrame();
    ASSERT_EQ(state.Touches().size(), 2u);
    EXPECT_FALSE(state.GetMouseButton(0));
    // SDL's own ids, 9001 and 42, are replaced by consecutive ids in the order in which the
    // fingers came down.
    EXPECT_EQ(state.Touches()[0].fingerId, SdlInputSource::firstTouchFinger);
    EXPECT_EQ(state.Touches()[1].fingerId, SdlInputSource::firstTouchFinger + 1);
    EXPECT_FLOAT_EQ(state.Touches()[0].position.x, 640.0f);
    // 719 - 180 = 539.
    EXPECT_FLOAT_EQ(state.Touches()[0].position.y, kHeight - 1.0f - 180.0f);

    source.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f), state, kWidth, kHeight);
    state.BeginFrame();
    source.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), state, kWidth, kHeight);
    state.BeginFrame();
    // The freed finger id is handed out again.
    bool reused = false;
    // Searches the whole list, so the test does not depend on where the new touch is placed beside
    // finger 42.
    for (const auto& t : state.Touches()) reused = reused || (t.fingerId == SdlInputSource::firstTouchFinger && t.phase == TouchPhase::Began);
    EXPECT_TRUE(reused);
    // Motion of a finger never seen down is dropped.
    source.Handle(Finger(SDL_FINGERMOTION, 555, 0.5f, 0.5f), state, kWidth, kHeight);
    state.BeginFrame();
    // The two touches are fingers 42 and 7; finger 555 added none.
    EXPECT_EQ(state.Touches().size(), 2u);
}

TEST(SdlInputSourceTest, LosingFocusReleasesHeldKeys) {
    SdlInputSource source;
    engine::InputState state;
    source.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A), state, kWidth, kHeight);
    state.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up event is sent for A, so the release seen below can only come from the lost focus.
    source.Handle(focus, state, kWidth, kHeight);
    state.BeginFrame();
    EXPECT_FALSE(state.GetKey(KeyCode::A));
    EXPECT_TRUE(state.GetKeyUp(KeyCode::A));
}

} // namespace

/*
 * Turns SDL events into engine input: keys, text, mouse buttons, touches and focus changes. Handle
 * writes each event into the input state at once, while Feed only passes the frame on to the
 * optional script, so both can act on the same state. Positions are flipped to a lower-left origin
 * before they are stored. Between events the class remembers which finger id each SDL finger holds
 * and whether the left button is currently acting as touch 0.
 */
#include "app/SdlInputSource.hpp"

#include <utility>

#include "engine/World.hpp"
#include "engine/input/InputState.hpp"

namespace Tallowick::Wrenfall {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// SDL rows grow downwards; the game's screen origin is the lower left.
Vector2 ToScreen(float x, float y, int height) { return {x, static_cast<float>(height - 1) - y}; }

} // namespace

SdlInputSource::SdlInputSource(std::shared_ptr<engine::IInputSource> script) : script_(std::move(script)) {}

void SdlInputSource::Feed(engine::InputState& state, int frame) {
    if (script_) script_->Feed(state, frame);
}

KeyCode SdlInputSource::KeyFromScancode(SDL_Scancode scancode) {
    // The range cases work by offset and rely on both enums listing these keys consecutively: D is
    // 3 past A in SDL, so it becomes KeyCode::A + 3.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    // Both Enter keys give the same code, so the game cannot tell them apart.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

// Looks up the id a finger already holds, or with create set claims the lowest free one. If 1 and
// 2 are held and 1 lifts, the next new finger gets 1 again. With ids 1 to 31 all in use, a further
// finger gets -1 and its events are dropped.
int SdlInputSource::FingerFor(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    for (int id = firstTouchFinger; id <= lastTouchFinger; ++id) {
        bool taken = false;
        for (const auto& [sdl, used] : fingers_) taken = taken || used == id;
        if (!taken) {
            fingers_[finger] = id;
            return id;
        }
    }
    return -1;
}

void SdlInputSource::Handle(const SDL_Event& event, engine::InputState& state, int width, int height) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Holding a key makes SDL send repeated key-down events; only the real press and release
        // count as key changes.
        if (event.key.repeat != 0) break;
        const KeyCode key = KeyFromScancode(event.key.keysym.scancode);
        if (key != KeyCode::None) state.SetKey(key, event.type == SDL_KEYDOWN);
        break;
    }
    // Typed characters arrive separately from key codes, already shaped by the keyboard layout.
    case SDL_TEXTINPUT: state.AddText(event.text.text); break;
    case SDL_MOUSEMOTION: {
        // SDL copies touches into mouse events; the touch events themselves are handled below.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        // In a window 600 pixels high, SDL row 0 becomes y 599 and row 599 becomes y 0.
        const Vector2 p = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), height);
        state.SetMousePosition(p);
        // Touch 0 moves only while the left button is held, so plain hovering creates no touch.
        if (mouseTouching_) state.SetTouch(0, TouchPhase::Moved, p);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const Vector2 p = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), height);
        int button = -1;
        if (event.button.button == SDL_BUTTON_LEFT) button = 0;
        else if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
        else if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
        // Other buttons, such as side buttons, are ignored entirely, position included.
        if (button < 0) break;
        state.SetMousePosition(p);
        state.SetMouseButton(button, down);
        // Acting only on a change keeps Began and Ended paired: a second press without a release
        // starts no new touch, and a release without a press ends none.
        if (button == 0 && down != mouseTouching_) {
            mouseTouching_ = down;
            state.SetTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Only a finger going down may claim an id; motion or lift of a finger that has none is
        // ignored.
        const int id = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) break;
        // SDL gives finger positions as fractions of the window, so they are scaled to pixels
        // before the flip. In an 800 x 600 window, (0.5, 0.5) becomes (400, 300) and then (400,
        // 299).
        const Vector2 p = ToScreen(event.tfinger.x * static_cast<float>(width),
                                   event.tfinger.y * static_cast<float>(height), height);
        if (event.type == SDL_FINGERDOWN) {
            state.SetTouch(id, TouchPhase::Began, p);
        } else if (event.type == SDL_FINGERMOTION) {
            state.SetTouch(id, TouchPhase::Moved, p);
        } else {
            state.SetTouch(id, TouchPhase::Ended, p);
            // Frees the id for the next finger; without this, ids would run out after 31 touches.
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (!focused) {
                // Keys released while unfocused never reach us: let go of everything.
                for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
                    if (static_cast<KeyCode>(k) < KeyCode::Mouse0) state.SetKey(static_cast<KeyCode>(k), false);
            }
            // With no current world the focus change is not passed on, though the keys have still
            // been released.
            if (engine::World* world = engine::World::Current()) world->SendApplicationFocus(focused);
        }
        break;
    default: break;
    }
}

} // namespace Tallowick::Wrenfall

#pragma once
// Input from the SDL window: keys (by scancode, so the layout does not move
// WASD), the mouse (as the mouse and as touch finger 0), real touches and
// window focus. Events are pushed into the input state as they are pumped; a
// scripted source, when given, is fed alongside.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/IInputSource.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {
class InputState;
}

namespace Tallowick::Wrenfall {

class SdlInputSource : public engine::IInputSource {
public:
    // Finger ids given to real touches (0 is the mouse).
    static constexpr int firstTouchFinger = 1;
    static constexpr int lastTouchFinger = 31;

    explicit SdlInputSource(std::shared_ptr<engine::IInputSource> script = nullptr);

    // One SDL event into `state`; the window is `width` x `height` pixels.
    // Focus changes go to the current world as OnApplicationFocus.
    void Handle(const SDL_Event& event, engine::InputState& state, int width, int height);
    void Feed(engine::InputState& state, int frame) override;

    // KeyCode::None for keys the game has no name for.
    static engine::KeyCode KeyFromScancode(SDL_Scancode scancode);

private:
    // A free finger id for a new SDL finger; -1 when all are taken.
    int FingerFor(SDL_FingerID finger, bool create);

    std::shared_ptr<engine::IInputSource> script_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseTouching_ = false;
};

} // namespace Tallowick::Wrenfall

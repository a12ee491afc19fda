#pragma once
// The game's view of input: static reads over one InputState that is settled
// once per frame (on the first read of a frame, or by Advance), after the
// installed source has been fed for that frame.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Vector3.hpp"
#include "engine/input/IInputSource.hpp"
#include "engine/input/InputState.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"

namespace engine {

class World;

class Input {
public:
    // Touches also act as mouse button 0 at the first touch's position.
    static inline bool simulateMouseWithTouches = true;
    // Off: only the first touch is reported.
    static inline bool multiTouchEnabled = true;

    static void SetSource(std::shared_ptr<IInputSource> source);
    static IInputSource* GetSource();
    // Where sources push; changes show from the next frame's settling on.
    static InputState& State();
    // Settles this frame's input now (idempotent within a frame).
    static void Advance();
    // Settles input every frame of `world` even when nothing reads it (SetSource
    // does this for the current world; the app calls it for its world).
    static void Install(World& world);
    // Drops the source and everything held (tests, a new session).
    static void Reset();

    static int GetTouchCount();
    // A default touch when the index is out of range.
    static Touch GetTouch(int index);
    static Vector3 GetMousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    // Characters typed this frame.
    static std::string GetInputString();
    // "Horizontal" and "Vertical": smoothed (GetAxis) and -1/0/1 (GetAxisRaw).
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // "Jump" is Space, "Fire1" the primary mouse button; others are never pressed.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

} // namespace engine

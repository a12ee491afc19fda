#pragma once
// What a pointer (finger or mouse) is doing, passed to pointer handlers.

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class GameObject;

struct PointerEventData {
    // Finger id for touches; -1 for the primary mouse button.
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool eligibleForClick = false;
    // What the pointer is over, what took the press, what is being dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // Set by a handler that consumed the event.
    bool used = false;
    void Use() { used = true; }
};

} // namespace engine

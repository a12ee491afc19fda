#pragma once
// One graphic under a screen point, as the user-interface hit test reports it.

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> module;
    // Object layer of the graphic's object (5 is "UI").
    int layer = 0;
    int sortingLayer = 0;
    // The root canvas's sorting order.
    int sortingOrder = 0;
    // Draw order within its canvas; higher is in front.
    int depth = 0;
    // Place in the returned list, front first.
    int index = 0;
    float distance = 0.0f;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

} // namespace engine

#pragma once
// Root of a user-interface tree. A screen-space root canvas covers the
// screen: its rectangle is the screen divided by scaleFactor, and its scale is
// scaleFactor, so its children's world positions are pixels (the camera mode
// is laid out as an overlay too). A world-space canvas keeps the placement,
// size and scale it was given, in world units: it is drawn through the main
// camera and takes no pointer hits.

#include "engine/Behaviour.hpp"
#include "engine/InstanceRegistry.hpp"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws on top and is hit first.
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    // A nested canvas with this set sorts by its own sortingOrder.
    bool overrideSorting = false;

    void Awake() override;
    void Update() override;

    bool IsRootCanvas() const;
    // The root canvas above this one (itself when it is a root).
    Canvas* GetRootCanvas();
    // Places a screen-space root canvas over the whole screen (done every frame, and by the hit test).
    void FitToScreen();
    RectTransform* GetRectTransform() const;
    // What FindObjectsOfType<Canvas>() finds, without walking every object.
    static std::vector<Canvas*> FindAll() { return InstanceRegistry<Canvas>::Found(); }

private:
    InstanceRegistry<Canvas>::Entry registryEntry_{this};
};

} // namespace engine

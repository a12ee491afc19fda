#pragma once
// Root of a user-interface tree. A screen-space root canvas covers the
// screen: its rectangle is the screen divided by scaleFactor, and its scale is
// scaleFactor, so its children's world positions are pixels (the camera mode
// is laid out as an overlay too). A world-space canvas keeps the placement,
// size and scale it was given, in world units: it is drawn through the main
// camera and takes no pointer hits.

#include "engine/Behaviour.hpp"
#include "engine/IFieldOwner.hpp"
#include "engine/InstanceRegistry.hpp"
#include "engine/Watched.hpp"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Its fields tell the RaycastTargets when written.
class Canvas : public Behaviour, private IFieldOwner {
public:
    Watched<RenderMode> renderMode{this, RenderMode::ScreenSpaceOverlay};
    // Higher draws on top and is hit first.
    Watched<int> sortingOrder{this, 0};
    Watched<float> scaleFactor{this, 1.0f};
    // A nested canvas with this set sorts by its own sortingOrder.
    Watched<bool> overrideSorting{this, false};

    ~Canvas() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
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
    void OnFieldChanged() override;

    InstanceRegistry<Canvas>::Entry registryEntry_{this};
};

} // namespace engine

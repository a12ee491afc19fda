#pragma once
// Lets tracked objects show through whatever stands between them and the
// camera: one ray per tracked object per step, easing the float
// "_XRayIntensity" of their renderers up while something blocks the view.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Renderer.hpp"

namespace Tallowick::Wrenfall {

class XRayVisionActivator : public engine::Behaviour {
public:
    bool _isActive = true;
    bool _thereIsSomethingBetween = false;
    // Real seconds between two rays.
    float _shootingRayDelay = 0.01f;
    float _xRayIntensity = 5.0f;
    float _changingSpeed = 5.0f;
    std::vector<float> _intensityValues;
    std::vector<engine::Ref<engine::GameObject>> _xRayObjects;
    engine::Ref<engine::GameObject> _cameraObject;
    engine::LayerMask _layerMasks{-1};
    std::vector<std::vector<engine::Ref<engine::Renderer>>> _renderersLists;
    int _xRayPropertyID = 0;

    void Awake() override;

private:
    engine::Routine RayRoutine();
    // Whether something other than the tracked object, and not see-through there, is in the way.
    bool IsBlocked(engine::GameObject* tracked);
};

} // namespace Tallowick::Wrenfall

#pragma once
// A platform run that climbs as a ramp, with its own ramp collider settings.

#include "levels/hazards/PlatformManager.hpp"

namespace Tallowick::Wrenfall {

class RampManager : public PlatformManager {
public:
    float rampPartOffsetX = 2.0f;
    float rampPartOffsetY = 1.0f;
    float rampColliderRotation = 0.0f;
    float rampColliderPositionY = 0.0f;
    float rampColliderPositionX = 0.0f;
    float rampColliderScaleX = 0.0f;
    float advancedColliderRotation = 0.0f;
    float advancedColliderPosition = 0.0f;
    engine::Ref<engine::BoxCollider2D> boxCollider2;
    engine::Ref<engine::BoxCollider2D> boxColliderRamp;
    ObjectRef rampColliderObject;
    bool lockTransforms = false;

    static engine::Bounds GetBoundsOneObject(engine::GameObject* obj);
};

} // namespace Tallowick::Wrenfall

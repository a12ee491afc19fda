/*
 * Registers the ramp's own settings on top of those of PlatformManager and offers one measuring
 * helper. The settings are plain data here: no method in this class reads them. The helper keeps
 * no state and leaves the measuring to the base class.
 */
#include "levels/hazards/RampManager.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
using R = RampManager;
// Base links this type to PlatformManager, so only the fields added by the ramp are listed.
const auto registration = engine::Register<R>("RampManager")
                              .Base<PlatformManager>()
                              .Field("rampPartOffsetX", &R::rampPartOffsetX)
                              .Field("rampPartOffsetY", &R::rampPartOffsetY)
                              .Field("rampColliderRotation", &R::rampColliderRotation)
                              .Field("rampColliderPositionY", &R::rampColliderPositionY)
                              .Field("rampColliderPositionX", &R::rampColliderPositionX)
                              .Field("rampColliderScaleX", &R::rampColliderScaleX)
                              .Field("advancedColliderRotation", &R::advancedColliderRotation)
                              .Field("advancedColliderPosition", &R::advancedColliderPosition)
                              .Field("boxCollider2", &R::boxCollider2)
                              .Field("boxColliderRamp", &R::boxColliderRamp)
                              .Field("rampColliderObject", &R::rampColliderObject)
                              .Field("lockTransforms", &R::lockTransforms);
} // namespace

// Gives outside callers the protected base measurement for a single object: the result covers the
// enabled renderers of obj and its descendants.
engine::Bounds RampManager::GetBoundsOneObject(engine::GameObject* obj) {
    engine::Debug::Log("GetBoundsOneObject Function      RampTool");
    engine::Bounds box = EnclosingBoundsInChildren(obj);
    engine::Debug::Log("Exiting GetBoundsOneObject Function      RampTool");
    return box;
}

} // namespace Tallowick::Wrenfall

/*
 * Enters the point into the follow rig's list when it wakes, which lets the rig include it in its
 * target blend.
 */
#include "core/camera/PointOfInterest.hpp"

#include "core/camera/CameraFollowPOI.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PointOfInterest>("PointOfInterest")
                              .Field("m_pointWeight", &PointOfInterest::m_pointWeight)
                              .Field("m_zoomChange", &PointOfInterest::m_zoomChange);
}

void PointOfInterest::Awake() {
    // Prevents a second entry; without a rig in the scene the point stays unlisted.
    if (alreadyAdded) return;
    if (CameraFollowPOI* rig = FindObjectOfType<CameraFollowPOI>()) {
        rig->AddPointOfInterest(this);
    }
}

} // namespace Tallowick::Wrenfall

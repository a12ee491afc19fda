/*
 * Copies another transform's position and rotation plus offsets, once on enable so the object
 * starts in place and then on every fixed step.
 */
#include "core/camera/FollowPoint.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<FollowPoint>("FollowPoint")
                              .Field("_followPoint", &FollowPoint::_followPoint)
                              .Field("_positionOffset", &FollowPoint::_positionOffset)
                              .Field("_rotationOffset", &FollowPoint::_rotationOffset);
}

void FollowPoint::OnEnable() {
    if (!_followPoint) {
        engine::Debug::Log("No transform to follow: " + gameObject->name);
        return;
    }
    Follow();
}

void FollowPoint::FixedUpdate() {
    if (_followPoint) Follow();
}

void FollowPoint::Follow() {
    // The offset is added along world axes and does not turn with the followed point; 5 shifts by
    // 0.5.
    transform->SetPosition(_followPoint->GetPosition() + _positionOffset * 0.1f);
    // Multiplied on the right, so the offset turns about the followed point's own axes.
    transform->SetRotation(_followPoint->GetRotation() * engine::Quaternion::Euler(_rotationOffset));
}

} // namespace Tallowick::Wrenfall

/*
 * Converts between 3D transforms and Box2D placements. Position and Angle feed Pose, while
 * LocalToFrame projects the object's axes onto the plane and expresses them relative to a given
 * body frame. Write goes the other way and first reads the transform, so that the parts the plane
 * cannot express survive.
 */
#include "engine/physics2d/TransformPose2D.hpp"

#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"

namespace engine {

namespace {

bool Near(const b2Vec2& a, const b2Vec2& b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

} // namespace

bool Affine2D::NearlyEquals(const Affine2D& other, float tolerance) const {
    return Near(origin, other.origin, tolerance) && Near(axisX, other.axisX, tolerance) &&
           Near(axisY, other.axisY, tolerance);
}

b2Vec2 TransformPose2D::Position(const Transform& transform) {
    const Vector3 p = transform.GetPosition();
    return {p.x, p.y};
}

float TransformPose2D::Angle(const Transform& transform) {
    float degrees = transform.GetRotation().EulerAngles().z;
    // Brings the angle down to the half turn around zero: 270 degrees becomes -90, about -1.57
    // radians.
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    return degrees * Mathf::Deg2Rad;
}

b2Transform TransformPose2D::Pose(const Transform& transform) {
    return b2Transform(Position(transform), b2Rot(Angle(transform)));
}

Affine2D TransformPose2D::LocalToFrame(const Transform& transform, const b2Transform& frame) {
    const Vector3 origin = transform.GetPosition();
    const Vector3 axisX = transform.TransformVector(Vector3::right);
    const Vector3 axisY = transform.TransformVector(Vector3::up);
    Affine2D affine;
    // The origin is a point, so the frame's translation and rotation are both undone. The axes are
    // directions and take the inverse rotation alone; subtracting the frame's position would skew
    // them.
    affine.origin = b2MulT(frame, b2Vec2(origin.x, origin.y));
    affine.axisX = b2MulT(frame.q, b2Vec2(axisX.x, axisX.y));
    affine.axisY = b2MulT(frame.q, b2Vec2(axisY.x, axisY.y));
    return affine;
}

void TransformPose2D::Write(Transform& transform, const b2Vec2& position, float angle, bool writePosition,
                            bool writeRotation) {
    if (writePosition) {
        // The world z is read back because the 2D position has none to offer.
        const Vector3 current = transform.GetPosition();
        transform.SetPosition(Vector3(position.x, position.y, current.z));
    }
    if (writeRotation) {
        const Vector3 euler = transform.GetRotation().EulerAngles();
        transform.SetRotation(Quaternion::Euler(euler.x, euler.y, angle * Mathf::Rad2Deg));
    }
}

} // namespace engine

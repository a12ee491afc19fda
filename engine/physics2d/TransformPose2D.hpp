#pragma once
// How a 3D transform reads in the 2D world: position x and y, the rotation
// about z, and the object's own axes projected onto the plane (which carry
// scale and the mirror of a turn about y, as the player's facing uses).

#include <box2d/box2d.h>

namespace engine {

class Transform;

struct Affine2D {
    b2Vec2 origin{0.0f, 0.0f};
    b2Vec2 axisX{1.0f, 0.0f};
    b2Vec2 axisY{0.0f, 1.0f};

    b2Vec2 Apply(const b2Vec2& p) const { return origin + p.x * axisX + p.y * axisY; }
    bool NearlyEquals(const Affine2D& other, float tolerance) const;
};

class TransformPose2D {
public:
    static b2Vec2 Position(const Transform& transform);
    // Radians, counter-clockwise about z.
    static float Angle(const Transform& transform);
    static b2Transform Pose(const Transform& transform);
    // The object's local plane mapped into the frame `frame`.
    static Affine2D LocalToFrame(const Transform& transform, const b2Transform& frame);
    // Writes a simulated placement back, keeping z and the turns about x and y.
    static void Write(Transform& transform, const b2Vec2& position, float angle, bool writePosition,
                      bool writeRotation);
};

} // namespace engine

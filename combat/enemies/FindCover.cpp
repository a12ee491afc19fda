/*
 * Measures the box once in Awake, which fixes how many points each side has, and then has Update
 * recompute where they stand from the current position and axes. The four side lists are the
 * working copies; PlaceSide numbers their points in one running sequence and copies each into
 * coverSides, the list handed to callers. FurthestSide works apart from the points, on the bare
 * face centres without startOffset or _distanceOffset.
 */
#include "combat/enemies/FindCover.hpp"

#include <array>
#include <cmath>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {
const auto registration = engine::Register<FindCover>("FindCover")
                              .Field("startOffset", &FindCover::startOffset)
                              .Field("_distanceOffset", &FindCover::_distanceOffset);

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }
} // namespace

void FindCover::Awake() {
    if (const auto* mesh = GetComponent<engine::MeshRenderer>()) {
        _length = mesh->localSize * 0.5f;
    } else {
        engine::Debug::LogError(gameObject->name + ": cover needs a box mesh to measure");
    }
    // Counts are whole units of side length, rounded up: a box of 4 by 2 by 3 gets 4 points on the
    // front and back and 3 on the left and right, 14 in all.
    depthSizes = Ceil(2.0f * _length.x);
    widthSizes = Ceil(2.0f * _length.z);
    // True for a box higher than 1 unit: a height of 1.0 gives 1 and fails, 1.1 rounds up to 2 and
    // passes.
    isInFullCover = Ceil(2.0f * _length.y) > 1;

    const Vector3 here = transform->GetPosition();
    auto make = [&](std::vector<CoverPoint>& side, int count, int boundary) {
        side.assign(static_cast<std::size_t>(count), CoverPoint{here, 0, boundary, this, false});
    };
    make(frontCoverPoints, depthSizes, FRONT);
    make(backCoverPoints, depthSizes, BACK);
    make(leftCoverPoints, widthSizes, LEFT);
    make(rightCoverPoints, widthSizes, RIGHT);
    const std::size_t all = static_cast<std::size_t>(2 * (depthSizes + widthSizes));
    coverSides.assign(all, CoverPoint{here, 0, FRONT, this, false});
    isCapturedList = coverSides;
}

void FindCover::Update() {
    const Vector3 here = transform->GetPosition() + startOffset;
    const Vector3 forward = transform->GetForward();
    const Vector3 right = transform->GetRight();
    // The order of the calls sets the numbers: with 4 and 3 points, front is 0 to 3, back 4 to 7,
    // left 8 to 10 and right 11 to 13.
    int number = 0;
    PlaceSide(frontCoverPoints, here + forward * (_length.z + _distanceOffset), right, _length.x, number);
    PlaceSide(backCoverPoints, here - forward * (_length.z + _distanceOffset), right, _length.x, number);
    PlaceSide(leftCoverPoints, here - right * (_length.x + _distanceOffset), forward, _length.z, number);
    PlaceSide(rightCoverPoints, here + right * (_length.x + _distanceOffset), forward, _length.z, number);
}

// The n points of a side spread evenly along it; a single one sits at its centre.
void FindCover::PlaceSide(std::vector<CoverPoint>& side, Vector3 centre, Vector3 along, float halfLength, int& number) {
    const float n = static_cast<float>(side.size());
    for (std::size_t j = 0; j < side.size(); ++j) {
        CoverPoint& point = side[j];
        // Dividing by n + 1 keeps the points off the corners: a half-length of 2 with 4 points
        // gives offsets of -1.2, -0.4, 0.4 and 1.2.
        point.targetPosition =
            centre - along * halfLength + along * (2.0f * halfLength * (static_cast<float>(j) + 1.0f) / (n + 1.0f));
        point.identification = number;
        if (static_cast<std::size_t>(number) < coverSides.size()) coverSides[static_cast<std::size_t>(number)] = point;
        ++number;
    }
}

int FindCover::FurthestSide(Vector3 position) const {
    const Vector3 here = transform->GetPosition();
    const Vector3 forward = transform->GetForward();
    const Vector3 right = transform->GetRight();
    // The order must match the Side values, because the index is what is returned.
    const std::array<Vector3, 4> centres = {here + forward * _length.z, here - forward * _length.z,
                                            here - right * _length.x, here + right * _length.x};
    int furthest = FRONT;
    for (int side = 1; side < 4; ++side) {
        if (Vector3::Distance(centres[static_cast<std::size_t>(side)], position) >
            Vector3::Distance(centres[static_cast<std::size_t>(furthest)], position))
            furthest = side;
    }
    return furthest;
}

} // namespace Tallowick::Wrenfall

#pragma once
// Cover points around a box: one per unit along each side, a little off the
// box, placed again every frame as the box moves and turns.

#include <vector>

#include "combat/enemies/CoverPoint.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class FindCover : public engine::Behaviour {
public:
    enum Side { FRONT = 0, BACK = 1, LEFT = 2, RIGHT = 3 };

    engine::Vector3 startOffset;
    float _distanceOffset = 0.2f;

    // The side (0 to 3) whose centre is farthest from `position`; the lower number on a tie.
    int FurthestSide(engine::Vector3 position) const;

    const std::vector<CoverPoint>& CoverSides() const { return coverSides; }
    bool IsInFullCover() const { return isInFullCover; }

protected:
    void Awake() override;
    void Update() override;

private:
    void PlaceSide(std::vector<CoverPoint>& side, engine::Vector3 centre, engine::Vector3 along, float halfLength,
                   int& number);

    // Half-sizes of the box.
    engine::Vector3 _length;
    int depthSizes = 0;
    int widthSizes = 0;
    bool isInFullCover = false;
    std::vector<CoverPoint> frontCoverPoints;
    std::vector<CoverPoint> backCoverPoints;
    std::vector<CoverPoint> leftCoverPoints;
    std::vector<CoverPoint> rightCoverPoints;
    std::vector<CoverPoint> coverSides;
    // Not read by any operation.
    std::vector<CoverPoint> isCapturedList;
};

} // namespace Tallowick::Wrenfall

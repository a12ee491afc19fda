#pragma once
// One place to take cover beside a box (see FindCover).

#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class FindCover;

struct CoverPoint {
    engine::Vector3 targetPosition;
    int identification = 0;
    // 0 front, 1 back, 2 left, 3 right.
    int boundary = 0;
    engine::Ref<FindCover> root;
    bool isCaptured = false;
};

} // namespace Tallowick::Wrenfall

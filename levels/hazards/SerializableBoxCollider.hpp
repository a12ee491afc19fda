#pragma once
// One saved box collider of a platform run.

#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

struct SerializableBoxCollider {
    engine::Vector3 center;
    engine::Vector3 size;
    int instanceID = 0;
    bool hasDoubleCollider = false;
};

} // namespace Tallowick::Wrenfall

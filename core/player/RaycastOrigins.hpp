#pragma once
// Ray start points of one mover step: the collider's corners shrunk by the skin width.

#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

struct RaycastOrigins {
    engine::Vector2 topLeft;
    engine::Vector2 topRight;
    engine::Vector2 bottomLeft;
    engine::Vector2 bottomRight;
};

} // namespace Tallowick::Wrenfall

#pragma once
// One sent input frame as the local avatar predicted it: where it stood at
// the end of that frame's step and what its own moves added up to. Kept on
// the client only, until the server's state for that frame arrives.

#include <cstdint>

#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

struct ReconciliationInfo {
    std::uint32_t Frame = 0;
    engine::Vector3 Position;
    engine::Vector3 InputVector;
};

} // namespace Tallowick::Wrenfall

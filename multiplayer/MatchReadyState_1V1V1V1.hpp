#pragma once
// Marks the ready layout of a 4-player match on the matchmaking screen.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class MatchReadyState_1V1V1V1 : public engine::Behaviour {};

} // namespace Tallowick::Wrenfall

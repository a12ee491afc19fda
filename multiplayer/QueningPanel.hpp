#pragma once
// Marks the lobby's quick-play queue panel, shown while the player waits for a match.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class QueningPanel : public engine::Behaviour {};

} // namespace Tallowick::Wrenfall

#pragma once
// A marker component that levels place beside enemies; it holds nothing.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class AlertEnemies : public engine::Behaviour {};

} // namespace Tallowick::Wrenfall

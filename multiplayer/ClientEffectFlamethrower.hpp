#pragma once
// Marks a networked flamethrower for content; it has no behaviour.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ClientEffectFlamethrower : public engine::Behaviour {};

} // namespace Tallowick::Wrenfall

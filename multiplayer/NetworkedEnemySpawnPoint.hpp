#pragma once
// An enemy spawn marker of a match map; the server reads where it is.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class NetworkedEnemySpawnPoint : public engine::Behaviour {};

} // namespace Tallowick::Wrenfall

#pragma once
// A spawn marker for the match's first placement; the same marker as the
// respawn ones, told apart by its type.

#include "multiplayer/NetworkedPlayerSpawnPoint.hpp"

namespace Tallowick::Wrenfall {

class NetworkedInitialPlayerSpawnPoint : public NetworkedPlayerSpawnPoint {};

} // namespace Tallowick::Wrenfall

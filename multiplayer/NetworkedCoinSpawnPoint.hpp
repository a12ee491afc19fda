#pragma once
// A pickup spawn marker for coins.

#include "multiplayer/NetworkedPickupSpawnPoint.hpp"

namespace Tallowick::Wrenfall {

class NetworkedCoinSpawnPoint : public NetworkedPickupSpawnPoint {};

} // namespace Tallowick::Wrenfall

#pragma once
// A pickup spawn marker for power-ups.

#include "multiplayer/NetworkedPickupSpawnPoint.hpp"

namespace Tallowick::Wrenfall {

class NetworkedEmblemsSpawnPoint : public NetworkedPickupSpawnPoint {};

} // namespace Tallowick::Wrenfall

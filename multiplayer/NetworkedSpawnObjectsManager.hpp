#pragma once
// The balloon registry of a match map: the balloons placed in the map, which
// the balloon updates name by network id. One per map; a second copy removes
// its own object.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ClientBalloonController;

class NetworkedSpawnObjectsManager : public engine::Behaviour {
public:
    // Null until a registry is created, and again once it is destroyed.
    static NetworkedSpawnObjectsManager* Instance();

    std::vector<engine::Ref<ClientBalloonController>> allSpawnedBallons;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Tallowick::Wrenfall

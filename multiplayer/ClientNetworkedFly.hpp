#pragma once
// The fly of a capture-the-fly match. The server decides who carries it and
// when it drops; the client only places it: on its carrier, or left where it
// was in the map.

#include <cstdint>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ClientNetworkedFly : public engine::Behaviour {
public:
    static constexpr float DroppedSeconds = 10.0f;

    std::uint16_t OwnerId = 0;
    bool isAttached = false;
    // The server's drop timer.
    float justDroppedTimer = 0.0f;
    // Not used by the client.
    float scoreTimer = 0.0f;
    float maxScoreTimer = 5.0f;

    // Off its carrier with its collider on, as the server drops it.
    void Drop();
    // Off its parent, left at the same place in the world.
    void Detach();
};

} // namespace Tallowick::Wrenfall

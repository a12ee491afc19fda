#pragma once
// The health power-up: the server changes the health, so the client only
// shows the pickup and the banner.

#include "multiplayer/ClientEmblem.hpp"

namespace Tallowick::Wrenfall {

class ClientHealthEmblem : public ClientEmblem {
public:
    void OnEffectStarted() override {}
    void OnEffectFinished() override {}
};

} // namespace Tallowick::Wrenfall

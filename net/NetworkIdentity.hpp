#pragma once
// A networked avatar's id and whether this client controls it: it does when
// the id is the one the server assigned this client at connect.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class NetworkIdentity : public engine::Behaviour {
public:
    uint16_t id = 0;
    std::string networkName;
    bool isControlling = false;

    void SetControllerID(uint16_t newId);
    void SetControllerName(const std::string& name) { networkName = name; }
    bool IsControlling() const { return isControlling; }
    uint16_t Id() const { return id; }
    const std::string& NetworkName() const { return networkName; }
};

} // namespace Tallowick::Wrenfall

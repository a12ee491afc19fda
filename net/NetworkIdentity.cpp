/*
 * Registers the saved fields and ties control of an avatar to the connection's id.
 */
#include "net/NetworkIdentity.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "net/GlobalClientManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkIdentity>("NetworkIdentity")
                              .Field("id", &NetworkIdentity::id)
                              .Field("networkName", &NetworkIdentity::networkName);
} // namespace

void NetworkIdentity::SetControllerID(uint16_t newId) {
    id = newId;
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    // Computed once per call, so a later change of connection id needs another call; without a
    // manager the result is false.
    isControlling = manager && id == manager->ConnectionClientId();
}

} // namespace Tallowick::Wrenfall

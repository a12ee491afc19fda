/*
 * Registers the fly's fields and carries out a drop on the client: the carrier is cleared, the
 * object is detached and its collider is switched on.
 */
#include "multiplayer/ClientNetworkedFly.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientNetworkedFly>("ClientNetworkedFly")
                              .Field("OwnerId", &ClientNetworkedFly::OwnerId)
                              .Field("isAttached", &ClientNetworkedFly::isAttached)
                              .Field("justDroppedTimer", &ClientNetworkedFly::justDroppedTimer)
                              .Field("scoreTimer", &ClientNetworkedFly::scoreTimer)
                              .Field("maxScoreTimer", &ClientNetworkedFly::maxScoreTimer);
} // namespace

void ClientNetworkedFly::Drop() {
    isAttached = false;
    OwnerId = 0;
    // Detaching keeps the world position, so the fly stays where the carrier let go of it.
    Detach();
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    // Restarts at the full 10 seconds on each drop; this class does not count it down.
    justDroppedTimer = DroppedSeconds;
}

void ClientNetworkedFly::Detach() { transform->SetParent(nullptr, true); }

} // namespace Tallowick::Wrenfall

/*
 * Publishes a toggle operation that a button can call by name to flip its target's active state.
 */
#include "multiplayer/NetworkingUIActive.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<NetworkingUIActive>("NetworkingUIActive").Field("obj", &NetworkingUIActive::obj);
} // namespace

NetworkingUIActive::NetworkingUIActive() {
    RegisterOperation("EnableOrDisable", [this] { EnableOrDisable(); });
}

void NetworkingUIActive::EnableOrDisable() {
    // Works from the object's current state, so it stays right when other code has shown or hidden
    // it in between.
    if (obj) obj->SetActive(!obj->IsActiveSelf());
}

} // namespace Tallowick::Wrenfall

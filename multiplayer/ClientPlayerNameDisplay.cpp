/*
 * Fills a text label once, at Start, with the network name of the NetworkIdentity found through
 * its parents, and lets other code recolour it.
 */
#include "multiplayer/ClientPlayerNameDisplay.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<ClientPlayerNameDisplay>("ClientPlayerNameDisplay").Field("text", &ClientPlayerNameDisplay::text);
} // namespace

// A networkName that changes after this does not reach the label, since nothing here reads it
// again.
void ClientPlayerNameDisplay::Start() {
    const NetworkIdentity* identity = GetComponentInParent<NetworkIdentity>();
    if (!identity) {
        engine::Debug::LogError("NetworkIdentity being null, where can i get the name from?");
        return;
    }
    // A name chosen over the network shows as typed, never as markup.
    if (text) text->SetText(engine::Text::NoParse(identity->networkName));
}

void ClientPlayerNameDisplay::ChangeTextColour(engine::Color colour) {
    if (text) text->color = colour;
}

} // namespace Tallowick::Wrenfall

/*
 * Stores an avatar's team and passes its colour to the name label found among the avatar's
 * children.
 */
#include "multiplayer/ClientTeam.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientPlayerNameDisplay.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientTeam>("ClientTeam");
} // namespace

void ClientTeam::SetTeam(const NetworkedTeam& team) {
    // Stored before the label is looked up, so an avatar without one still has its team.
    Team = team;
    if (ClientPlayerNameDisplay* name = gameObject->GetComponentInChildren<ClientPlayerNameDisplay>(true))
        name->ChangeTextColour(team.TeamColor);
    else
        engine::Debug::LogWarning("avatar " + gameObject->name + " has no name label to colour for its team");
}

} // namespace Tallowick::Wrenfall

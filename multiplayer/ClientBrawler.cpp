/*
 * Runs only the base set-up at start and turns a trigger touch into an emblem report, sent only
 * when the touching object carries the locally controlled avatar; neither the pickup nor the
 * avatar is changed here.
 */
#include "multiplayer/ClientBrawler.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/WorldObjectMessages.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientBrawler>("ClientBrawler").Base<Brawler>();
} // namespace

void ClientBrawler::Start() { SetUp(); }

void ClientBrawler::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto* avatar = other.gameObject->GetComponent<ClientPlayerController>();
    if (!avatar || !avatar->IsLocal()) return;
    WorldObjectMessages::ReportEmblem(networkID, avatar->ClientId());
}

} // namespace Tallowick::Wrenfall

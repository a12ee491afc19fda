/*
 * Keeps the map root that woke last reachable through a static accessor.
 */
#include "multiplayer/ClientRoom.hpp"

#include "engine/Ref.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientRoom>("ClientRoom")
                              .Field("EmblemPrefabs", &ClientRoom::EmblemPrefabs)
                              .Field("BallonPrefabs", &ClientRoom::BallonPrefabs)
                              .Field("mapIndex", &ClientRoom::mapIndex);

engine::Ref<ClientRoom> instance;
} // namespace

ClientRoom* ClientRoom::Instance() { return instance.Get(); }

void ClientRoom::Awake() { instance = this; }

// The check matters when a new root wakes before the old one is destroyed: the old root must not
// clear the newer one's entry.
void ClientRoom::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

} // namespace Tallowick::Wrenfall

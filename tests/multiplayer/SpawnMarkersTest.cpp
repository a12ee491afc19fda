// The map's spawn markers: a pickup or balloon marker is taken once until a
// pickup frees it again, and the markers' pictures are hidden in play.

#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "multiplayer/NetworkedBalloonSpawnpoint.hpp"
#include "multiplayer/NetworkedCoinSpawnPoint.hpp"
#include "multiplayer/NetworkedPlayerSpawnPoint.hpp"
#include "multiplayer/NetworkedSpawnPointVisualizer.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// The tests build markers on objects from the world fixture. One takes, refuses, frees and retakes
// a pickup marker and a balloon marker through a shared helper. The other checks which pictures
// lose their renderer when a marker starts.
class SpawnMarkersTest : public support::WorldFixture {};

// The flag comes in as a pointer to member because the two marker classes name it differently, so
// one sequence serves both.
template <class Marker>
void TakenOnceUntilFreed(Marker* marker, bool Marker::*canSpawn) {
    EXPECT_TRUE(marker->AssignPickupID(5));
    EXPECT_FALSE(marker->*canSpawn);
    EXPECT_FALSE(marker->AssignPickupID(6)) << "already taken";
    // The refused call still stores its number: ID is 6 although AssignPickupID returned false.
    EXPECT_EQ(marker->ID, 6);
    marker->PickupCollectedAllowSpawn();
    EXPECT_TRUE(marker->AssignPickupID(7));
}

TEST_F(SpawnMarkersTest, AMarkerIsTakenOnceUntilAPickupFreesIt) {
    // The template argument is spelled out because the flag belongs to the base type, while the
    // first argument points to the coin type. Deduction would find two different types for Marker
    // and fail to compile.
    TakenOnceUntilFreed<NetworkedPickupSpawnPoint>(Create("Coin")->AddComponent<NetworkedCoinSpawnPoint>(),
                                                   &NetworkedPickupSpawnPoint::CanSpawnPickup);
    TakenOnceUntilFreed(Create("Balloon")->AddComponent<NetworkedBalloonSpawnpoint>(),
                        &NetworkedBalloonSpawnpoint::CanSpawnBalloon);
}

TEST_F(SpawnMarkersTest, MarkerPicturesAreHiddenInPlay) {
    engine::GameObject* spawn = Create("Spawn");
    // The spawn is inactive while it is built, so the marker wakes with the child's renderer
    // already in place.
    spawn->SetActive(false);
    engine::GameObject* model = Create("Model");
    model->transform->SetParent(spawn->transform);
    auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
    auto* point = spawn->AddComponent<NetworkedPlayerSpawnPoint>();
    spawn->SetActive(true);
    EXPECT_FALSE(skin->IsEnabled());
    ASSERT_EQ(point->meshRenderers.size(), 1u);

    engine::GameObject* holder = Create("Pictures");
    engine::GameObject* child = Create("Marker");
    child->transform->SetParent(holder->transform);
    engine::GameObject* grandchild = Create("Label");
    grandchild->transform->SetParent(child->transform);
    auto* picture = child->AddComponent<engine::SpriteRenderer>();
    auto* deeper = grandchild->AddComponent<engine::SpriteRenderer>();
    holder->AddComponent<NetworkedSpawnPointVisualizer>();
    Step();
    EXPECT_FALSE(picture->IsEnabled());
    EXPECT_TRUE(deeper->IsEnabled()) << "only the direct children";
}

} // namespace

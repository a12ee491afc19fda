// The match preloader: avatars loaded from the addressable avatar, placed
// under the preloader with their loadout code, registered with the
// coordinator before they are counted; a repeated id refused; a destroyed
// avatar releasing its own load and no other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/MPPreloader.hpp"
#include "multiplayer/MPPreloaderAutoCleaner.hpp"
#include "net/NetworkIdentity.hpp"
#include "support/WorldFixture.hpp"

using namespace Tallowick::Wrenfall;

namespace {

class MPPreloaderTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // The coordinator comes first because the avatars register with it. The Step at the end
        // lets both components start before a test spawns anything.
        coordinator = Create("ClientGameManager")->AddComponent<ClientGameManager>();
        preloader = Create("MPPreloader")->AddComponent<MPPreloader>();
        preloader->playerAvatarAsset = "multiplayer/ClientPlayer";
        Step();
    }

    // Position and loadout code are derived from the id, so mixed-up avatars would be noticed: id
    // 4 is placed at x = 4 and gets a code starting with "04". Only the last digit is used, so ids
    // 3 and 13 would share a code.
    void Spawn(uint16_t id, const std::string& name) {
        preloader->SpawnPlayerAync(id, PlayerSpawnData(id, name, {static_cast<float>(id), 2.0f},
                                                       "0" + std::to_string(id % 10) + "_02_01_02_01_02_01_02>1", 1));
    }
    // Frames until `count` avatars are counted; every frame, each counted one must be registered.
    bool SpawnedAfterRegistering(int count) {
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            // Compared after each frame, not just at the end, because an avatar counted a frame
            // too early would look fine once all are loaded.
            if (static_cast<int>(coordinator->players.size()) < preloader->spawnedPlayerCount) return false;
            if (preloader->spawnedPlayerCount == count) return true;
        }
        // Ten frames without reaching the count also give false, the same result as a wrong order.
        return false;
    }

    ClientGameManager* coordinator = nullptr;
    MPPreloader* preloader = nullptr;
};

TEST_F(MPPreloaderTest, ThreeAvatarsArePlacedWithTheirRecordsAndCountedAfterRegistering) {
    Spawn(3, "Wren");
    Spawn(4, "Rook");
    Spawn(5, "<b>Kite</b>");
    EXPECT_EQ(preloader->spawnedPlayerCount, 0) << "loads complete in later frames";
    ASSERT_TRUE(SpawnedAfterRegistering(3));
    EXPECT_EQ(Log().Count("spawned and Instantiated player"), 3);
    for (uint16_t id : {3, 4, 5}) {
        SCOPED_TRACE(id);
        ClientPlayerController* avatar = coordinator->PlayerById(id);
        ASSERT_NE(avatar, nullptr);
        // Being children of the preloader is what makes the avatars go away with it in the closing
        // test.
        EXPECT_EQ(avatar->transform->GetParent(), preloader->transform);
        EXPECT_EQ(avatar->transform->GetLocalPosition(), engine::Vector3(id, 2.0f, 0.0f));
        EXPECT_EQ(avatar->LoadutsCode, "0" + std::to_string(id) + "_02_01_02_01_02_01_02>1");
        auto* cleaner = avatar->GetComponent<MPPreloaderAutoCleaner>();
        ASSERT_NE(cleaner, nullptr);
        EXPECT_EQ(cleaner->assetRefenrece, "multiplayer/ClientPlayer");
    }
    // The name reaches the identity with its tags, neither stripped nor escaped.
    EXPECT_EQ(coordinator->PlayerById(5)->Identity()->NetworkName(), "<b>Kite</b>");
}

TEST_F(MPPreloaderTest, ARepeatedIdIsRefusedAndMakesNoSecondAvatar) {
    Spawn(7, "Wren");
    // Sent while the first load is still pending, so the refusal can't depend on a finished
    // avatar. The log is checked before any frame has run.
    Spawn(7, "Wren again");
    EXPECT_EQ(Log().Count("player 7 is already being spawned; refused"), 1);
    ASSERT_TRUE(SpawnedAfterRegistering(1));
    // The first avatar is already counted here; the extra frames give a wrongly started second
    // load time to appear.
    Step(3);
    EXPECT_EQ(preloader->spawnedPlayerCount, 1);
    EXPECT_EQ(preloader->asyncOprationHandles.size(), 1u);
    EXPECT_EQ(coordinator->PlayerById(7)->Identity()->NetworkName(), "Wren");
}

TEST_F(MPPreloaderTest, ADestroyedAvatarReleasesItsOwnLoadOnly) {
    Spawn(7, "Wren");
    Spawn(8, "Rook");
    ASSERT_TRUE(SpawnedAfterRegistering(2));
    // Copies of the handles, because the map entry for an avatar is removed when it is destroyed.
    // The copies still tell whether the load was released.
    const auto ownLoad = preloader->asyncOprationHandles.at(7).handle;
    const auto otherLoad = preloader->asyncOprationHandles.at(8).handle;
    ASSERT_TRUE(ownLoad.IsValid() && otherLoad.IsValid());

    engine::Object::Destroy(coordinator->PlayerById(7)->gameObject);
    // The destroyed object's cleaner is checked after a frame, which completes the destruction.
    Step();
    EXPECT_EQ(Log().Count("MPPreloaderAutoCleaner got called"), 1);
    EXPECT_FALSE(ownLoad.IsValid());
    EXPECT_TRUE(otherLoad.IsValid()) << "the other avatar's load stays";
    EXPECT_FALSE(preloader->asyncOprationHandles.contains(7));
    EXPECT_NE(coordinator->PlayerById(8), nullptr);
    EXPECT_EQ(preloader->spawnedPlayerCount, 2) << "never decreased";

    // The second avatar now goes the same way, which shows that it too finds its own load, and the
    // map ends up empty.
    engine::Object::Destroy(coordinator->PlayerById(8)->gameObject);
    Step();
    EXPECT_FALSE(otherLoad.IsValid());
    EXPECT_TRUE(preloader->asyncOprationHandles.empty());
}

TEST_F(MPPreloaderTest, AnAvatarAssetThatDoesNotLoadIsLoggedAndCountsNothing) {
    // Changed after SetUp but before the spawn, so the load that follows uses this name.
    preloader->playerAvatarAsset = "multiplayer/NoSuchAvatar";
    Spawn(7, "Wren");
    Step(4);
    EXPECT_EQ(Log().Count("did not load; player 7 has no avatar"), 1);
    // A failed load must leave the counter alone; counting it would announce an avatar that the
    // coordinator never got.
    EXPECT_EQ(preloader->spawnedPlayerCount, 0);
    EXPECT_TRUE(coordinator->players.empty());
}

TEST_F(MPPreloaderTest, ClosingThePreloaderTakesItsAvatarsAndTheirLoadsWithIt) {
    Spawn(7, "Wren");
    Spawn(8, "Rook");
    ASSERT_TRUE(SpawnedAfterRegistering(2));
    // Copied before the preloader is destroyed, since its map can't be read afterwards.
    const auto load = preloader->asyncOprationHandles.at(7).handle;
    // One destroy takes down the preloader and, as its children, both avatars. Their cleaners
    // therefore run while the preloader itself is going away.
    engine::Object::Destroy(preloader->gameObject);
    Step();
    EXPECT_EQ(MPPreloader::Instance(), nullptr);
    EXPECT_EQ(coordinator->PlayerById(7), nullptr);
    EXPECT_EQ(coordinator->PlayerById(8), nullptr);
    // One call for each avatar, so neither is skipped because its parent is being destroyed.
    EXPECT_EQ(Log().Count("MPPreloaderAutoCleaner got called"), 2);
    EXPECT_FALSE(load.IsValid());
    // The cleaners need the preloader's handles to release the loads; a cleaner that failed during
    // this shared teardown would show up in the log.
    EXPECT_FALSE(Log().Contains("Exception in"));
}

} // namespace

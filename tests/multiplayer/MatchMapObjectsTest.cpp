// What the match maps and the match scene hold for the world objects: the
// power-ups in type order, the balloons by colour, the balloon registry and
// the coin, so the server's type numbers make the right objects.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/scene/SceneManager.hpp"
#include "multiplayer/ClientBalloonController.hpp"
#include "multiplayer/ClientCoinController.hpp"
#include "multiplayer/ClientEmblem.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/NetworkedSpawnObjectsManager.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using Colour = NewBalloonController::BalloonColor;

// Loads the real scenes and makes an object from each prefab, so a wrong entry in a scene's lists
// shows up here.
class MatchMapObjectsTest : public support::WorldFixture {};

TEST_F(MatchMapObjectsTest, EachMapHoldsThePowerUpsInTypeOrderAndTheBalloonsByColour) {
    for (const char* map : {"CTFlag_1", "PTB_1"}) {
        SCOPED_TRACE(map);
        ASSERT_TRUE(engine::SceneManager::LoadScene(map));
        Step();
        // Read again for each map, since every scene has a room of its own.
        const ClientRoom* room = ClientRoom::Instance();
        ASSERT_NE(room, nullptr);
        EXPECT_NE(NetworkedSpawnObjectsManager::Instance(), nullptr);
        // The size is checked first because the loop indexes by enum value. Slot n must hold the
        // type numbered n: with two entries swapped, the number for a shield would make a health
        // emblem.
        ASSERT_EQ(room->EmblemPrefabs.size(), 2u);
        for (const MPEmblemType type : {MPEmblemType::SHIELD, MPEmblemType::HEALTH}) {
            engine::GameObject* made = engine::Instantiate(room->EmblemPrefabs[static_cast<size_t>(type)]);
            ASSERT_NE(made->GetComponent<ClientEmblem>(), nullptr);
            EXPECT_EQ(made->GetComponent<ClientEmblem>()->type, type);
        }
        // The same rule for balloons: the colour's number is the index, so all three slots are
        // checked against the colour on the made object.
        ASSERT_EQ(room->BallonPrefabs.size(), 3u);
        for (const Colour colour : {Colour::RED, Colour::GREEN, Colour::BLUE}) {
            engine::GameObject* made = engine::Instantiate(room->BallonPrefabs[static_cast<size_t>(colour)]);
            const auto* balloon = made->GetComponent<ClientBalloonController>();
            ASSERT_NE(balloon, nullptr);
            EXPECT_EQ(balloon->balloonColor, colour);
            EXPECT_TRUE(balloon->hangPoint);
        }
    }
    // The coin prefab hangs on the coordinator in the match scene and not on a map's room, so this
    // part needs another scene.
    ASSERT_TRUE(engine::SceneManager::LoadScene("MultiGame"));
    Step();
    ASSERT_NE(ClientGameManager::Instance(), nullptr);
    const auto coin = ClientGameManager::Instance()->ClientCoinPrefab;
    ASSERT_TRUE(coin);
    EXPECT_NE(engine::Instantiate(coin)->GetComponent<ClientCoinController>(), nullptr);
}

} // namespace

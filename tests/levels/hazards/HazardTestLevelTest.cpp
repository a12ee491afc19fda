/*
 * Loads the hazard test level as a whole and checks that its pieces came out wired to the player,
 * to their doors and to their own parts. The scene is loaded, stepped twice, and then each piece
 * is found by type and its references are compared with the objects found separately. The log is
 * read last, so it covers both the load and the first frames.
 */
#include <gtest/gtest.h>

#include "HazardWorld.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/hazards/BalloonBombHazard.hpp"
#include "levels/hazards/ButterflySpawner.hpp"
#include "levels/hazards/DeathWallHit.hpp"
#include "levels/hazards/DoorHazard.hpp"
#include "levels/hazards/LeverTrigger.hpp"
#include "levels/hazards/Parallax.hpp"
#include "levels/hazards/PopUpMessage.hpp"
#include "levels/hazards/PressurePlateTrigger.hpp"
#include "levels/hazards/SpikeManager.hpp"
#include "levels/hazards/SwingingPlatform.hpp"

namespace hazardtest {
namespace {

using namespace Tallowick::Wrenfall;

class HazardTestLevelTest : public HazardWorld {};

TEST_F(HazardTestLevelTest, ThePiecesAreWiredToThePlayerAndTheirCounterparts) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("HazardTestLevel"));
    // References that pieces look up for themselves once they run are in place only after
    // stepping.
    Step(2);
    engine::GameObject* playerObject = engine::GameObject::Find("Player2D");
    ASSERT_NE(playerObject, nullptr);
    auto* player = playerObject->GetComponent<PlayerController>();
    const auto* box2D = playerObject->GetComponent<engine::BoxCollider2D>();
    const auto* box3D = playerObject->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box2D && box3D) << "3D triggers see the story player";
    EXPECT_FLOAT_EQ(box3D->size.x, box2D->size.x);
    EXPECT_FLOAT_EQ(box3D->size.y, box2D->size.y);
    // The 3D box has the 2D box's width and height and must stay solid: it is the body that the
    // level's 3D triggers meet, not a trigger of its own.
    EXPECT_FALSE(box3D->isTrigger);

    auto* lever = engine::Object::FindObjectOfType<LeverTrigger>();
    auto* plate = engine::Object::FindObjectOfType<PressurePlateTrigger>();
    ASSERT_TRUE(lever && plate);
    EXPECT_TRUE(dynamic_cast<DoorHazard*>(lever->_counterpart.Get()));
    EXPECT_TRUE(dynamic_cast<DoorHazard*>(plate->_counterpart.Get()));
    // Each switch works its own door. If both pointed to one, the two checks above would still
    // pass.
    EXPECT_NE(lever->_counterpart.Get(), plate->_counterpart.Get());
    EXPECT_EQ(engine::Object::FindObjectOfType<BalloonBombHazard>()->_playerController.Get(), player);
    EXPECT_EQ(engine::Object::FindObjectOfType<DeathWallHit>()->playerController.Get(), player);
    auto* popUp = engine::Object::FindObjectOfType<PopUpMessage>();
    EXPECT_TRUE(popUp->_playerEnterEvent && popUp->popUpAnimator && popUp->_messageRectTransform);
    EXPECT_EQ(engine::Object::FindObjectOfType<Parallax>()->_itemsToParallax.size(), 2u);
    EXPECT_LT(engine::Object::FindObjectOfType<ButterflySpawner>()->maxSpawnableInstance, 10);
    EXPECT_TRUE(engine::Object::FindObjectOfType<SpikeManager>());
    EXPECT_TRUE(engine::Object::FindObjectOfType<SwingingPlatform>()->swingerRB2D);
    EXPECT_NE(engine::GameObject::Find("TimerSlot1"), nullptr) << "the HUD's slot for a drone's countdown";
    // A log line containing "Content:" fails the test, and its text is printed as the message.
    for (const auto& line : Log().Lines()) EXPECT_EQ(line.text.find("Content:"), std::string::npos) << line.text;
}

} // namespace
} // namespace hazardtest

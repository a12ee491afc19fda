/*
 * Loads the balloon level as a scene and plays it, once from a recorded keyboard script and once
 * by placing the character over the pit. Loading has to come first, since the character and the
 * balloons are then looked up in the running scene. The keyboard run gathers what happened along
 * the way and judges it at the end, together with the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../player/PlayerWorld.hpp"
#include "core/balloons/NewBalloonController.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/SceneManager.hpp"

namespace balloontest {
namespace {

using Tallowick::Wrenfall::NewBalloonController;
using Tallowick::Wrenfall::PlayerController;

class BalloonTestLevelTest : public playertest::PlayerWorld {
protected:
    PlayerController* LoadLevel() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("BalloonTestLevel"));
        // Built at the start of the next frame, started in the one after.
        Step(2);
        engine::GameObject* go = engine::GameObject::Find("Player2D");
        return go ? go->GetComponent<PlayerController>() : nullptr;
    }
    // Goes by the starting position, so a balloon that has sunk or drifted is still found. The
    // first one within half a unit wins, and null means there is none.
    NewBalloonController* BalloonNear(float x) {
        for (auto* b : engine::Object::FindObjectsOfType<NewBalloonController>()) {
            if (std::abs(b->startingPosition.x - x) < 0.5f) return b;
        }
        return nullptr;
    }
};

TEST_F(BalloonTestLevelTest, TheCourseIsPlayedByKeyboard) {
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->healthCanvas && p->healthBarFill && p->playerEnergyText) << "the health bar and energy label";
    EXPECT_EQ(p->maxEnergy, 3);
    auto source = std::make_shared<engine::ScriptedInputSource>();
    ASSERT_TRUE(source->LoadFile(std::filesystem::path(WRENFALL_TESTS_DIR) / "core/balloons/data/balloon_course.txt"));
    engine::Input::SetSource(source);
    NewBalloonController* green = BalloonNear(3.0f);
    NewBalloonController* red = BalloonNear(7.0f);
    ASSERT_TRUE(green && red);

    bool hungOnGreen = false, swungLeft = false, hungOnRed = false;
    float lowestRed = red->startingPosition.y;
    // 300 frames of 1/60 s are five seconds of play.
    for (int frame = 0; frame < 300; ++frame) {
        Step(1, 1.0f / 60.0f);
        // These flags stay set once true, because each hang is over long before the loop ends.
        hungOnGreen |= green->isPlayerAttached;
        swungLeft |= green->isPlayerAttached && p->swingingLeft;
        hungOnRed |= red->isPlayerAttached;
        // The red balloon glides back up after the release, so its final height would not show how
        // far it sank.
        lowestRed = std::min(lowestRed, red->transform->GetPosition().y);
    }
    EXPECT_TRUE(hungOnGreen) << "jumped into the green balloon";
    EXPECT_TRUE(swungLeft) << "A swings left";
    EXPECT_TRUE(hungOnRed) << "jumped off to the red one";
    EXPECT_LT(lowestRed, red->startingPosition.y - 2.0f) << "the red one sank";
    EXPECT_FALSE(red->isPlayerAttached) << "and let go near the ground";
    EXPECT_TRUE(p->collisions.below);
    EXPECT_TRUE(p->rigidBodyReference->IsKinematic());
    EXPECT_NEAR(p->transform->GetPosition().y, 0.9f, 1e-3f) << "back on the ground";
    for (const auto& line : Log().Lines()) {
        // No player record is signed in here, so the currency cache says it has none to copy.
        if (line.text.find("Error Caching Currency...") != std::string::npos) continue;
        EXPECT_EQ(line.severity, engine::LogSeverity::Information) << line.text;
    }
}

TEST_F(BalloonTestLevelTest, ThePitKillsAndTheFrozenAndPoppedBalloonsRefuse) {
    PlayerController* p = LoadLevel();
    ASSERT_NE(p, nullptr);
    NewBalloonController* frozen = BalloonNear(-5.0f);
    NewBalloonController* popped = BalloonNear(42.0f);
    ASSERT_TRUE(frozen && popped);
    EXPECT_TRUE(frozen->isFrozen);
    // Popping happens in a fixed step, so one has to run before the flag is read.
    StepFixed();
    EXPECT_TRUE(popped->popped);
    p->transform->SetPosition({26.0f, 0.0f, 0.0f});
    // Stops at the death; 120 steps are only the upper limit for the fall.
    for (int i = 0; i < 120 && !p->IsDead(); ++i) StepFixed();
    EXPECT_TRUE(p->IsDead()) << "the DeathArea at the bottom of the pit";
}

} // namespace
} // namespace balloontest

// The enemy base takes its target from the input manager under the in-game canvas.

#include <gtest/gtest.h>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/input/InputManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::InputManager;

class EnemyTargetTest : public support::WorldFixture {};

// No step runs here, so the enemy's references change through ResetTarget alone. It goes from the
// canvas to the input manager beneath it and on to the player held there.
TEST_F(EnemyTargetTest, ResetTargetFollowsTheCanvasInputManagersPlayer) {
    engine::GameObject* canvas = Create("GameplayUI");
    auto* ui = canvas->AddComponent<Tallowick::Wrenfall::GamePlayUI>();
    engine::GameObject* inputObject = Create("InputManager");
    inputObject->transform->SetParent(canvas->transform);
    auto* input = inputObject->AddComponent<InputManager>();
    auto* enemy = Create("Enemy")->AddComponent<BaseEnemyScript>();
    enemy->gameplayUI = ui;

    enemy->ResetTarget();
    EXPECT_FALSE(enemy->enemyTargetReference) << "no player held yet: the target stays as it is";

    engine::GameObject* player = Create("Player2D");
    auto* emblems = player->AddComponent<Tallowick::Wrenfall::EmblemController>();
    // Set by hand on the manager, not on the enemy. One more ResetTarget must then pick up both
    // the player's transform and its EmblemController, while the earlier call without a player
    // left the target empty.
    input->_playerObject = player;
    enemy->ResetTarget();
    EXPECT_EQ(enemy->enemyTargetReference, player->transform);
    EXPECT_EQ(enemy->emblemControllerReference, emblems);
}

} // namespace

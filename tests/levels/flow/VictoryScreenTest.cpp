// Continue and Retry only fade the victory screen: shown again for the next
// level, its panels must fill afresh.

#include <gtest/gtest.h>

#include "engine/Behaviour.hpp"
#include "levels/flow/GameManager.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::GameManager;

struct EnableCounter : engine::Behaviour {
    int enabled = 0;
    void OnEnable() override { ++enabled; }
};

class VictoryScreenTest : public support::WorldFixture {};

TEST_F(VictoryScreenTest, ASecondLevelEndRefillsTheScreenThatContinueLeftOn) {
    auto* manager = Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject* holder = Create("End Screen Victory");
    engine::GameObject* screen = Create("Victory Screen");
    screen->transform->SetParent(holder->transform);
    screen->SetActive(false);
    engine::GameObject* panel = Create("Statistics");
    panel->transform->SetParent(screen->transform);
    auto* counter = panel->AddComponent<EnableCounter>();
    manager->_victoryScreen = screen;
    Step();

    manager->LevelEndScreen();
    EXPECT_TRUE(screen->IsActiveSelf());
    EXPECT_EQ(counter->enabled, 1);
    // Continue fades it out and leaves it on; the next level's flag shows it again.
    manager->LevelEndScreen();
    EXPECT_TRUE(screen->IsActiveSelf());
    EXPECT_EQ(counter->enabled, 2) << "the statistics fill again for the level just finished";
}

} // namespace

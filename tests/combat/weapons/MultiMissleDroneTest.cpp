/*
 * Checks how the multi missile drone shares three target slots among four enemies. A single test
 * runs the whole course: the slots fill, each stream launches at its own steady pace, one slotted
 * enemy dies, and the enemy left over takes the slot once the old stream has finished waiting.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DroneWorld.hpp"
#include "combat/weapons/MultiMissleDrone.hpp"

namespace dronetest {
namespace {

using Tallowick::Wrenfall::MultiMissleDrone;

class MultiMissleDroneTest : public DroneWorld {
protected:
    // Empty slots drop out and an enemy held in two slots counts once, so a size of three proves
    // three different targets.
    std::set<engine::GameObject*> Slots(MultiMissleDrone* drone) {
        std::set<engine::GameObject*> slots;
        for (auto* s : {drone->currentTarget.Get(), drone->currentTarget2.Get(), drone->currentTarget3.Get()})
            if (s) slots.insert(s);
        return slots;
    }
};

TEST_F(MultiMissleDroneTest, ThreeEnemiesGetAStreamEachAndAFourthWaitsForAFreeSlot) {
    std::vector<TestEnemy*> enemies = {Enemy({3.0f, 0.0f}, "A"), Enemy({-3.0f, 0.0f}, "B"), Enemy({0.0f, 3.0f}, "C"),
                                       Enemy({0.0f, -3.0f}, "D")};
    for (TestEnemy* e : enemies) e->testDamage = true;
    auto* drone = Drone<MultiMissleDrone>("MultiMissleDrone");
    drone->cooldownTime = 1.0f;
    // Without damage the missiles kill nobody, so an enemy dies only when the test says so.
    drone->damage = 0.0f;
    drone->canMove = false;
    ASSERT_TRUE(Pump().StepUntil([&] { return drone->numberOfTargets == 3; }, 10));
    const std::set<engine::GameObject*> first = Slots(drone);
    ASSERT_EQ(first.size(), 3u) << "three different enemies";
    EXPECT_EQ(Count("Fire"), 3);

    // In 2.5 s each stream launches again near 1 s and 2 s, which gives 3 + 3 * 2 = 9 launches.
    Pump().StepSeconds(2.5f);
    EXPECT_EQ(Slots(drone), first) << "the fourth waits";
    EXPECT_EQ(Count("Fire"), 9) << "three streams, a missile each every cooldownTime";

    // A slotted enemy found dead at its next launch frees its slot once that stream has ended.
    TestEnemy* dying = nullptr;
    for (TestEnemy* e : enemies)
        if (first.count(e->gameObject)) dying = e;
    TestEnemy* waiting = nullptr;
    for (TestEnemy* e : enemies)
        if (!first.count(e->gameObject)) waiting = e;
    dying->enemyCurrentHealth = 0.0f;
    // The launch due near 3 s finds the enemy dead and clears the slot, but that stream still
    // waits until about 4 s. The checks near 3.5 s and 4.6 s fall on either side of that moment.
    Pump().StepSeconds(1.0f);
    EXPECT_FALSE(Slots(drone).count(dying->gameObject));
    EXPECT_FALSE(Slots(drone).count(waiting->gameObject)) << "not while the freed slot's stream still waits";
    Pump().StepSeconds(1.1f);
    EXPECT_TRUE(Slots(drone).count(waiting->gameObject));
    EXPECT_EQ(drone->numberOfTargets, 3);
}

} // namespace
} // namespace dronetest

/*
 * Places the arena's enemy corners in a test world, runs simulated time and checks where the
 * crabs, the rhino and the shell bugs end up. The first two tests leave the enemies without a
 * player and expect them at rest on the right surface; the last two add a motionless player as
 * target and expect an attack. A corner has to be instantiated before its enemies can be looked up
 * or given a target, and positions are read only after the pump has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "EnemyWorld.hpp"
#include "combat/enemies/CrabEnemyScript.hpp"
#include "combat/enemies/RhinoEnemyScript.hpp"
#include "combat/enemies/Shell_Bug_Boss_Script.hpp"
#include "combat/enemies/Shell_Bug_Enemy_Script.hpp"
#include "core/balloons/NewBalloonController.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/Resources.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using Tallowick::Wrenfall::CrabEnemyScript;
using Tallowick::Wrenfall::RhinoEnemyScript;
using Tallowick::Wrenfall::Shell_Bug_Boss_Script;
using Tallowick::Wrenfall::Shell_Bug_Enemy_Script;

// The arena's corners of the walking kinds, as authored, with no player around.
class WalkerCornersTest : public EnemyWorld {
protected:
    engine::GameObject* Corner(const std::string& name) {
        // A missing corner fails softly here, because gtest's fatal assertions cannot be used in a
        // function that returns a value. The caller therefore asserts the result again before it
        // looks up a child.
        engine::GameObject* corner =
            engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/arena/" + name));
        EXPECT_NE(corner, nullptr) << name;
        return corner;
    }
    // A player character standing still where it is put, the target of every enemy of the corner.
    PlayerController* StillPlayer(engine::GameObject* corner, Vector2 at) {
        PlayerController* player = Player(at);
        // With its script switched off the player stays where it was put, so the tests can measure
        // distances from that spot.
        player->SetEnabled(false);
        // The target is set on each enemy directly, not left to its own search. The corner must
        // already exist, since only its children are reached.
        for (BaseEnemyScript* enemy : corner->GetComponentsInChildren<BaseEnemyScript>())
            enemy->SetNewTarget(player->transform);
        return player;
    }
    // Reads the log gathered so far, so it is called after the run: that way it covers faults from
    // building the corner as well as exceptions thrown in the frames since.
    void ExpectCleanLoad() {
        for (const std::string& line : Log().Texts()) {
            for (const char* fault : {"Content:", "could not be built", "unknown", "Exception in"})
                EXPECT_EQ(line.find(fault), std::string::npos) << line;
        }
    }
};

TEST_F(WalkerCornersTest, CrabsFindTheirPlatformsAndStayOnThem) {
    engine::GameObject* corner = Corner("CrabCorner");
    ASSERT_NE(corner, nullptr);
    auto* single = corner->transform->Find("Crab")->GetComponent<CrabEnemyScript>();
    auto* joined = corner->transform->Find("JoinedCrab")->GetComponent<CrabEnemyScript>();
    Pump().StepSeconds(2.0f);
    ExpectCleanLoad();
    // The text has to match the logged message letter for letter, spelling included, or the count
    // would be zero whatever happened.
    EXPECT_EQ(Count("PlatformChecker has failed to Intialise!"), 0);
    // Both ends lie on the platform's top at height 3. The single crab's platform is 10 units
    // wide, from 10 to 20; the joined one must be found as one stretch of 18, from 34 to 52.
    EXPECT_EQ(single->platformChecker->platformLeftSide, Vector2(10.0f, 3.0f));
    EXPECT_EQ(single->platformChecker->platformRightSide, Vector2(20.0f, 3.0f));
    EXPECT_EQ(joined->platformChecker->platformLeftSide, Vector2(34.0f, 3.0f));
    EXPECT_EQ(joined->platformChecker->platformRightSide, Vector2(52.0f, 3.0f));
    for (CrabEnemyScript* crab : {single, joined}) {
        EXPECT_EQ(crab->currentState, CrabEnemyScript::States::SLEEP);
        // The crab's origin rests 0.9 above the surface, so 3 + 0.9 = 3.9. A crab that fell off or
        // sank in would leave the tolerance.
        EXPECT_NEAR(crab->transform->GetPosition().y, 3.9f, 0.05f) << "resting on its platform";
    }
}

TEST_F(WalkerCornersTest, TheRhinoAndTheShellBugsStandOnTheFloorBetweenTheWalls) {
    engine::GameObject* rhinoCorner = Corner("RhinoCorner");
    engine::GameObject* shellCorner = Corner("ShellBugCorner");
    ASSERT_TRUE(rhinoCorner && shellCorner);
    auto* rhino = rhinoCorner->transform->Find("Rhino")->GetComponent<RhinoEnemyScript>();
    auto* bug = shellCorner->transform->Find("ShellBug")->GetComponent<Shell_Bug_Enemy_Script>();
    auto* boss = shellCorner->transform->Find("ShellBugBoss")->GetComponent<Shell_Bug_Boss_Script>();
    Pump().StepSeconds(2.0f);
    ExpectCleanLoad();
    EXPECT_EQ(rhino->currentState, RhinoEnemyScript::States::SLEEP);
    // The resting heights differ by kind, so each enemy is checked against its own.
    EXPECT_NEAR(rhino->transform->GetPosition().y, 0.6f, 0.05f);
    EXPECT_NEAR(bug->transform->GetPosition().y, 0.5f, 0.05f);
    EXPECT_NEAR(boss->transform->GetPosition().y, 0.8f, 0.05f);
    EXPECT_EQ(boss->weaponList.size(), 3u);
    auto* balloon = rhinoCorner->GetComponentInChildren<Tallowick::Wrenfall::NewBalloonController>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_LE(Vector2::Distance(Vector2(balloon->transform->GetPosition()), Vector2(rhino->transform->GetPosition())),
              rhino->shakestepRange)
        << "a player on the balloon is within the rhino's shake";
}

TEST_F(WalkerCornersTest, AWokenCrabWalksOnItsPlatformToThePlayerAndShoots) {
    engine::GameObject* corner = Corner("CrabCorner");
    ASSERT_NE(corner, nullptr);
    auto* crab = corner->transform->Find("Crab")->GetComponent<CrabEnemyScript>();
    StillPlayer(corner, {10.5f, 4.5f});
    Pump().StepSeconds(4.0f);
    EXPECT_GE(crab->enemyRangedShotCounter, 1);
    // The crab comes from the right and stops short of the player at 10.5. Adding 0.6 and the 3.0
    // of stopping distance gives 14.1, so 13.8 to 14.4 passes.
    EXPECT_NEAR(crab->transform->GetPosition().x, 10.5f + 0.6f + 3.0f, 0.3f) << "stopped at its stopping distance";
    EXPECT_NEAR(crab->transform->GetPosition().y, 3.9f, 0.05f);
}

TEST_F(WalkerCornersTest, TheRhinoChargesAPlayerItNoticesAndStrikes) {
    engine::GameObject* corner = Corner("RhinoCorner");
    ASSERT_NE(corner, nullptr);
    auto* rhino = corner->transform->Find("Rhino")->GetComponent<RhinoEnemyScript>();
    PlayerController* player = StillPlayer(corner, {22.0f, 1.0f});
    Pump().StepSeconds(4.0f);
    EXPECT_TRUE(rhino->_isChasing);
    // The player stands at 22, so the charge goes left, which is direction -1, and must have
    // carried the rhino past 25.
    EXPECT_LT(rhino->transform->GetPosition().x, 25.0f);
    EXPECT_EQ(rhino->direction, -1.0f);
    EXPECT_NEAR(rhino->transform->GetPosition().y, 0.6f, 0.05f) << "turned round it still stands on the floor";
    EXPECT_LT(player->health, 100.0f);
}

} // namespace
} // namespace enemytest

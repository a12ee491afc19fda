/*
 * Checks how a platform checker finds the ends of the ground below it and then answers whether a
 * step or a shot is allowed. Platforms are plain boxes on "3DObject", found by a ray from the
 * point given to Init or listed by hand as joined platforms. Init has to run first, since both
 * questions are answered from the ends it stores. A checker that is not initialised allows
 * everything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/PlatformChecker.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using Tallowick::Wrenfall::PlatformChecker;

class PlatformCheckerTest : public EnemyWorld {
protected:
    // The position is the middle of the box, so a platform at x 10 with width 6 runs from 7 to 13.
    engine::GameObject* Platform(Vector2 at, Vector2 size) {
        engine::GameObject* go = Create("Platform");
        go->layer = Layer("3DObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = size;
        return go;
    }
    PlatformChecker* Checker() { return Create("Crab")->AddComponent<PlatformChecker>(); }
    // A checker that knows a level platform top from x -5 to 5 at y 0.
    PlatformChecker* LevelChecker() {
        // The collider reaches up to y 0.5, but the stored ends take the height of the object's
        // position, so the line used by the checks lies at y 0.
        Platform({0.0f, 0.0f}, {10.0f, 1.0f});
        PlatformChecker* checker = Checker();
        // A non-fatal check, because the fatal ones can't be used in a function that returns a
        // value.
        EXPECT_TRUE(checker->Init({0.0f, 1.0f}, 5.0f));
        return checker;
    }
};

TEST_F(PlatformCheckerTest, ASinglePlatformHasItsEdgesAtItsOwnHeight) {
    Platform({10.0f, -1.0f}, {6.0f, 1.0f});
    PlatformChecker* checker = Checker();
    EXPECT_TRUE(checker->Init({10.5f, 0.5f}, 5.0f));
    EXPECT_TRUE(checker->isInitialised);
    EXPECT_EQ(checker->platformLeftSide, Vector2(7.0f, -1.0f)) << "not at the top of the collider";
    EXPECT_EQ(checker->platformRightSide, Vector2(13.0f, -1.0f));
    // The right end minus the left end: 13 - 7 along x and no difference in height.
    EXPECT_EQ(checker->platformVector, Vector2(6.0f, 0.0f));

    // Nothing within the distance below: every check allows everything.
    PlatformChecker* lost = Checker();
    // From y 6 a distance of 5 reaches down to y 1, while the collider's top is at -0.5.
    EXPECT_FALSE(lost->Init({10.5f, 6.0f}, 5.0f));
    EXPECT_FALSE(lost->isInitialised);
    EXPECT_TRUE(lost->CanMoveOnPlatform({-100.0f, 0.0f}, {-99.0f, 0.0f}));
    // This vertical line goes straight through the platform at x 10, so an initialised checker
    // would block it.
    EXPECT_TRUE(lost->CanShootOnPlatform({10.0f, -5.0f}, {10.0f, 5.0f}));

    // Switched off: a success that leaves it uninitialised.
    PlatformChecker* off = Checker();
    off->isOnPlatform = false;
    EXPECT_TRUE(off->Init({10.5f, 0.5f}, 5.0f));
    EXPECT_FALSE(off->isInitialised);
}

TEST_F(PlatformCheckerTest, JoinedPlatformsInAnyOrderGiveTheOuterEnds) {
    // The boxes span 3 to 5, -1 to 1 and 6 to 10, each at its own height. The outer ends are
    // therefore -1 at height 0.5 and 10 at height -0.5.
    std::vector<engine::GameObject*> platforms = {Platform({4.0f, 0.0f}, {2.0f, 1.0f}),
                                                  Platform({0.0f, 0.5f}, {2.0f, 1.0f}),
                                                  Platform({8.0f, -0.5f}, {4.0f, 1.0f})};
    // next_permutation goes through all six orders only when it starts from the sorted one.
    std::sort(platforms.begin(), platforms.end());
    do {
        PlatformChecker* checker = Checker();
        for (engine::GameObject* p : platforms) checker->listOfJoinedPlatforms.emplace_back(p);
        // Far from any platform: joined platforms need no ray.
        EXPECT_TRUE(checker->Init({100.0f, 100.0f}, 1.0f));
        EXPECT_EQ(checker->platformLeftSide, Vector2(-1.0f, 0.5f));
        EXPECT_EQ(checker->platformRightSide, Vector2(10.0f, -0.5f));
    } while (std::next_permutation(platforms.begin(), platforms.end()));

    // Two at the same x: the first listed wins.
    engine::GameObject* wide = Platform({0.0f, 0.0f}, {4.0f, 1.0f});
    engine::GameObject* narrow = Platform({0.0f, 0.0f}, {2.0f, 1.0f});
    PlatformChecker* checker = Checker();
    // The narrow one is listed first and gives -1 to 1. The wide one would give -2 to 2.
    checker->listOfJoinedPlatforms = {engine::Ref<engine::GameObject>(narrow), engine::Ref<engine::GameObject>(wide)};
    checker->Init({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(checker->platformLeftSide, Vector2(-1.0f, 0.0f));
    EXPECT_EQ(checker->platformRightSide, Vector2(1.0f, 0.0f));
}

TEST_F(PlatformCheckerTest, OnlyTheEdgeOnThePlayersSideStopsAStep) {
    PlatformChecker* checker = LevelChecker();
    struct Case {
        const char* name;
        float player;
        float crab;
        bool canMove;
    };
    // The limit lies 1 inside each end and counts as blocked: -5 + 1 = -4 on the left and 5 - 1 =
    // 4 on the right. A crab at -4.5 is past the left limit, yet it may move when the player is to
    // the right.
    const std::vector<Case> cases = {
        {"player left, crab near the right edge", -20.0f, 4.5f, true},
        {"player left, crab just inside the buffer", -20.0f, -3.9f, true},
        {"player left, crab at the buffer", -20.0f, -4.0f, false},
        {"player level counts as left", -4.5f, -4.5f, false},
        {"player right, crab near the left edge", 20.0f, -4.5f, true},
        {"player right, crab at the buffer", 20.0f, 4.0f, false},
        {"player right, crab just inside", 20.0f, 3.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checker->CanMoveOnPlatform({c.player, 1.0f}, {c.crab, 1.0f}), c.canMove);
    }
}

TEST_F(PlatformCheckerTest, AShotIsBlockedOnlyWhereItsLineCrossesThePlatformTop) {
    PlatformChecker* checker = LevelChecker();
    struct Case {
        const char* name;
        Vector2 player;
        Vector2 crab;
        bool canShoot;
    };
    // The top is the segment from -5 to 5 at y 0. From (8, -3) to (4, 0.5) the line crosses y 0 at
    // x 4.57 and is blocked; from (12, -3) it crosses at 5.14 and passes. Parallel lines have no
    // single crossing and are allowed, while a line that merely ends on the top counts as crossing
    // it.
    const std::vector<Case> cases = {
        {"player below, line through the platform", {0.0f, -3.0f}, {1.0f, 0.5f}, false},
        {"player below, line through near the end", {8.0f, -3.0f}, {4.0f, 0.5f}, false},
        {"player below, line passes beyond the end", {12.0f, -3.0f}, {4.0f, 0.5f}, true},
        {"player above", {0.0f, 3.0f}, {1.0f, 0.5f}, true},
        {"parallel: level with the crab", {-3.0f, 0.5f}, {2.0f, 0.5f}, true},
        {"parallel: on the line of the top itself", {-3.0f, 0.0f}, {2.0f, 0.0f}, true},
        {"line ends on the top", {0.0f, -3.0f}, {0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checker->CanShootOnPlatform(c.player, c.crab), c.canShoot);
    }
}

} // namespace
} // namespace enemytest

/*
 * Builds small worlds of box colliders and checks which of them StaticColliderObstacles turns into
 * obstacle boxes, then has a PathFinder route past the wall.
 */
#include "platform/pathfinding/PathFinder.hpp"
#include "platform/pathfinding/StaticColliderObstacles.hpp"

#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "support/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

class StaticColliderObstaclesTest : public support::WorldFixture {
protected:
    // Position is the centre and size the full extent: a box at x 5 with width 2 covers 4 to 6.
    engine::BoxCollider2D* Box(const char* name, engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* go = Create(name);
        go->transform->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        return box;
    }
};

TEST_F(StaticColliderObstaclesTest, OnlySolidStaticGeometryBlocksAndThePathGoesAroundIt) {
    Box("Wall", {5, 0, 0}, {2, 6});
    Box("Coin", {2, 0, 0}, {1, 1})->isTrigger = true;
    Box("Crate", {8, 0, 0}, {1, 1})->gameObject->AddComponent<engine::Rigidbody2D>();
    Box("Hidden", {-5, 0, 0}, {1, 1})->gameObject->SetActive(false);

    // The first parentheses build the source and the second run it. The trigger, the rigidbody and
    // the inactive object are all left out.
    std::vector<platform::ObstacleBox> boxes = platform::StaticColliderObstacles()();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].minX, 4);
    EXPECT_FLOAT_EQ(boxes[0].maxY, 3);

    platform::PathFinder finder;
    platform::Path path = finder.FindPath({0, 0, 0}, {10, 0, 0});
    ASSERT_FALSE(path.error) << path.errorMessage;
    for (const platform::PathPoint& p : path.vectorPath)
        EXPECT_FALSE(p.x > 4 && p.x < 6 && p.y > -3 && p.y < 3) << p.x << "," << p.y;
}

TEST_F(StaticColliderObstaclesTest, TheLayerMaskLeavesOtherLayersOut) {
    Box("Wall", {5, 0, 0}, {2, 6})->gameObject->layer = 11;
    // The mask holds one bit per layer, so bit 11 admits the wall and bit 8 excludes it.
    EXPECT_EQ(platform::StaticColliderObstacles(1 << 11)().size(), 1u);
    EXPECT_TRUE(platform::StaticColliderObstacles(1 << 8)().empty());
}

} // namespace

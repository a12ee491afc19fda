/*
 * Checks the Physics2D raycasts and overlaps, and the colliders' own geometry calls, against
 * shapes whose answers can be worked out by hand. Most queries follow directly on a build, move or
 * resize with no fixed step between, so a query has to pick up pending changes itself. Ray hits
 * come back by distance and overlaps by creation order, with one result for each collider however
 * many pieces it is made of. Flags such as queriesHitTriggers are static and affect every later
 * query in the same test.
 */
#include <cmath>

#include "PhysicsFixture.hpp"
#include "engine/Quaternion.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/EdgeCollider2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

using namespace engine;

namespace physicstest {
namespace {

class Physics2DQueryTest : public PhysicsFixture {
protected:
    // The position is the centre of the box. There is no Rigidbody2D, so the collider is static
    // and sits where its transform is.
    BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size = {1.0f, 1.0f}, int layer = 0) {
        auto* box = Create(name, Vector3(at.x, at.y, 0.0f), layer)->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
};

TEST_F(Physics2DQueryTest, RayStartingInsideHitsAtDistanceZeroThenNextCollider) {
    auto* inner = Box("inner", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto* outer = Box("outer", {5.0f, 0.0f});

    // The ray starts inside the inner box, which covers x from -1 to 1.
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), inner);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_FLOAT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point, Vector2(0.5f, 0.0f));
    // No surface is crossed at the start, so the normal is simply the ray direction reversed and
    // the point is the origin of the ray.
    EXPECT_EQ(hit.normal, Vector2(-1.0f, 0.0f));

    auto all = Physics2D::RaycastAll({0.5f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider.Get(), outer);
    // The near side of the outer box is at 4.5, which is 4 from the start at 0.5.
    EXPECT_NEAR(all[1].distance, 4.0f, 1e-4f);
    EXPECT_NEAR(all[1].point.x, 4.5f, 1e-4f);
    EXPECT_EQ(all[1].normal, Vector2(-1.0f, 0.0f));

    Physics2D::queriesStartInColliders = false;
    hit = Physics2D::Raycast({0.5f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    // With the flag off the inner box is skipped completely. The ray does not report its far side
    // on the way out either.
    EXPECT_EQ(hit.collider.Get(), outer);
}

TEST_F(Physics2DQueryTest, RayStartingInsideCircleAndRotatedBox) {
    auto* circle = Create("circle", {3.0f, 3.0f, 0.0f})->AddComponent<CircleCollider2D>();
    auto* box = Box("box", {-3.0f, 0.0f});
    box->transform->SetRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
    // The start is 0.2 off the centre on both axes, about 0.28 away and inside the default radius
    // of 0.5.
    EXPECT_EQ(Physics2D::Raycast({3.2f, 3.2f}, {0.0f, 1.0f}, 1.0f).collider.Get(), circle);
    // A corner of the turned box reaches x = -3 + 0.707.
    EXPECT_EQ(Physics2D::Raycast({-2.4f, 0.0f}, {0.0f, 1.0f}, 0.01f).collider.Get(), box);
    // This start is 0.8 from the centre and past the corner, while the one above is 0.6 away:
    // outside an unturned box but inside the turned one. The rays are so short that only their
    // start matters.
    EXPECT_FALSE(Physics2D::Raycast({-2.2f, 0.0f}, {0.0f, 1.0f}, 0.01f));
}

TEST_F(Physics2DQueryTest, LayerMasksFilterOnAll32Layers) {
    for (int layer = 0; layer < 32; ++layer) {
        // The boxes are 3 apart and 1 wide, so a ray straight down can meet only one of them.
        Box("box" + std::to_string(layer), {static_cast<float>(layer) * 3.0f, 0.0f}, {1.0f, 1.0f}, layer);
    }
    for (int layer = 0; layer < 32; ++layer) {
        SCOPED_TRACE(layer);
        const Vector2 above(static_cast<float>(layer) * 3.0f, 5.0f);
        // The shift is done unsigned because layer 31 lands on the sign bit of an int.
        const int only = static_cast<int>(1u << layer);
        RaycastHit2D hit = Physics2D::Raycast(above, Vector2::down, 10.0f, only);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject->layer, layer);
        EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
        // The inverted mask allows all layers but the right one, so a hit here would mean that the
        // mask is ignored.
        EXPECT_FALSE(Physics2D::Raycast(above, Vector2::down, 10.0f, ~only));
        EXPECT_NE(Physics2D::OverlapCircle(above - Vector2(0.0f, 5.0f), 0.1f, only), nullptr);
        EXPECT_EQ(Physics2D::OverlapCircle(above - Vector2(0.0f, 5.0f), 0.1f, ~only), nullptr);
    }
    // A horizontal ray over every box, masked to the odd layers, hits 16 in order.
    int odd = 0;
    for (int layer = 1; layer < 32; layer += 2) {
        odd |= static_cast<int>(1u << layer);
    }
    auto hits = Physics2D::RaycastAll({-5.0f, 0.0f}, Vector2::right, 200.0f, odd);
    ASSERT_EQ(hits.size(), 16u);
    for (size_t i = 0; i < hits.size(); ++i) {
        // Hits are ordered along the ray, which here is also layer order: index 0 is layer 1 and
        // index 15 is layer 31.
        EXPECT_EQ(hits[i].collider->gameObject->layer, static_cast<int>(2 * i + 1));
    }
}

TEST_F(Physics2DQueryTest, DefaultMaskSkipsIgnoreRaycastLayer) {
    Box("ignored", {0.0f, 0.0f}, {1.0f, 1.0f}, 2);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down));
    // Layer 2 is left out of the default mask only. Infinity is passed just to reach the mask
    // parameter behind it.
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, Mathf::Infinity, Physics2D::AllLayers));
}

TEST_F(Physics2DQueryTest, OneResultPerColliderInCreationOrder) {
    // A concave outline is split into several pieces; it still counts once.
    auto* ell = Create("ell")->AddComponent<PolygonCollider2D>();
    // An L with arms 1 unit thick. The two shapes made after it lie on its corner, so all three
    // overlap around (0.5, 0.5).
    ell->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    auto* second = Box("second", {0.5f, 0.5f});
    auto* third = Create("third", {0.5f, 0.5f})->AddComponent<CircleCollider2D>();

    auto overlaps = Physics2D::OverlapCircleAll({0.5f, 0.5f}, 2.0f);
    ASSERT_EQ(overlaps.size(), 3u);
    EXPECT_EQ(overlaps[0], ell);
    EXPECT_EQ(overlaps[1], second);
    EXPECT_EQ(overlaps[2], third);
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.5f}, 2.0f), ell);

    // This box covers x from 2.25 to 2.75, where only the foot of the L reaches.
    auto boxes = Physics2D::OverlapBoxAll({2.5f, 0.5f}, {0.5f, 0.5f}, 0.0f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], ell);

    auto hits = Physics2D::RaycastAll({0.5f, 5.0f}, Vector2::down, 10.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), ell);
    // The upright arm ends at y = 3, 2 below the start. The other two shapes end at y = 1 and so
    // come later.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-4f);

    // The notch of the L is empty.
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 2.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), ell);
}

TEST_F(Physics2DQueryTest, OverlapsAreExactAtTheEdge) {
    Box("box", {0.0f, 0.0f});
    // The circle's lowest point is 0.75 - 0.25 = 0.5, exactly the top of the box, and touching
    // counts. The next line lifts it by 0.01 and must miss, so no hidden margin is allowed.
    EXPECT_NE(Physics2D::OverlapCircle({0.0f, 0.75f}, 0.25f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.76f}, 0.25f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 1.01f}, {1.0f, 1.0f}, 0.0f), nullptr);
    // Turned by 45 degrees its corner reaches in.
    EXPECT_NE(Physics2D::OverlapBox({0.0f, 1.2f}, {1.0f, 1.0f}, 45.0f), nullptr);
}

TEST_F(Physics2DQueryTest, TriggersHitUnlessSwitchedOff) {
    auto* trigger = Box("trigger", {0.0f, 0.0f});
    trigger->isTrigger = true;
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, 10.0f));
    Physics2D::queriesHitTriggers = false;
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, 10.0f));
    // The flag covers overlap queries as well as rays.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(Physics2DQueryTest, QueriesSeeTransformMovesAndDisabledColliders) {
    auto* box = Box("box", {0.0f, 0.0f});
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, 10.0f));
    box->transform->SetPosition({10.0f, 0.0f, 0.0f});
    // No step or sync has run since the move, so the query itself must notice the new transform.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, 10.0f));
    EXPECT_TRUE(Physics2D::Raycast({10.0f, 5.0f}, Vector2::down, 10.0f));
    box->transform->SetLocalScale({4.0f, 1.0f, 1.0f});
    // Scaled by 4 the box covers x from 8 to 12. Unscaled it would begin at 9.5 and this ray would
    // miss.
    EXPECT_TRUE(Physics2D::Raycast({8.5f, 5.0f}, Vector2::down, 10.0f));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({10.0f, 5.0f}, Vector2::down, 10.0f));
    // Enabled again first, so that the miss below can only be due to the inactive object.
    box->SetEnabled(true);
    box->gameObject->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({10.0f, 5.0f}, Vector2::down, 10.0f));
}

TEST_F(Physics2DQueryTest, ChildCollidersFollowTheirBody) {
    GameObject* root = Create("root", {2.0f, 0.0f, 0.0f});
    root->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    GameObject* child = Create("child");
    child->transform->SetParent(root->transform, false);
    child->transform->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* box = child->AddComponent<BoxCollider2D>();
    box->offset = {0.0f, 1.0f};
    // The child has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(box->GetAttachedRigidbody(), root->GetComponent<Rigidbody2D>());
    // Root x 2 plus local x 1 gives 3, and the offset lifts the box to y = 1. Moving the root to
    // -2 then puts it at -1.
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 1.0f}), box);
    root->transform->SetPosition({-2.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({-1.0f, 1.0f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 1.0f}), nullptr);
}

TEST_F(Physics2DQueryTest, BoundsClosestPointAndDistance) {
    auto* box = Box("box", {1.0f, 2.0f}, {2.0f, 4.0f});
    const Bounds bounds = box->GetBounds();
    EXPECT_EQ(bounds.center, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_NEAR(bounds.GetSize().x, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.GetSize().y, 4.0f, 1e-5f);
    EXPECT_EQ(box->ClosestPoint({5.0f, 2.0f}), Vector2(2.0f, 2.0f));
    // A point inside the collider is its own closest point and is not pushed out to the edge.
    EXPECT_EQ(box->ClosestPoint({1.5f, 2.5f}), Vector2(1.5f, 2.5f));
    EXPECT_TRUE(box->OverlapPoint({1.9f, 3.9f}));

    auto* circle = Create("circle", {6.0f, 2.0f, 0.0f})->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->ClosestPoint({0.0f, 2.0f}), Vector2(5.5f, 2.0f));
    const ColliderDistance2D d = box->Distance(*circle);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    // The box ends at x = 2 and the circle begins at 5.5. The normal points from the collider that
    // was asked towards the argument.
    EXPECT_NEAR(d.distance, 3.5f, 1e-4f);
    EXPECT_EQ(d.normal, Vector2(1.0f, 0.0f));
}

TEST_F(Physics2DQueryTest, EdgeColliderIsHitOnlyWhereCrossed) {
    auto* edge = Create("edge")->AddComponent<EdgeCollider2D>();
    edge->points = {{-2.0f, 0.0f}, {0.0f, 1.0f}, {2.0f, 0.0f}};
    RaycastHit2D hit = Physics2D::Raycast({1.0f, 5.0f}, Vector2::down, 10.0f);
    ASSERT_TRUE(hit);
    // The right slope falls from 1 to 0 over two units, so at x = 1 it is 0.5 high.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    // From below, the two-sided edge is hit too.
    EXPECT_TRUE(Physics2D::Raycast({1.0f, -5.0f}, Vector2::up, 10.0f));
    // The point lies below the slope, but an edge is only a line and has no inside to overlap.
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.2f}), nullptr);
}

TEST_F(Physics2DQueryTest, TurnAboutYMirrorsTheColliderAsTheFacingDoes) {
    GameObject* player = Create("player", {0.0f, 0.0f, 0.0f});
    auto* body = player->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    auto* box = player->AddComponent<BoxCollider2D>();
    box->offset = {1.0f, 0.0f};
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), box);
    player->transform->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({-1.0f, 0.0f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), nullptr);
    // A half turn in the plane would also bring the box to x = -1. The angle staying at 0 shows
    // that this was a mirror and not a 2D rotation.
    EXPECT_NEAR(body->GetRotation(), 0.0f, 1e-4f);
}

TEST_F(Physics2DQueryTest, DegenerateOutlinesMakeNoShapeAndNoCrash) {
    auto* flat = Create("flat")->AddComponent<PolygonCollider2D>();
    // Three points on one line enclose no area. The outlines below fail in other ways: almost no
    // size, a NaN coordinate, a box of size zero and an edge with a single point.
    flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    auto* tiny = Create("tiny")->AddComponent<PolygonCollider2D>();
    tiny->SetPoints({{0, 0}, {1e-6f, 0}, {0, 1e-6f}});
    auto* broken = Create("broken")->AddComponent<PolygonCollider2D>();
    broken->SetPoints({{0, 0}, {NAN, 0}, {0, 1}});
    auto* box = Box("zero", {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* edge = Create("edge")->AddComponent<EdgeCollider2D>();
    edge->points = {{0.0f, 0.0f}};
    Physics2D::SyncTransforms();
    StepFixed();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 5.0f).empty());
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 5.0f}, Vector2::down, 10.0f));
    // Fixing the outline brings the shape in.
    flat->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    box->size = {1.0f, 1.0f};
    // Only the repaired triangle and the resized box count. The tiny, broken and single point
    // shapes are still left out.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 5.0f).size(), 2u);
    (void)tiny;
    (void)broken;
    (void)edge;
}

TEST_F(Physics2DQueryTest, BadQueryArgumentsFindNothing) {
    Box("box", {0.0f, 0.0f});
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0.0f}, Vector2::down, 10.0f));
    // The next line casts the same ray with an infinite length and hits, so the negative distance
    // alone explains this miss.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, -1.0f));
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down, Mathf::Infinity));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, -1.0f).empty());
    // A zero direction only finds the collider around its start.
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, Vector2::zero, 10.0f));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::zero, 10.0f));
}

} // namespace
} // namespace physicstest

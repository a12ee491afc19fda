#include "support/WorldFixture.hpp"

#include "engine/physics3d/BoxCollider.hpp"
#include "engine/physics3d/SphereCollider.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class ClosestPointOnBoundsTest : public support::WorldFixture {};

TEST_F(ClosestPointOnBoundsTest, ClampsToTheWorldBoundsNotTheSurface) {
    engine::GameObject* go = Create("Crate");
    go->transform->SetPosition({10.0f, 0.0f, 0.0f});
    go->transform->SetEulerAngles({0.0f, 0.0f, 45.0f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = Vector3(2.0f, 2.0f, 2.0f);
    const float h = std::sqrt(2.0f); // half the turned box's bounds

    // Toward a corner of the bounds that the turned box does not fill.
    const Vector3 probe(20.0f, 20.0f, 0.0f);
    EXPECT_EQ(box->ClosestPointOnBounds(probe), Vector3(10.0f + h, h, 0.0f));
    EXPECT_GT(engine::Vector3::Distance(box->ClosestPoint(probe), box->ClosestPointOnBounds(probe)), 0.5f);
    // On one axis only, and from inside.
    EXPECT_EQ(box->ClosestPointOnBounds({0.0f, 0.5f, 0.0f}), Vector3(10.0f - h, 0.5f, 0.0f));
    EXPECT_EQ(box->ClosestPointOnBounds({10.2f, 0.3f, 0.1f}), Vector3(10.2f, 0.3f, 0.1f));

    engine::GameObject* ball = Create("Ball");
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->radius = 1.0f;
    EXPECT_EQ(sphere->ClosestPointOnBounds({5.0f, 5.0f, 5.0f}), Vector3(1.0f, 1.0f, 1.0f));
}

} // namespace

/*
 * Checks that an offset given to the camera during a frame step is still there once the step is
 * over, and that a new offset replaces the old one. One test uses the loaded rig, which puts the
 * camera back at the rig's own position; the other hangs the camera on a plain parent that never
 * moves it. Both send shakes through a helper behaviour: the request is stored first and applied
 * in that behaviour's next Update, so a Step must follow before anything can be compared.
 */
#include <gtest/gtest.h>

#include "core/camera/CameraFollowPOI.hpp"
#include "core/camera/CameraNudgeKeeper.hpp"
#include "engine/Ref.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/VirtualCamera.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using engine::Vector3;

// Moves the camera in its frame step the way the rhino's ground shake does:
// back to its resting local place, then by the shake in world space.
class Nudger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    Vector3 pending;
    bool nudgeNow = false;

    // A request lasts one frame because the flag is cleared before the move. Resetting the local
    // position first makes the shake start from the parent's place, so offsets don't add up: 0.1
    // followed by -0.2 leaves -0.2, not -0.1.
    void Update() override {
        if (!nudgeNow) return;
        nudgeNow = false;
        target->SetLocalPosition(Vector3::zero);
        target->SetPosition(target->GetPosition() + pending);
    }
    void Nudge(Vector3 by) {
        pending = by;
        nudgeNow = true;
    }
};

class CameraNudgeKeeperTest : public support::WorldFixture {};

TEST_F(CameraNudgeKeeperTest, TheRigShowsAFrameStepShakeAndKeepsItUntilTheNext) {
    engine::GameObject* player = Create("Player2D");
    engine::GameObject* rig =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/CameraRig"));
    ASSERT_NE(rig, nullptr);
    rig->GetComponent<CameraFollowPOI>()->m_playerObj = player;
    rig->GetComponent<engine::VirtualCamera>()->SetFollow(player->transform);
    engine::Transform* camera = engine::Camera::GetMain()->transform;
    ASSERT_NE(camera->GetComponent<CameraNudgeKeeper>(), nullptr) << "the rig's camera carries the keeper";
    auto* nudger = Create("Rhino")->AddComponent<Nudger>();
    nudger->target = camera;
    // The camera has to sit exactly on the rig before the first shake; the later comparisons would
    // otherwise measure more than the offset.
    Step(2);
    ASSERT_EQ(camera->GetPosition(), rig->transform->GetPosition());

    nudger->Nudge({0.1f, -0.05f, 0.0f});
    Step();
    EXPECT_EQ(camera->GetPosition(), rig->transform->GetPosition() + Vector3(0.1f, -0.05f, 0.0f));
    Step(5);
    EXPECT_EQ(camera->GetPosition(), rig->transform->GetPosition() + Vector3(0.1f, -0.05f, 0.0f))
        << "kept while nothing shakes";

    // No new shake is requested here, so the old offset has to travel with the rig. The assertion
    // on x makes sure the rig really moved; without it the comparison could repeat the one above.
    player->transform->SetPosition({6.0f, 2.0f, 0.0f});
    Step(60);
    ASSERT_GT(rig->transform->GetPosition().x, 1.0f);
    EXPECT_EQ(camera->GetPosition(), rig->transform->GetPosition() + Vector3(0.1f, -0.05f, 0.0f))
        << "on top of the rig's own motion";

    nudger->Nudge({-0.2f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(camera->GetPosition(), rig->transform->GetPosition() + Vector3(-0.2f, 0.0f, 0.0f))
        << "each shake replaces the last";
}

// Nothing moves the camera back to its parent after the shake, so the shake is still in its
// position at the end of the frame. Adding the kept offset again would give x = 3.2 instead of
// 3.1.
TEST_F(CameraNudgeKeeperTest, WithNothingPlacingTheCameraLateTheShakeIsNotAddedTwice) {
    engine::GameObject* holder = Create("Holder");
    holder->transform->SetPosition({3.0f, 1.0f, -10.0f});
    engine::GameObject* cameraObject = Create("Main Camera");
    cameraObject->transform->SetParent(holder->transform, false);
    cameraObject->AddComponent<CameraNudgeKeeper>();
    auto* nudger = Create("Rhino")->AddComponent<Nudger>();
    nudger->target = cameraObject->transform;
    Step(2);

    nudger->Nudge({0.1f, 0.1f, 0.0f});
    Step(4);
    EXPECT_EQ(cameraObject->transform->GetPosition(), Vector3(3.1f, 1.1f, -10.0f));
    // The second shake starts again from the holder at (3, 1), so x drops back to 3.0 and y
    // becomes 1.0 - 0.1 = 0.9.
    nudger->Nudge({0.0f, -0.1f, 0.0f});
    Step(4);
    EXPECT_EQ(cameraObject->transform->GetPosition(), Vector3(3.0f, 0.9f, -10.0f));
}

} // namespace

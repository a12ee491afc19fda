/*
 * Builds a small offline world for avatar and balloon tests: a ground box, avatars put together
 * component by component, and a match marked as started by hand. A test derives from the fixture,
 * places what it needs through the helpers, advances time with the base fixture's steps, then
 * reads positions or kept predictions back. The coordinator is created during set-up, so avatars
 * made in a test body find the match already running.
 */
#pragma once
// A flat test ground, a started match coordinator (no server) and networked
// avatars built in code: a 1 x 2 box on "PlayerObject" with its identity and
// interpolation, stepped one fixed step a frame.

#include "engine/LayerMask.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/PlayerInterpolation.hpp"
#include "net/NetworkIdentity.hpp"
#include "support/WorldFixture.hpp"

namespace avatartest {

using Tallowick::Wrenfall::ClientGameManager;
using Tallowick::Wrenfall::ClientPlayerController;
using Tallowick::Wrenfall::NetworkIdentity;
using Tallowick::Wrenfall::PlayerInterpolation;
using Tallowick::Wrenfall::PlayerUpdateData;

class AvatarWorld : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        engine::Input::Reset();
        match = Create("Match")->AddComponent<ClientGameManager>();
        match->isGameStarted = true;
    }
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    // Flat ground whose top is at y = 0.
    void Ground() {
        engine::GameObject* go = Create("Ground");
        go->layer = engine::LayerMask::NameToLayer("3DObject");
        // The box is centred on its object, so a height of 1 at y = -0.5 puts the top at -0.5 +
        // 0.5 = 0.
        go->transform->SetPosition({0.0f, -0.5f, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = {400.0f, 1.0f};
    }

    // Feet at `feet`.
    ClientPlayerController* Avatar(engine::Vector2 feet, uint16_t id, bool local) {
        engine::GameObject* go = Create("Avatar");
        go->layer = engine::LayerMask::NameToLayer("PlayerObject");
        // The object sits at the middle of a box 2 high: feet at y = 0 give a centre at y = 1 and
        // a box from 0 to 2.
        go->transform->SetPosition({feet.x, feet.y + 1.0f, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 2.0f};
        auto* identity = go->AddComponent<NetworkIdentity>();
        identity->id = id;
        identity->isControlling = local;
        auto* interpolation = go->AddComponent<PlayerInterpolation>();
        auto* avatar = go->AddComponent<ClientPlayerController>();
        // "PlayerObject" is in neither mask, so avatars do not count each other as ground or
        // monsters.
        avatar->collisionMask = engine::LayerMask::GetMask("Default", "3DObject");
        avatar->monsterCollisionMask = engine::LayerMask::GetMask("Monsters");
        avatar->playerInterpolation = interpolation;
        return avatar;
    }
    // A local avatar standing on the ground at x = 0.
    ClientPlayerController* LocalOnGround() {
        Ground();
        ClientPlayerController* avatar = Avatar({0.0f, 0.0f}, 7, true);
        // A few steps let the avatar settle on the ground before the test changes its state.
        for (int i = 0; i < 5; ++i) StepFixed();
        return avatar;
    }

    static PlayerUpdateData State(uint16_t id, uint32_t frame, float x, float y) {
        PlayerUpdateData d;
        d.Id = id;
        d.SimulationFrame = frame;
        d.Position = {x, y};
        return d;
    }
    // The prediction kept for `frame`.
    static const Tallowick::Wrenfall::ReconciliationInfo* Held(const ClientPlayerController* a, uint32_t frame) {
        // The pointer leads into the avatar's own history, so use it before a later step can
        // change that list; null means no entry has this frame.
        for (const auto& info : a->reconciliationHistory)
            if (info.Frame == frame) return &info;
        return nullptr;
    }
    static float X(const ClientPlayerController* a) { return a->transform->GetPosition().x; }
    static float Y(const ClientPlayerController* a) { return a->transform->GetPosition().y; }

    ClientGameManager* match = nullptr;
};

} // namespace avatartest

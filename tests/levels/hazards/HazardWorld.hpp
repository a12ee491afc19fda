#pragma once
// A world for the level pieces: a 0.8 x 1.8 player character of 1000 health
// ("Player2D", tag "Player") with a kinematic body, a 2D box and a matching
// 3D box, and helpers to hand hooks the contacts they hear.

#include <string>

#include "core/items/ItemDefinitionLoader.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/LayerMask.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/physics3d/Physics.hpp"
#include "support/WorldFixture.hpp"

namespace hazardtest {

using Tallowick::Wrenfall::PlayerController;

class HazardWorld : public support::WorldFixture {
protected:
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        engine::Physics::ResetSettings();
        engine::Input::Reset();
        // As the app does before its first scene: the player template names its weapon items.
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
    }
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    // Held still (stunned, which the mover respects) unless `moving`: most pieces only need it there.
    PlayerController* Player(engine::Vector2 at = {0.0f, 1.0f}, bool moving = false) {
        engine::GameObject* go = Create("Player2D");
        go->tag = "Player";
        go->layer = Layer("PlayerObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(0.8f, 1.8f);
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.8f, 1.8f, 0.8f);
        auto* player = go->AddComponent<PlayerController>();
        player->collisionMask = engine::LayerMask::GetMask("3DObject");
        player->GetSetIsStunned(!moving);
        return player;
    }
    static engine::Collider2D& Box2D(PlayerController* p) { return *p->GetComponent<engine::BoxCollider2D>(); }
    static engine::Collider& Box3D(PlayerController* p) { return *p->GetComponent<engine::BoxCollider>(); }
    // What a collision hook hears when `other` touches.
    static engine::Collision2D Touch(engine::GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        return c;
    }
    // A plain object with a collider that is not the player's.
    engine::Collider2D& Stranger() {
        engine::GameObject* go = Create("Crate");
        return *go->AddComponent<engine::BoxCollider2D>();
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const std::string& line : Log().Texts()) n += line == text ? 1 : 0;
        return n;
    }
};

} // namespace hazardtest

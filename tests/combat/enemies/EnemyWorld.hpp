#pragma once
// A world with enemies on "Monsters" (dynamic bodies without gravity, 1 x 1
// boxes) and, where a test needs one, a player character of 100 health.

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/LayerMask.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collision2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "support/WorldFixture.hpp"

namespace enemytest {

using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::PlayerController;

// The enemy base with its protected operations open to the tests.
class TestEnemy : public BaseEnemyScript {
public:
    using BaseEnemyScript::ClosestOtherEnemyToLocation;
    using BaseEnemyScript::EnemyFaceTarget;
    using BaseEnemyScript::Frozen;
    using BaseEnemyScript::GetDistanceUsingCollider;
    using BaseEnemyScript::OnAnimationEvent;
    using BaseEnemyScript::OnCollisionEnter2D;
    using BaseEnemyScript::WallCheck;
};

class EnemyWorld : public support::WorldFixture {
protected:
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    // Started by the first frame.
    TestEnemy* Enemy(engine::Vector2 at = {0.0f, 0.0f}, const std::string& name = "Enemy") {
        engine::GameObject* go = Create(name);
        go->layer = Layer("Monsters");
        go->tag = "Enemy";
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 1.0f);
        return go->AddComponent<TestEnemy>();
    }
    // A 1 x 2 player character of 100 health standing at `at`, moved by its transform.
    PlayerController* Player(engine::Vector2 at = {3.0f, 0.0f}) {
        engine::GameObject* go = Create("Player2D");
        go->tag = "Player";
        go->layer = Layer("PlayerObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 2.0f);
        auto* player = go->AddComponent<PlayerController>();
        player->collisionMask = engine::LayerMask::GetMask("3DObject");
        player->health = 100.0f;
        return player;
    }
    engine::GameObject* Wall(engine::Vector2 at) {
        engine::GameObject* go = Create("Wall");
        go->layer = Layer("3DObject");
        go->tag = "Wall";
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 4.0f);
        return go;
    }
    // What a collision hook hears when `other` touches.
    static engine::Collision2D Touch(engine::GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        return c;
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const std::string& line : Log().Texts()) n += line == text ? 1 : 0;
        return n;
    }
};

} // namespace enemytest

#pragma once
// The enemy world with what the boss tests share: a player character that
// records the pushes it gets, seeded draws and templates written inline.

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "EnemyWorld.hpp"
#include "engine/Random.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace enemytest {

// Pushes are kept instead of moving the character.
class PushedPlayer : public PlayerController {
public:
    struct Push {
        engine::Vector2 direction;
        float force;
    };
    std::vector<Push> pushes;
    void ApplyKnockback(engine::Vector2 direction, float force) override { pushes.push_back({direction, force}); }
};

class BossWorld : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::Random::InitState(19);
    }

    // A 1 x 2 "Player2D" of 100 health at `at`, as EnemyWorld::Player makes it.
    PushedPlayer* PushedPlayerAt(engine::Vector2 at) {
        engine::GameObject* go = Create("Player2D");
        go->tag = "Player";
        go->layer = Layer("PlayerObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 2.0f);
        auto* player = go->AddComponent<PushedPlayer>();
        player->collisionMask = engine::LayerMask::GetMask("3DObject");
        player->health = 100.0f;
        return player;
    }

    static std::shared_ptr<engine::ObjectTemplate> Template(nlohmann::ordered_json root) {
        auto made = std::make_shared<engine::ObjectTemplate>();
        made->root = std::move(root);
        return made;
    }

    // A solid block on "3DObject".
    engine::GameObject* Block(engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* go = Create("Block");
        go->layer = Layer("3DObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = size;
        return go;
    }
};

} // namespace enemytest

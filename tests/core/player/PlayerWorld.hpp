#pragma once
// A world with level geometry built in code and one player character on the
// "PlayerObject" layer, moved by its transform, stepped one fixed step a frame.

#include <cmath>
#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/LayerMask.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace playertest {

using Tallowick::Wrenfall::PlayerController;

class PlayerWorld : public support::WorldFixture {
protected:
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        engine::Input::Reset();
        // As the app does before its first scene: the player template names its weapon items.
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
    }
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    // Solid box of `size` centred at `center`, on "3DObject".
    engine::GameObject* Block(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                              const char* tag = "Ground") {
        engine::GameObject* go = Create(name);
        go->layer = Layer("3DObject");
        go->tag = tag;
        go->transform->SetPosition({center.x, center.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = size;
        return go;
    }
    // Flat ground whose top is at y = top, from x = left to x = right.
    engine::GameObject* Ground(float left, float right, float top = 0.0f) {
        return Block("Ground", {(left + right) * 0.5f, top - 0.5f}, {right - left, 1.0f});
    }
    // A ramp standing on y = base: rising to the right at `degrees` from x = startX (negative
    // degrees fall to the right from a top at base + height), with a flat top beyond.
    engine::GameObject* Ramp(float startX, float degrees, float height, float base = 0.0f) {
        engine::GameObject* go = Create("Ramp");
        go->layer = Layer("3DObject");
        go->tag = "Ground";
        auto* poly = go->AddComponent<engine::PolygonCollider2D>();
        const float run = height / std::tan(std::fabs(degrees) * 3.14159265358979f / 180.0f);
        if (degrees > 0.0f) {
            poly->SetPoints({{startX, base},
                             {startX + run, base + height},
                             {startX + run + 4.0f, base + height},
                             {startX + run + 4.0f, base}});
        } else {
            poly->SetPoints(
                {{startX - 4.0f, base}, {startX - 4.0f, base + height}, {startX, base + height}, {startX + run, base}});
        }
        return go;
    }

    // Player box 1 x 2, feet at `feet`.
    PlayerController* Player(engine::Vector2 feet, int rays = 4) {
        engine::GameObject* go = Create("Player2D");
        go->tag = "Player";
        go->layer = Layer("PlayerObject");
        go->transform->SetPosition({feet.x, feet.y + 1.0f, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 2.0f};
        auto* player = go->AddComponent<PlayerController>();
        player->collisionMask = engine::LayerMask::GetMask("Default", "3DObject");
        player->monsterCollisionMask = engine::LayerMask::GetMask("Monsters");
        player->_platformEdgeLayerMask = engine::LayerMask::GetMask("3DObject");
        player->horizontalRayCount = rays;
        player->verticalRayCount = rays;
        return player;
    }
    // The authored player (content/templates/Player: 0.8 x 1.8 box, model animator, gun
    // particles, dash hit box), feet at `feet`.
    PlayerController* ContentPlayer(engine::Vector2 feet) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/Player");
        engine::GameObject* go =
            engine::Instantiate(authored, {feet.x, feet.y + 0.9f, 0.0f}, engine::Quaternion::identity);
        return go ? go->GetComponent<PlayerController>() : nullptr;
    }
    // An enemy base of 100 health: a box on "Monsters" centred at `center`.
    // `onFlatChild` puts the collider on a child, as the walking kinds carry it.
    Tallowick::Wrenfall::BaseEnemyScript* Enemy(engine::Vector2 center, engine::Vector2 size = {1.0f, 1.0f},
                                                bool onFlatChild = false) {
        engine::GameObject* go = Create("Enemy");
        go->layer = Layer("Monsters");
        go->tag = "Enemy";
        go->transform->SetPosition({center.x, center.y, 0.0f});
        engine::GameObject* body = go;
        if (onFlatChild) {
            body = Create("Flat");
            body->layer = go->layer;
            body->transform->SetParent(go->transform, false);
        }
        body->AddComponent<engine::BoxCollider2D>()->size = size;
        return go->AddComponent<Tallowick::Wrenfall::BaseEnemyScript>();
    }
    static float Feet(const PlayerController* p) { return p->transform->GetPosition().y - 1.0f; }
    static float X(const PlayerController* p) { return p->transform->GetPosition().x; }

    void RunRight(PlayerController* p, float amount = 1.0f) { p->SetRunning({amount, 0.0f, 0.0f}, true); }
    // Steps until grounded (at most `frames`).
    bool Land(PlayerController* p, int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            StepFixed();
            if (p->collisions.below) return true;
        }
        return false;
    }
};

} // namespace playertest

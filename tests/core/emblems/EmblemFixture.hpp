/*
 * Gives the emblem tests a clean world and helpers that build its actors on demand. SetUp resets
 * the physics settings and input, which are static and outlive a world, and lays the ground; a
 * test then asks for a player, pick-ups and enemies and steps the world itself. Helpers return the
 * main component of the object they build, and the fixture keeps no pointer to it. Fields can
 * still be changed after a helper returns, as long as that happens before the next step starts the
 * component.
 */
#pragma once
// A world with flat ground, a player character carrying its emblem controller,
// and pick-ups built in code: a trigger circle on "Ignore Raycast" with a model
// child, no pick-up effect and no countdown widget unless a test asks.

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/emblems/Emblem.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/LayerMask.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace emblemtest {

using Tallowick::Wrenfall::Emblem;
using Tallowick::Wrenfall::EmblemController;
using Tallowick::Wrenfall::PlayerController;
using Kind = Tallowick::Wrenfall::Enumerators::EmblemTypes;
using PickUpType = Tallowick::Wrenfall::Enumerators::EmblemPickUpType;

class EmblemFixture : public support::WorldFixture {
protected:
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    void SetUp() override {
        // The base comes first, since Create needs its world. A test that rebuilds the world in
        // its body calls TearDown and then this again.
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        engine::Input::Reset();
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
        engine::GameObject* ground = Create("Ground");
        ground->layer = Layer("3DObject");
        // The box is 1 high and centred at -0.5, so the surface lies at y = 0. Its width of 200
        // covers x from -100 to 100, which takes in the far pick-ups at 30.
        ground->transform->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(200.0f, 1.0f);
    }
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    // A 1 x 2 character standing with its feet at `feet`, moved by its transform.
    PlayerController* Player(engine::Vector2 feet = {0.0f, 0.0f}) {
        engine::GameObject* go = Create("Player2D");
        go->tag = "Player";
        go->layer = Layer("PlayerObject");
        // The box is 2 high and placed by its centre, so feet at 0 put the centre at 1.
        go->transform->SetPosition({feet.x, feet.y + 1.0f, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 2.0f);
        auto* player = go->AddComponent<PlayerController>();
        // The same layer as the ground, so the character's own collision checks find it.
        player->collisionMask = engine::LayerMask::GetMask("3DObject");
        player->horizontalRayCount = 4;
        player->verticalRayCount = 4;
        go->AddComponent<EmblemController>();
        return player;
    }
    // The authored character (content/templates/Player), feet at `feet`.
    PlayerController* ContentPlayer(engine::Vector2 feet = {0.0f, 0.0f}) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/Player");
        // The authored character's origin lies 0.9 above its feet, not 1 as for the one built in
        // code.
        engine::GameObject* go =
            engine::Instantiate(authored, {feet.x, feet.y + 0.9f, 0.0f}, engine::Quaternion::identity);
        // Null when the template could not be instantiated, so callers assert on the result first.
        return go ? go->GetComponent<PlayerController>() : nullptr;
    }
    // Expects the controller on the same object as the player, which is where Player puts it.
    static EmblemController* ControllerOf(PlayerController* player) { return player->GetComponent<EmblemController>(); }

    // `boxTrigger`: a box instead of the circle, which the pick-up does not switch off when taken.
    template <class T>
    T* PickUp(engine::Vector2 at, Kind kind, float duration = 10.0f, bool boxTrigger = false) {
        engine::GameObject* go = Create("PickUp");
        go->layer = Layer("Ignore Raycast");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        if (boxTrigger) {
            go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        } else {
            auto* circle = go->AddComponent<engine::CircleCollider2D>();
            circle->isTrigger = true;
            circle->radius = 0.5f;
        }
        engine::GameObject* model = Create("Model");
        // Passing false keeps the local position, so the model sits at the pick-up's own place. It
        // must remain the first child, because the test of Reset looks it up by index 0.
        model->transform->SetParent(go->transform, false);
        model->AddComponent<engine::MeshRenderer>();
        T* emblem = go->AddComponent<T>();
        // These are set after the component is added but before any step, so they are in place
        // when it starts.
        emblem->emblemType = kind;
        emblem->duration = duration;
        emblem->pickUpParticleType = PickUpType::NONE;
        emblem->useUITimer = false;
        return emblem;
    }

    // An enemy base of 100 health centred at `at`.
    Tallowick::Wrenfall::BaseEnemyScript* Enemy(engine::Vector2 at) {
        engine::GameObject* go = Create("Enemy");
        go->layer = Layer("Monsters");
        go->tag = "Enemy";
        go->transform->SetPosition({at.x, at.y, 0.0f});
        // This collider is 2D. The enemies that DoubleTime counts need a 3D one, which its test
        // adds itself. At 1 high, a centre at y = 0.5 stands the enemy on the ground.
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 1.0f);
        return go->AddComponent<Tallowick::Wrenfall::BaseEnemyScript>();
    }

    static int CountKind(const PlayerController* player, Kind kind) {
        int n = 0;
        // The same kind may be listed more than once, and each entry counts; a kind that is not
        // active gives 0.
        for (Kind k : player->activeEmblems) n += k == kind ? 1 : 0;
        return n;
    }
};

} // namespace emblemtest

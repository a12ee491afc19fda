#pragma once
// Enemy kinds stood up as authored: a circle of radius 0.5 (a box turned to
// face along x would lose its width) on a body without gravity, a
// "Model" child carrying the event relay, patrol points as plain objects, and
// a player character whose own steps are off so that tests set what it is.

#include <string>
#include <vector>

#include "EnemyWorld.hpp"
#include "combat/enemies/AnimationEventTriggering.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"

namespace enemytest {

class PatrollingKindWorld : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        engine::Random::InitState(18);
    }

    template <class Kind>
    Kind* Stand(engine::Vector2 at, const char* layer = "Monsters") {
        engine::GameObject* go = Create("Kind");
        go->layer = Layer(layer);
        go->tag = "Enemy";
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        engine::GameObject* model = Create("Model");
        model->transform->SetParent(go->transform, false);
        model->AddComponent<Tallowick::Wrenfall::AnimationEventTriggering>();
        return go->AddComponent<Kind>();
    }
    engine::Ref<engine::Transform> Point(engine::Vector2 at) {
        engine::GameObject* go = Create("Point");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        return engine::Ref<engine::Transform>(go->transform);
    }
    std::vector<engine::Ref<engine::Transform>> Points(const std::vector<engine::Vector2>& at) {
        std::vector<engine::Ref<engine::Transform>> points;
        for (engine::Vector2 p : at) points.push_back(Point(p));
        return points;
    }
    // A player character that only stands there and takes hits.
    PlayerController* StillPlayer(engine::Vector2 at) {
        PlayerController* player = Player(at);
        player->SetEnabled(false);
        return player;
    }
    static void Fire(BaseEnemyScript* kind, const std::string& eventName) {
        kind->GetComponentInChildren<Tallowick::Wrenfall::AnimationEventTriggering>()->AnimationEvent(eventName);
    }
    static engine::Vector2 At(const BaseEnemyScript* kind) { return engine::Vector2(kind->transform->GetPosition()); }
};

} // namespace enemytest

// 2D physics costs: ray casts against a level of static colliders (each cast
// first re-syncs every collider with its transform), and one fixed step with
// many dynamic bodies that never come to rest.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

using namespace engine;

namespace {

constexpr int levelColliders = 2000;
constexpr int raysPerIteration = 1000;
constexpr int dynamicBodies = 500;

// A level of 2,000 blocks in rows, some of them under a parent like authored scenes.
void BuildLevel(World& world) {
    GameObject* root = world.CreateGameObject("Level");
    for (int i = 0; i < levelColliders; ++i) {
        GameObject* block = world.CreateGameObject("Block");
        if (i % 2 == 0) {
            block->transform->SetParent(root->transform, false);
        }
        block->transform->SetPosition(Vector3(static_cast<float>(i % 100) * 3.0f, static_cast<float>(i / 100) * 4.0f, 0.0f));
        block->layer = 11;
        block->AddComponent<BoxCollider2D>()->size = {2.0f, 1.0f};
    }
}

void BM_RaycastAgainstLevel(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Physics2D::ResetSettings();
    World world;
    world.MakeCurrent();
    BuildLevel(world);
    world.Tick(0.02f);

    std::vector<Vector2> origins;
    std::vector<Vector2> directions;
    for (int i = 0; i < raysPerIteration; ++i) {
        origins.emplace_back(static_cast<float>(i % 300) + 0.5f, static_cast<float>(i % 80) + 0.5f);
        directions.push_back(i % 2 == 0 ? Vector2(0.6f, -0.8f) : Vector2(-1.0f, 0.0f));
    }
    const int mask = 1 << 11;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < raysPerIteration; ++i) {
            hits += Physics2D::Raycast(origins[i], directions[i], 20.0f, mask) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["per_cast"] = benchmark::Counter(static_cast<double>(state.iterations()) * raysPerIteration,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastAgainstLevel)->Unit(benchmark::kMillisecond);

void BM_StepWithDynamicBodies(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Physics2D::ResetSettings();
    Physics2D::gravity = Vector2::zero;
    World world;
    world.MakeCurrent();
    // A closed arena so the bodies keep bouncing and never sleep.
    const float size = 60.0f;
    const Vector2 walls[4][2] = {{{size / 2, -1}, {size + 2, 2}},
                                 {{size / 2, size + 1}, {size + 2, 2}},
                                 {{-1, size / 2}, {2, size + 2}},
                                 {{size + 1, size / 2}, {2, size + 2}}};
    for (const auto& wall : walls) {
        GameObject* go = world.CreateGameObject("Wall");
        go->transform->SetPosition(Vector3(wall[0].x, wall[0].y, 0.0f));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = wall[1];
        box->bounciness = 1.0f;
    }
    Random::InitState(7);
    for (int i = 0; i < dynamicBodies; ++i) {
        GameObject* go = world.CreateGameObject("Ball");
        go->transform->SetPosition(Vector3(2.0f + static_cast<float>(i % 25) * 2.2f, 2.0f + static_cast<float>(i / 25) * 2.2f, 0.0f));
        auto* body = go->AddComponent<Rigidbody2D>();
        body->velocity = Vector2(Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f));
        if (i % 2 == 0) {
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->bounciness = 1.0f;
        } else {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->bounciness = 1.0f;
        }
    }
    PhysicsWorld2D& physics = PhysicsWorld2D::For(world);
    physics.FixedStep(0.02f);
    for (auto _ : state) {
        physics.FixedStep(0.02f);
    }
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Physics2D::ResetSettings();
}
BENCHMARK(BM_StepWithDynamicBodies)->Unit(benchmark::kMillisecond);

} // namespace

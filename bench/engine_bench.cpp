// Frame cost of the engine core: an empty world, many behaviours with Update,
// and many routines each waiting one frame.

#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += engine::Time::deltaTime; }
};

class Looper : public engine::Behaviour {
public:
    int frames = 0;
    engine::Routine Loop() {
        for (;;) {
            co_yield nullptr;
            ++frames;
        }
    }
};

void EmptyWorldFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    for (auto _ : state) world.Tick(1.0f / 60.0f);
}
BENCHMARK(EmptyWorldFrame);

void UpdateBehavioursFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateBehavioursFrame)->Arg(10000);

void RoutinesFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) {
        auto* looper = world.CreateGameObject("looper")->AddComponent<Looper>();
        looper->StartCoroutine(looper->Loop());
    }
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RoutinesFrame)->Arg(1000);

} // namespace

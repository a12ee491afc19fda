// Frame cost of the engine core: an empty world, many behaviours with Update,
// and many routines each waiting one frame. Beside the behaviours' frame, a
// bare loop over the same objects calling their virtual Update: the floor for
// the world's dispatch. Counter per_item: the time per behaviour (or routine).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.hpp"
#include "support/RatioReport.hpp"

namespace {

constexpr int behaviours = 10000;
// One fixed step per frame, as a 50 Hz game runs.
constexpr float frameSeconds = 0.02f;

const benchsupport::RatioReport dispatchRatio("update_dispatch_vs_bare_loop", "UpdateBehavioursFrame/10000",
                                              "BareVirtualUpdate/10000", 3.0);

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

void PerItem(benchmark::State& state) {
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EmptyWorldFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    for (auto _ : state) world.Tick(frameSeconds);
}
BENCHMARK(EmptyWorldFrame);

void UpdateBehavioursFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.Tick(frameSeconds);
    for (auto _ : state) world.Tick(frameSeconds);
    PerItem(state);
}
BENCHMARK(UpdateBehavioursFrame)->Arg(behaviours);

// The same objects, made by the world the same way, updated by a plain loop.
void BareVirtualUpdate(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    std::vector<engine::Component*> spinners;
    for (int i = 0; i < state.range(0); ++i) spinners.push_back(world.CreateGameObject("spinner")->AddComponent<Spinner>());
    world.Tick(frameSeconds);
    for (auto _ : state) {
        for (engine::Component* c : spinners) c->Update();
        benchmark::ClobberMemory();
    }
    PerItem(state);
}
BENCHMARK(BareVirtualUpdate)->Arg(behaviours);

void RoutinesFrame(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) {
        auto* looper = world.CreateGameObject("looper")->AddComponent<Looper>();
        looper->StartCoroutine(looper->Loop());
    }
    world.Tick(frameSeconds);
    for (auto _ : state) world.Tick(frameSeconds);
    PerItem(state);
}
BENCHMARK(RoutinesFrame)->Arg(1000);

} // namespace

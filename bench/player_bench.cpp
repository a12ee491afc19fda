// Physics steps per second of player characters running over the test level:
// one, and 100 side by side (they do not collide with each other).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"

using namespace engine;
using Tallowick::Wrenfall::PlayerController;

namespace {

void RunPlayers(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    auto world = std::make_unique<World>();
    world->MakeCurrent();
    SceneManager::LoadScene("TestLevel");
    world->Tick(Time::fixedDeltaTime);
    std::vector<PlayerController*> players;
    if (GameObject* first = GameObject::Find("Player2D")) players.push_back(first->GetComponent<PlayerController>());
    auto templ = Resources::Load<ObjectTemplate>("templates/Player");
    for (int i = 1; i < count && templ; ++i) {
        GameObject* copy = Instantiate(templ, Vector3(-0.1f * static_cast<float>(i), 2.0f, 0.0f), Quaternion::identity);
        players.push_back(copy->GetComponent<PlayerController>());
    }
    world->Tick(Time::fixedDeltaTime);
    int steps = 0;
    for (auto _ : state) {
        // Run right and back so the characters keep crossing the slopes.
        const float direction = (steps / 400) % 2 == 0 ? 1.0f : -1.0f;
        for (PlayerController* p : players) {
            if (p) p->SetRunning(Vector3(direction, 0.0f, 0.0f), true);
        }
        world->Tick(Time::fixedDeltaTime);
        ++steps;
    }
    state.counters["players"] = static_cast<double>(players.size());
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    world.reset();
    Debug::SetEchoToStderr(true);
}

} // namespace

BENCHMARK(RunPlayers)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// Cost of one player's physics step, player characters running over the test
// level: one, 10 and 100, each back and forth around its own spot, spread over
// the level so that none touches another (per-player cost should not grow
// with their number). Beside it the crowd: players started 0.1 apart, every
// one touching its neighbours, which adds the contacts and crossed boxes of
// each touching pair. Counter per_item: frame time (one fixed step) divided by
// the players; the ratio lines compare 100 players' per-player cost with one's.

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
#include "support/RatioReport.hpp"

using namespace engine;
using Tallowick::Wrenfall::PlayerController;

namespace {

const benchsupport::RatioReport scaling("per_player_step_100_vs_1", "RunPlayers/100", "RunPlayers/1", 1.5);
const benchsupport::RatioReport crowd("per_player_step_crowd_100_vs_1", "RunCrowdedPlayers/100", "RunPlayers/1", 0.0);

// Spots on the level's two floors, clear of walls, edges and each other.
float SpreadSpot(int i, int count) {
    if (count == 1) return 0.0f;
    const float span = 130.0f;
    const float x = -15.0f + span * static_cast<float>(i) / static_cast<float>(count - 1);
    // Skip the drop from the ground to the low floor (x 56..68).
    return x < 56.0f ? x : x + 12.0f;
}

float CrowdSpot(int i, int) { return -0.1f * static_cast<float>(i); }

void Run(benchmark::State& state, float (*spot)(int, int)) {
    Debug::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    auto world = std::make_unique<World>();
    world->MakeCurrent();
    SceneManager::LoadScene("TestLevel");
    world->Tick(Time::fixedDeltaTime);
    std::vector<PlayerController*> players;
    std::vector<float> homes;
    if (GameObject* first = GameObject::Find("Player2D")) {
        first->transform->SetPosition(Vector3(spot(0, count), 2.0f, 0.0f));
        players.push_back(first->GetComponent<PlayerController>());
        homes.push_back(spot(0, count));
    }
    auto templ = Resources::Load<ObjectTemplate>("templates/Player");
    for (int i = 1; i < count && templ; ++i) {
        GameObject* copy = Instantiate(templ, Vector3(spot(i, count), 2.0f, 0.0f), Quaternion::identity);
        players.push_back(copy->GetComponent<PlayerController>());
        homes.push_back(spot(i, count));
    }
    world->Tick(Time::fixedDeltaTime);
    std::vector<float> directions(players.size(), 1.0f);
    int steps = 0;
    for (auto _ : state) {
        // Back and forth around each spot, so the characters keep crossing the slopes near it.
        for (size_t i = 0; i < players.size(); ++i) {
            PlayerController* p = players[i];
            if (!p) continue;
            const float x = p->transform->GetPosition().x;
            if (x > homes[i] + 2.0f) directions[i] = -1.0f;
            if (x < homes[i] - 2.0f) directions[i] = 1.0f;
            p->SetRunning(Vector3(directions[i], 0.0f, 0.0f), true);
        }
        world->Tick(Time::fixedDeltaTime);
        ++steps;
    }
    state.counters["players"] = static_cast<double>(players.size());
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(steps) * static_cast<double>(players.size()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.reset();
    Debug::SetEchoToStderr(true);
}

void RunPlayers(benchmark::State& state) { Run(state, &SpreadSpot); }
void RunCrowdedPlayers(benchmark::State& state) { Run(state, &CrowdSpot); }

} // namespace

BENCHMARK(RunPlayers)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(RunCrowdedPlayers)->Arg(100)->Unit(benchmark::kMicrosecond);

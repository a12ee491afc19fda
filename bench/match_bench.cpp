// Cost of one physics step of a match with 8 avatars on the test map: the
// coordinator applies one snapshot a step, the 7 remote avatars blend towards
// it, and the local avatar is corrected and replays 10 unanswered frames.
// Baseline: the same 8 avatars standing with no snapshot. Counter per_item:
// one step (a fixed step and its frame); share_of_20ms: that over the 20 ms step.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "support/RatioReport.hpp"

using namespace engine;
using namespace Tallowick::Wrenfall;

namespace {

// Both strings must stay equal to the names that the BENCHMARK lines at the end of the file
// register.
const benchsupport::RatioReport match("match_step_vs_standing", "MatchStep", "StandingStep", 0.0);

constexpr uint16_t kOwn = 1;
constexpr int kPlayers = 8;
constexpr uint32_t kReplay = 10;
// Used only for the share counter; the world itself advances by Time::fixedDeltaTime.
constexpr double kStepMs = 20.0;

// Only id, x and frame vary. The y of 1 is the height the avatars are spawned at, so a correction
// or blend is sideways only.
PlayerUpdateData Entry(uint16_t id, float x, uint32_t frame) {
    return PlayerUpdateData(id, 0.0f, {x, 1.0f}, false, 3, frame, 99, {}, false, std::vector<bool>(10, false), {},
                            false, {});
}

// Setup and timed loop for both benchmarks. NetworkMove and Tick run either way, so the two timed
// loops differ only in the snapshot built and queued before each step.
void Step(benchmark::State& state, bool withSnapshots) {
    Debug::SetEchoToStderr(false);
    Physics2D::ResetSettings();
    auto world = std::make_unique<World>();
    world->MakeCurrent();
    SceneManager::LoadScene("PTB_1", LoadSceneMode::Additive);
    world->Tick(Time::fixedDeltaTime);

    auto* manager = GameObject::Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
    manager->UseBackendButtonLocallyDuringTesting = true;
    manager->PlayerId = kOwn;
    auto* coordinator = GameObject::Create("ClientGameManager")->AddComponent<ClientGameManager>();
    const auto avatar = Resources::Load<ObjectTemplate>("templates/multiplayer/ClientPlayer");
    std::vector<ClientPlayerController*> players;
    for (uint16_t id = kOwn; id < kOwn + kPlayers; ++id) {
        auto* player = Instantiate(avatar)->GetComponent<ClientPlayerController>();
        // Avatars start 4 apart: id 1 at x = -14, id 2 at -10, up to id 8 at 14.
        player->Initialize(id, "Player " + std::to_string(id), Vector3(-14.0f + 4.0f * (id - kOwn), 1.0f, 0.0f), 0);
        coordinator->players[id] = player;
        players.push_back(player);
    }
    coordinator->isGameStarted = true;
    // Untimed ticks, so that spawning and the first frames stay out of the measurement.
    for (int i = 0; i < 50; ++i) world->Tick(Time::fixedDeltaTime);

    ClientPlayerController* own = players.front();
    uint32_t frame = 0;
    float drift = 0.0f;
    // Captures frame and drift by reference, so numbering and movement carry on from the warm-up
    // into the timed loop. The first snapshot is number 1.
    auto snapshot = [&] {
        GameUpdateData update;
        update.Frame = ++frame;
        // The server is 10 frames behind and 0.3 off: a correction and a 10-frame replay.
        const uint32_t answered = own->simulationFrame >= kReplay ? own->simulationFrame - kReplay : 0;
        const float ownX = own->transform->GetPosition().x + 0.3f;
        update.PlayerUpdateDataArrays.push_back(PlayerUpdateDataArray({Entry(kOwn, ownX, answered)}));
        // A sawtooth: 0.05 further each snapshot, then back to -2 once past 2, so the remote
        // targets keep moving but stay near their spawn points.
        drift = drift > 2.0f ? -2.0f : drift + 0.05f;
        for (int i = 1; i < kPlayers; ++i) {
            const float x = -14.0f + 4.0f * static_cast<float>(i) + drift;
            update.PlayerUpdateDataArrays.push_back(
                PlayerUpdateDataArray({Entry(static_cast<uint16_t>(kOwn + i), x, frame)}));
        }
        coordinator->gameUpdateBuffer.Add(std::move(update));
    };
    if (withSnapshots) {
        // One snapshot more than the ticks that follow: 21 are queued over 20 warm-up steps.
        snapshot();
        for (int i = 0; i < 20; ++i) {
            snapshot();
            own->NetworkMove(1.0f, 0.0f);
            world->Tick(Time::fixedDeltaTime);
        }
    }

    int steps = 0;
    for (auto _ : state) {
        if (withSnapshots) snapshot();
        // Fifty steps right, then fifty left, so the avatar stays around its start however many
        // iterations run.
        own->NetworkMove(steps % 100 < 50 ? 1.0f : -1.0f, 0.0f);
        world->Tick(Time::fixedDeltaTime);
        ++steps;
    }
    // Inverted rate, that is time divided by steps: 1000 steps in 0.5 s give 0.5 ms.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Steps become game seconds first: 1000 steps are 20 s, and 0.5 s spent on them gives 0.025,
    // or 2.5% of the step.
    state.counters["share_of_20ms"] = benchmark::Counter(static_cast<double>(steps) * kStepMs / 1000.0,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Destroyed before the echo is switched back on, so anything logged during teardown stays
    // quiet too.
    world.reset();
    Debug::SetEchoToStderr(true);
}

void MatchStep(benchmark::State& state) { Step(state, true); }
void StandingStep(benchmark::State& state) { Step(state, false); }

} // namespace

BENCHMARK(MatchStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(StandingStep)->Unit(benchmark::kMicrosecond);

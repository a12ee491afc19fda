// The main road, headless at 60 frames a second as the app runs it:
// - ColdStartToMenu: wall time from opening a data folder to the level map
//   filled from the record, through "SplashScreen" (its continue pressed as
//   soon as it shows) and a remembered social sign-in. Baseline: the same
//   start-up and as many frames of an empty world. Aim: under 1 s.
// - PlayLevel1: "Level 1" from PLAY to the end flag under its script (data/level_1.txt).
//   Reported as game seconds per wall second; baseline: as many frames of an
//   empty world. Aim: 1000 or more.
// Both print their figures as counters, with the ratio to the baseline.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "levels/flow/FlagPole_Temp.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "platform/audio/AudioWorldSystem.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/EmbeddedBackend.hpp"
#include "support/RememberedPlayer.hpp"
#include "support/ScratchFolder.hpp"

namespace fs = std::filesystem;
using namespace Tallowick::Wrenfall;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int MaxFrames = 20000;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What the app opens before its first frame, on one data folder.
class Game {
public:
    explicit Game(const fs::path& folder) {
        backend = benchsupport::OpenDataFolder(folder);
        ItemDatabase::Initialise();
        engine::Screen::Reset();
        engine::Application::isPlaying = true;
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        platform::AudioWorldSystem::Install(*world);
        engine::Input::Reset();
    }
    ~Game() {
        world->SendApplicationQuit();
        world->Shutdown();
        world.reset();
        engine::Input::Reset();
        platform::BackendClient::Install(nullptr);
        backend.reset();
        benchsupport::CloseDataFolder();
    }
    void InstallAccount() {
        if (auto account = engine::Resources::Load<engine::ObjectTemplate>(GameApp::accountTemplate)) {
            engine::Instantiate(account);
        }
    }
    void Frame() { world->Tick(FrameSeconds); }

    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::unique_ptr<engine::World> world;
};

// A player who signed in with the social network and chose a name, as a first run leaves it.
std::unique_ptr<benchsupport::ScratchFolder> SeedRememberedPlayer() {
    auto folder = std::make_unique<benchsupport::ScratchFolder>("wrenfall-bench-seed");
    Game game(folder->Path());
    if (!benchsupport::RememberPlayer(*game.backend))
        engine::Debug::LogError("flow_bench: the remembered player could not be made");
    return folder;
}

// Frames from "SplashScreen" to the filled map, the account object made first as the app does.
int RunToMenu(Game& game) {
    game.InstallAccount();
    return benchsupport::RunSplashToMenu([&] { game.Frame(); }, MaxFrames);
}

// The cost of the frames themselves: the same start-up and as many frames of an empty world.
double EmptyFramesSeconds(const fs::path& seed, int frames) {
    const benchsupport::ScratchFolder folder("wrenfall-bench-run", seed);
    const auto start = Clock::now();
    {
        Game game(folder.Path());
        for (int i = 0; i < frames; ++i) game.Frame();
    }
    return Seconds(Clock::now() - start);
}

void ColdStartToMenu(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const auto seed = SeedRememberedPlayer();
    double total = 0.0, baseline = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const benchsupport::ScratchFolder folder("wrenfall-bench-run", seed->Path());
        const auto start = Clock::now();
        {
            Game game(folder.Path());
            frames = RunToMenu(game);
        }
        const double wall = Seconds(Clock::now() - start);
        state.SetIterationTime(wall);
        total += wall;
        if (frames < 0) state.SkipWithError("the menu was not reached");
        baseline += EmptyFramesSeconds(seed->Path(), frames);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["wall_ms"] = 1000.0 * total / runs;
    state.counters["baseline_ms"] = 1000.0 * baseline / runs;
    state.counters["ratio"] = total / baseline;
    engine::Debug::SetEchoToStderr(true);
}

void PlayLevel1(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const auto seed = SeedRememberedPlayer();
    double gameSeconds = 0.0, wallSeconds = 0.0, baselineSeconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const benchsupport::ScratchFolder folder("wrenfall-bench-run", seed->Path());
        {
            Game game(folder.Path());
            if (RunToMenu(game) < 0) state.SkipWithError("the menu was not reached");
            // The script counts from the level's first frame; started with PLAY, a few frames before the
            // level is in, it runs that much early, well within its slack.
            engine::InputScript script = engine::InputScript::LoadFile(fs::path(WRENFALL_BENCH_DATA) / "level_1.txt");
            if (!script.errors.empty()) state.SkipWithError("the script of Level 1 has bad lines");
            for (auto& event : script.events) event.frame += engine::Time::frameCount + 1;
            engine::Input::SetSource(std::make_shared<engine::ScriptedInputSource>(std::move(script)));

            const auto start = Clock::now();
            const double startTime = engine::Time::time;
            LevelLoader::Instance()->UpdateSceneIndex("Level 1");
            LevelLoader::Instance()->BTN_ACTION_PLAY();
            FlagPole_Temp* flag = nullptr;
            for (frames = 0; frames < MaxFrames && !(flag && flag->HasPlayerTouchedFlag()); ++frames) {
                game.Frame();
                if (!flag) flag = engine::Object::FindObjectOfType<FlagPole_Temp>();
            }
            const double wall = Seconds(Clock::now() - start);
            state.SetIterationTime(wall);
            wallSeconds += wall;
            gameSeconds += engine::Time::time - startTime;
            if (frames >= MaxFrames) state.SkipWithError("the flag was not reached");
        }
        const auto start = Clock::now();
        {
            engine::World empty;
            empty.MakeCurrent();
            for (int i = 0; i < frames; ++i) empty.Tick(FrameSeconds);
        }
        baselineSeconds += Seconds(Clock::now() - start);
    }
    state.counters["frames"] = frames;
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["baseline_game_s_per_wall_s"] = gameSeconds / baselineSeconds;
    state.counters["ratio"] = wallSeconds / baselineSeconds;
    engine::Debug::SetEchoToStderr(true);
}

} // namespace

BENCHMARK(ColdStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PlayLevel1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Each story level played headless to its end flag under its input script, with fixed
// 1/60 s frames and no pacing, on the app's headless runner: a remembered player reaches
// the level map (untimed), then PLAY for the level, its script from the level's first
// frame. The levels are the rows of data/levels.json (the scene the map loads, which is
// "Level 6" and "Level 7" for the demo's levels 9 and 13, and a script whose
// frames count from the level's start), so a new level is a row and a script.
// - Level/<scene>: game seconds per wall second from PLAY to the flag (aim: 1000 or more
//   on one core) and the peak resident memory meanwhile (aim: under 100 MB).
// - EmptyFrames/<scene>: baseline, as many frames of an empty world.
// The ratio line is the level's cost per game second over the empty frames'.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/Encryption.hpp"
#include "account/GDPRTargetingAdsOptIn.hpp"
#include "app/GameApp.hpp"
#include "app/HeadlessRunner.hpp"
#include "core/items/ItemDatabase.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/FlagPole_Temp.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "platform/ads/AdvertClient.hpp"
#include "platform/ads/AdvertService.hpp"
#include "platform/ads/AdvertWorldSystem.hpp"
#include "platform/analytics/AnalyticsClient.hpp"
#include "platform/analytics/AnalyticsService.hpp"
#include "platform/audio/AudioWorldSystem.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/EmbeddedBackend.hpp"
#include "support/RatioReport.hpp"
#include "support/RememberedPlayer.hpp"
#include "support/ScratchFolder.hpp"

namespace fs = std::filesystem;
using namespace Tallowick::Wrenfall;
using Clock = std::chrono::steady_clock;

namespace {

// Ten minutes of game time: far beyond any level, so only a stuck run reaches it.
constexpr int MaxFrames = 36000;

struct LevelRow {
    std::string scene;
    fs::path script;
};

std::vector<LevelRow> ReadLevels() {
    const fs::path table = fs::path(WRENFALL_BENCH_DATA) / "levels.json";
    std::ifstream in(table);
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    std::vector<LevelRow> rows;
    if (!json.is_object() || !json.contains("levels") || !json["levels"].is_array()) {
        engine::Debug::LogError("level_bench: " + table.string() + " holds no \"levels\" list");
        return rows;
    }
    for (const auto& row : json["levels"]) {
        if (!row.is_object() || !row.value("scene", nlohmann::json()).is_string() ||
            !row.value("script", nlohmann::json()).is_string()) {
            engine::Debug::LogError("level_bench: a row of " + table.string() + " lacks its scene or script");
            continue;
        }
        rows.push_back({row["scene"].get<std::string>(), table.parent_path() / row["script"].get<std::string>()});
    }
    return rows;
}

// The frame count each level ran to its flag, for its baseline.
std::map<std::string, int>& LevelFrames() {
    static std::map<std::string, int> frames;
    return frames;
}

// Peak resident memory starts again from what is resident now (Linux: "5" to clear_refs).
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What the headless app opens before its first frame, on a fresh data folder.
class HeadlessGame {
public:
    explicit HeadlessGame(fs::path folder) : folder_(std::move(folder)) {
        backend = benchsupport::OpenDataFolder(folder_);
        const fs::path content = engine::DataFolder::ContentPath();
        analytics_ = std::make_unique<platform::AnalyticsService>((folder_ / GameApp::analyticsFileName).string());
        platform::AnalyticsClient::Install(analytics_.get());
        adverts_ = std::make_unique<platform::AdvertService>();
        GDPRTargetingAdsOptIn::PassStoredConsent(*adverts_);
        adverts_->Initialize();
        platform::AdvertClient::Install(adverts_.get());
        Encryption::LoadSettings(content / Encryption::SettingsFile);
        ItemDatabase::Initialise();
        engine::Screen::Reset();
        engine::Application::isPlaying = true;
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        platform::AudioWorldSystem::Install(*world);
        platform::AdvertWorldSystem::Install(*world);
        if (auto account = engine::Resources::Load<engine::ObjectTemplate>(GameApp::accountTemplate)) {
            engine::Instantiate(account);
        }
        engine::Input::Reset();
    }
    ~HeadlessGame() {
        world->SendApplicationQuit();
        world->Shutdown();
        world.reset();
        engine::Input::Reset();
        platform::AdvertClient::Install(nullptr);
        platform::AnalyticsClient::Install(nullptr);
        platform::BackendClient::Install(nullptr);
        adverts_.reset();
        analytics_.reset();
        backend.reset();
        benchsupport::CloseDataFolder();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Frame() { HeadlessRunner().Run(*world, 1); }

    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::EmbeddedBackend> backend;

private:
    fs::path folder_;
    std::unique_ptr<platform::AnalyticsService> analytics_;
    std::unique_ptr<platform::AdvertService> adverts_;
};

// A player who signed in with the social network and chose a name, as a first run leaves it.
std::unique_ptr<benchsupport::ScratchFolder> SeedRememberedPlayer() {
    auto folder = std::make_unique<benchsupport::ScratchFolder>("wrenfall-level-bench-seed");
    HeadlessGame game(folder->Path());
    if (!benchsupport::RememberPlayer(*game.backend))
        engine::Debug::LogError("level_bench: the remembered player could not be made");
    return folder;
}

// The script's frames count from the level's first frame; the input hub counts from the world's.
std::shared_ptr<engine::ScriptedInputSource> StartingNow(engine::InputScript script) {
    for (auto& event : script.events) event.frame += engine::Time::frameCount;
    return std::make_shared<engine::ScriptedInputSource>(std::move(script));
}

// PLAY on the map for the row's level, then its script from the frame the level is in
// until its flag pole has been touched. Frames from PLAY; -1 at the cap.
int PlayToFlag(HeadlessGame& game, const std::string& scene, const engine::InputScript& script) {
    LevelLoader::Instance()->UpdateSceneIndex(scene);
    LevelLoader::Instance()->BTN_ACTION_PLAY();
    FlagPole_Temp* flag = nullptr;
    for (int frame = 1; frame <= MaxFrames; ++frame) {
        game.Frame();
        if (!flag) {
            engine::Scene* level = engine::SceneManager::GetSceneByName(scene);
            flag = level && level->isLoaded ? engine::Object::FindObjectOfType<FlagPole_Temp>() : nullptr;
            if (flag) engine::Input::SetSource(StartingNow(script));
        }
        if (flag && flag->HasPlayerTouchedFlag()) return frame;
    }
    return -1;
}

void Report(benchmark::State& state, double wall, double gameSeconds) {
    state.counters["game_s_per_wall_s"] = gameSeconds / wall;
    state.counters["per_item"] = wall / gameSeconds;
}

void PlayLevel(benchmark::State& state, const LevelRow& row) {
    engine::Debug::SetEchoToStderr(false);
    const engine::InputScript script = engine::InputScript::LoadFile(row.script);
    if (!script.errors.empty()) {
        state.SkipWithError(("the script " + row.script.string() + " has bad lines").c_str());
        for (auto _ : state) {}
        return;
    }
    const auto seed = SeedRememberedPlayer();
    double wall = 0.0, gameSeconds = 0.0, peak = 0.0;
    int frames = 0;
    for (auto _ : state) {
        // The game goes before its folder, which goes however the run ends.
        const benchsupport::ScratchFolder folder("wrenfall-level-bench-run", seed->Path());
        HeadlessGame game(folder.Path());
        if (benchsupport::RunSplashToMenu([&] { game.Frame(); }, MaxFrames) < 0) {
            state.SkipWithError("the level map was not reached");
            break;
        }
        // The draws the tests play the levels with.
        engine::Random::InitState(1);
        ResetPeakMemory();
        const double startTime = engine::Time::time;
        const auto start = Clock::now();
        frames = PlayToFlag(game, row.scene, script);
        const double run = Seconds(Clock::now() - start);
        peak = std::max(peak, PeakMemoryMB());
        state.SetIterationTime(run);
        wall += run;
        gameSeconds += engine::Time::time - startTime;
        if (frames < 0) {
            state.SkipWithError(("the end flag of \"" + row.scene + "\" was not reached").c_str());
            break;
        }
    }
    engine::Debug::SetEchoToStderr(true);
    if (frames < 0 || wall <= 0.0) return;
    LevelFrames()[row.scene] = frames;
    state.counters["frames"] = frames;
    state.counters["peak_rss_mb"] = peak;
    Report(state, wall, gameSeconds);
}

void EmptyFrames(benchmark::State& state, const LevelRow& row) {
    const auto found = LevelFrames().find(row.scene);
    if (found == LevelFrames().end()) {
        state.SkipWithError(("\"" + row.scene + "\" did not reach its flag: no frame count").c_str());
        for (auto _ : state) {}
        return;
    }
    double wall = 0.0;
    for (auto _ : state) {
        engine::Application::isPlaying = true;
        engine::World empty;
        empty.MakeCurrent();
        const auto start = Clock::now();
        HeadlessRunner().Run(empty, found->second);
        const double run = Seconds(Clock::now() - start);
        state.SetIterationTime(run);
        wall += run;
    }
    state.counters["frames"] = found->second;
    Report(state, wall, state.iterations() * found->second * HeadlessRunner::frameSeconds);
}

// One pair of benchmarks and a ratio line per row; baselines run after the levels they copy.
const bool registered = [] {
    const std::vector<LevelRow> rows = ReadLevels();
    for (const LevelRow& row : rows) {
        benchmark::RegisterBenchmark(("Level/" + row.scene).c_str(), PlayLevel, row)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    for (const LevelRow& row : rows) {
        benchmark::RegisterBenchmark(("EmptyFrames/" + row.scene).c_str(), EmptyFrames, row)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchsupport::RatioReport(row.scene + " over empty frames", "Level/" + row.scene + "/iterations:3/manual_time",
                                  "EmptyFrames/" + row.scene + "/iterations:3/manual_time", 0.0);
    }
    return true;
}();

} // namespace

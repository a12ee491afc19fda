/*
 * Brings the game up in a fixed order, runs its frames and takes it down again. Run checks the
 * options against the disk first, then settles the data folder, because the preferences, the
 * protected store and the backend database all live under it. The account is built once a current
 * world exists and before the start scene loads. From there one world passes through either the
 * window loop or the headless loop, then the screenshot, then quit and shutdown. Failures before
 * the world exists return at once; later ones only set the exit code, so the shutdown steps still
 * run.
 */
#include "app/GameApp.hpp"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "account/ClientUserDataManager.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/SceneDrawer.hpp"
#include "app/ScreenshotWriter.hpp"
#include "app/SdlInputSource.hpp"
#include "app/WindowRunner.hpp"
#include "core/items/ItemDatabase.hpp"
#include "engine/Debug.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/BackendClientSettings.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

namespace fs = std::filesystem;

namespace Tallowick::Wrenfall {

using engine::Debug;

GameApp::GameApp(CommandLine::Options options) : options_(std::move(options)) {}

// The installed client is a plain pointer to the object `backend_` owns, so it is taken back
// before the member is destroyed. If another client has been installed since, that one stays.
GameApp::~GameApp() {
    if (platform::BackendClient::Current() == backend_.get()) platform::BackendClient::Install(nullptr);
}

bool GameApp::DisplayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (value && *value) return true;
    }
    return false;
}

// Runs before the data folder is touched, so a mistyped path ends the run without leaving anything
// on disk. The error_code overloads make a failed lookup read as "not there" instead of throwing.
bool GameApp::CheckInputFiles() const {
    std::error_code ec;
    if (!options_.script.empty() && !fs::is_regular_file(options_.script, ec)) {
        Debug::LogError("wrenfall: the input script " + options_.script.string() + " is not a readable file");
        return false;
    }
    if (!options_.screenshot.empty()) {
        const fs::path folder = options_.screenshot.parent_path();
        // A bare name such as "shot.png" has an empty parent path and means the current folder, so
        // there is nothing to check.
        if (!folder.empty() && !fs::is_directory(folder, ec)) {
            Debug::LogError("wrenfall: the screenshot folder " + folder.string() + " does not exist");
            return false;
        }
    }
    return true;
}

// The folder is prepared before it becomes the persistent path, so a failure leaves the path
// setting as it was. OpenStores and OpenBackend depend on this having succeeded.
bool GameApp::PrepareDataFolder() const {
    const fs::path folder = options_.dataDir.empty() ? engine::DataFolder::PersistentDataPath() : options_.dataDir;
    // The folder holds the player's accounts: owner only.
    std::string why;
    if (!engine::DataFolder::PreparePrivateFolder(folder, why)) {
        Debug::LogError("wrenfall: the data folder " + folder.string() + " could not be created: " + why);
        return false;
    }
    engine::DataFolder::SetPersistentDataPath(folder);
    Debug::Log("wrenfall: data folder " + folder.string());
    return true;
}

void GameApp::OpenStores() {
    // Both follow the data folder; touching them reads what an earlier run left.
    engine::PlayerPrefs::HasKey("");
    engine::ProtectedStore::Shared().HasKey("");
}

void GameApp::OpenBackend() {
    platform::EmbeddedBackendSettings settings;
    const fs::path content = engine::DataFolder::ContentPath();
    // The database is written during play and so goes to the data folder; the title data,
    // catalogue and client settings are read from the content folder.
    settings.databasePath = (engine::DataFolder::PersistentDataPath() / "backend.sqlite").string();
    settings.titleDataPath = (content / "backend" / "title.json").string();
    settings.LoadCatalog((content / "backend" / "catalog.json").string());
    platform::BackendClientSettings::LoadFile((content / "backend" / "client.json").string());
    try {
        // The constructor may throw. Then `backend_` stays null, Install is skipped and Run
        // carries on.
        backend_ = std::make_unique<platform::EmbeddedBackend>(std::move(settings));
        platform::BackendClient::Install(backend_.get());
    } catch (const std::exception& e) {
        // The game still runs; sign-in reports the missing backend.
        Debug::LogError(std::string("wrenfall: the embedded backend could not be opened: ") + e.what());
    }
}

void GameApp::InstallAccount() {
    // One account per process, like the backend: the record store with the shared status banner and error
    // panel, kept across scene loads, so its quit hook runs whichever scene is open.
    if (auto account = engine::Resources::Load<engine::ObjectTemplate>(accountTemplate)) {
        if (engine::Instantiate(account)) return;
    }
    Debug::LogError(std::string("wrenfall: the account template ") + accountTemplate +
                    " could not be built; the record store runs without its banner and error panel");
    // Fallback when the template is missing or cannot be built: a plain object with just the
    // record store on it.
    engine::GameObject::Create("Account")->AddComponent<ClientUserDataManager>();
}

int GameApp::Run() {
    Debug::Log("wrenfall: starting");
    if (!CheckInputFiles()) return CommandLine::badUsageExitCode;
    // A folder the user named is a bad option value, exit code 2; trouble with the default folder
    // is a start-up failure, exit code 1.
    if (!PrepareDataFolder()) return options_.dataDir.empty() ? failureExitCode : CommandLine::badUsageExitCode;
    // Seeding comes before the stores, backend, items and scene, so random numbers they draw
    // already follow the seed.
    if (options_.seed) engine::Random::InitState(*options_.seed);
    OpenStores();
    OpenBackend();
    ItemDatabase::Initialise();

    std::unique_ptr<WindowRunner> window;
    if (!options_.headless) {
        if (DisplayPresent()) {
            window = std::make_unique<WindowRunner>();
            if (!window->Open()) {
                Debug::Log("wrenfall: no window could be opened; running headless");
                // From here on a null `window` is what marks a headless run, whether it was asked
                // for, no display was found or opening failed.
                window.reset();
            }
        } else {
            Debug::Log("wrenfall: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
        }
    }
    if (!window) engine::Screen::Reset();

    platform::AudioSystem& audio = platform::AudioSystem::Instance();
    // Device output is chosen only with a window; a headless run leaves the audio system as it is.
    if (window) audio.UseDeviceOutput();

    // HeadlessRunner stops as soon as this flag is false, so it has to be set before the frame
    // loop.
    engine::Application::isPlaying = true;
    engine::World world;
    world.MakeCurrent();
    platform::AudioWorldSystem::Install(world);
    InstallAccount();

    engine::Input::Reset();
    std::shared_ptr<engine::ScriptedInputSource> script;
    if (!options_.script.empty()) {
        script = std::make_shared<engine::ScriptedInputSource>();
        // Bad lines are logged and skipped; the rest still plays.
        script->LoadFile(options_.script);
    }
    // With a window the SDL source wraps the script, which may be null, so real and scripted input
    // come through one object. Headless, the script is the source by itself, and without a script
    // none is set.
    auto sdlInput = std::make_shared<SdlInputSource>(script);
    if (window) engine::Input::SetSource(sdlInput);
    else if (script) engine::Input::SetSource(script);

    SceneDrawer drawer;
    int exitCode = 0;
    if (!engine::SceneManager::LoadScene(options_.scene)) {
        Debug::LogError("wrenfall: the start scene \"" + options_.scene + "\" could not be loaded");
        exitCode = failureExitCode;
    } else if (window) {
        const int ran = window->Run(world, drawer, *sdlInput, options_.frames);
        Debug::Log("wrenfall: ran in a window for " + std::to_string(ran) + " frames");
    } else {
        // Without a window nobody can close the game, so a missing frame count becomes 600; the
        // window loop is handed the optional as it is.
        const int frames = options_.frames.value_or(CommandLine::defaultHeadlessFrames);
        const int ran = HeadlessRunner().Run(world, frames);
        Debug::Log("wrenfall: ran headless for " + std::to_string(ran) + " frames");
    }

    // Taken after the last frame but before shutdown, while the world still has objects to draw. A
    // failed scene load skips it, and a failed write turns a clean run into exit code 1.
    if (exitCode == 0 && !options_.screenshot.empty() &&
        !ScreenshotWriter::Write(world, drawer, options_.screenshot, engine::Screen::width, engine::Screen::height))
        exitCode = failureExitCode;

    // Quit hooks run first, while the objects they belong to still exist; Shutdown follows.
    world.SendApplicationQuit();
    world.Shutdown();
    engine::Input::Reset();
    window.reset();
    Debug::Log("wrenfall: stopped");
    return exitCode;
}

} // namespace Tallowick::Wrenfall

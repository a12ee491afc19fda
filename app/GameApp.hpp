#pragma once
// Start-up and shut-down of the game around its frame loop: the data folder,
// preferences and protected store, the embedded backend and its client
// settings, the item table, audio, the world with the player account and its
// start scene; then frames in a window (when a
// display is present and --headless is not given) or headless; then the
// optional screenshot and a clean quit.

#include <memory>

#include "app/CommandLine.hpp"

namespace platform {
class EmbeddedBackend;
}

namespace Tallowick::Wrenfall {

class GameApp {
public:
    static constexpr int failureExitCode = 1;
    // The player account object the app installs before the start scene.
    static constexpr const char* accountTemplate = "templates/account/Account";

    explicit GameApp(CommandLine::Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The process exit code: 0 after a clean run, 2 for bad option values
    // found only now (a script or screenshot folder that does not exist), 1
    // when start-up fails.
    int Run();

    // True when DISPLAY or WAYLAND_DISPLAY names a display.
    static bool DisplayPresent();
    // Null until Run opened it, or when it could not be opened.
    platform::EmbeddedBackend* Backend() const { return backend_.get(); }

private:
    bool CheckInputFiles() const;
    bool PrepareDataFolder() const;
    void OpenStores();
    void OpenBackend();
    void InstallAccount();

    CommandLine::Options options_;
    std::unique_ptr<platform::EmbeddedBackend> backend_;
};

} // namespace Tallowick::Wrenfall

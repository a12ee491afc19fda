#pragma once
// The road from a fresh start to the level map for a player the game already
// knows, shared by the benchmarks that start there: the data folder and
// backend the app opens, the sign-in a first run leaves behind, and the run
// from "SplashScreen" to the filled map.

#include <filesystem>
#include <functional>
#include <memory>

namespace platform {
class EmbeddedBackend;
}

namespace benchsupport {

// Points the stores at folder (loading the prefs and the protected store) and
// installs an embedded backend kept there, set up from content/backend.
std::unique_ptr<platform::EmbeddedBackend> OpenDataFolder(const std::filesystem::path& folder);

// Lets go of the data folder when a run's game has gone: the cache, bound to
// the first folder its player signed in on, would otherwise keep writing there
// (and reading that run's progress) in every later run of the process.
void CloseDataFolder();

// Signs the local social identity in (creating the account), names it "Wren"
// and stores its token, on the data folder the game has open. False when the
// backend never confirmed the name.
bool RememberPlayer(platform::EmbeddedBackend& backend);

// The level map shows the stored progress once the record has renumbered its list.
bool MenuReady();

// Loads "SplashScreen" and runs frames, pressing the splash's continue once it
// shows, until the map is filled. Frames run, or -1 after maxFrames.
int RunSplashToMenu(const std::function<void()>& frame, int maxFrames);

} // namespace benchsupport

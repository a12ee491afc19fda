#pragma once
// Where the game keeps its files. The persistent data folder holds what the
// player's install writes (preferences, caches, save file); the content folder
// holds the authored, read-only content (scenes, templates, assets).

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // Set by the app from --data-dir; otherwise $XDG_DATA_HOME/wrenfall or
    // ~/.local/share/wrenfall.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // WRENFALL_CONTENT_DIR, else the source tree's content/ folder.
    static std::filesystem::path ContentPath();
    static void SetContentPath(const std::filesystem::path& path);

    // Forgets both overrides (tests restore the defaults).
    static void Reset();
};

} // namespace engine

#pragma once
// Where the game keeps its files. The persistent data folder holds what the
// player's install writes (preferences, caches, save file); the content folder
// holds the authored, read-only content (scenes, templates, assets).

#include <filesystem>
#include <string>
#include <string_view>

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

    // Account files are the player's alone. Makes the folder and any missing
    // parent with permission 0700; an existing folder that group or others may
    // use is restricted to its owner with one warning. False (reason in `why`)
    // when the folder cannot be made.
    static bool PreparePrivateFolder(const std::filesystem::path& folder, std::string& why);
    // Only makes the missing folders (0700); existing ones are left as they are.
    static bool MakeMissingFolders(const std::filesystem::path& folder, std::string& why);
    // An existing file that group or others may read becomes 0600, with one
    // warning naming `what` and the path. A missing file is left alone.
    static void RestrictToOwner(const std::filesystem::path& file, std::string_view what);
};

} // namespace engine

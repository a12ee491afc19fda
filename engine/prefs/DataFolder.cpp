/*
 * Resolves the data and content folders, and makes or restricts folders and files on disk. Each
 * path is the override if one was set, else a default worked out from the environment at the time
 * of the call; one mutex guards both overrides, and the getters return copies.
 * PreparePrivateFolder first runs MakeMissingFolders and then tightens the folder's permissions. A
 * failed chmod is logged but does not fail the call.
 */
#include "engine/prefs/DataFolder.hpp"

#include "engine/Debug.hpp"

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#ifndef WRENFALL_SOURCE_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define WRENFALL_SOURCE_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

// An empty optional means no override, while an override holding an empty path still counts as
// set.
struct Folders {
    std::mutex mutex;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> content;
};

// Built on first use, so it is ready even for calls made during static initialization.
Folders& TheFolders() {
    static Folders folders;
    return folders;
}

std::filesystem::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the result would be the relative path
    // "wrenfall".
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "wrenfall";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "wrenfall";
    return std::filesystem::current_path() / "wrenfall-data";
}

std::filesystem::path DefaultContentPath() {
    const char* env = std::getenv("WRENFALL_CONTENT_DIR");
    if (env != nullptr && *env != '\0') return std::filesystem::path(env);
    return std::filesystem::path(WRENFALL_SOURCE_CONTENT_DIR);
}

} // namespace

std::filesystem::path DataFolder::PersistentDataPath() {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    return f.data ? *f.data : DefaultDataPath();
}

void DataFolder::SetPersistentDataPath(const std::filesystem::path& path) {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    f.data = path;
}

std::filesystem::path DataFolder::ContentPath() {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    return f.content ? *f.content : DefaultContentPath();
}

void DataFolder::SetContentPath(const std::filesystem::path& path) {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    f.content = path;
}

void DataFolder::Reset() {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    f.data.reset();
    f.content.reset();
}

bool DataFolder::MakeMissingFolders(const std::filesystem::path& folder, std::string& why) {
    // A bare file name has an empty parent path, meaning the working directory, so there is
    // nothing to make.
    if (folder.empty()) return true;
    // Missing folders from the outermost in, each made 0700 (create_directories would use 0777 - umask).
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Climbs to the nearest ancestor that exists. For /a/b/c with only /a present, the list
    // becomes /a/b/c, /a/b, and the reverse walk below makes /a/b first.
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        // A root is its own parent, so without this the climb could go on forever.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is no failure: another process may have made the folder meanwhile, and "a/b/"
        // lists the same folder twice, as "a/b/" and "a/b". If a plain file has the name, the next
        // mkdir or the final check reports it.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            why = "cannot make the folder " + it->string() + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        why = folder.string() + " is not a folder";
        return false;
    }
    return true;
}

bool DataFolder::PreparePrivateFolder(const std::filesystem::path& folder, std::string& why) {
    if (!MakeMissingFolders(folder, why)) return false;
    struct stat st {};
    // The mask 077 picks the group and other bits: 0755 leaves 055, so the folder is restricted to
    // 0700. The owner's bits are kept, so 0550 becomes 0500.
    if (::stat(folder.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        if (::chmod(folder.c_str(), st.st_mode & 0700) == 0) {
            Debug::LogWarning("Data folder \"" + folder.string() +
                              "\" was open to other users; restricted to its owner");
        } else {
            Debug::LogWarning("Data folder \"" + folder.string() +
                              "\" is open to other users and cannot be restricted: " + std::strerror(errno));
        }
    }
    return true;
}

void DataFolder::RestrictToOwner(const std::filesystem::path& file, std::string_view what) {
    struct stat st {};
    // A file that cannot be examined is skipped without a log line, like one that is already
    // private.
    if (::stat(file.c_str(), &st) != 0 || (st.st_mode & 077) == 0) return;
    // Unlike for folders, the mode is set outright, so 0444 also becomes 0600 and the owner gains
    // write access.
    if (::chmod(file.c_str(), 0600) == 0) {
        Debug::LogWarning(std::string(what) + " \"" + file.string() +
                          "\" was readable by others; restricted to its owner");
    } else {
        Debug::LogWarning(std::string(what) + " \"" + file.string() +
                          "\" is readable by others and cannot be restricted: " + std::strerror(errno));
    }
}

} // namespace engine

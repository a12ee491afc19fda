#include "engine/prefs/DataFolder.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

#ifndef WRENFALL_SOURCE_CONTENT_DIR
#define WRENFALL_SOURCE_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> content;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

std::filesystem::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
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

} // namespace engine

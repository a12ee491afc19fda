/*
 * Replaces whole files by way of a sibling temp file, and renames damaged files out of the way.
 * Write makes the missing folders, fills and flushes the temp file, renames it over the target and
 * then flushes the folder; a failed write or rename removes the temp file. A stop planned
 * beforehand waits in one static slot, cuts the next write short and leaves the temp file behind.
 */
#include "engine/prefs/AtomicFile.hpp"

#include "engine/prefs/DataFolder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<AtomicFile::Stop>& PlannedStop() {
    static std::optional<AtomicFile::Stop> stop;
    return stop;
}

// A write may take fewer bytes than asked, so the loop moves on by what was accepted: if 4 of 10
// bytes go out, p advances by 4 and 6 are left. An interrupted call is retried; other errors
// return false with errno set for the caller.
bool WriteAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is only durable once the folder's entry is on disk too.
void FlushFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void AtomicFile::StopNextWrite(std::optional<Stop> stop) { PlannedStop() = stop; }

bool AtomicFile::Write(const fs::path& file, const std::string& bytes, unsigned mode, std::string& why) {
    // Emptying the slot first spends the stop even when this write fails before reaching it.
    const std::optional<Stop> stop = std::exchange(PlannedStop(), std::nullopt);
    if (!DataFolder::MakeMissingFolders(file.parent_path(), why)) return false;
    fs::path temp = file;
    // Appending the suffix keeps the temp file in the target's folder, and so on the same file
    // system, which rename needs.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // The temp file may be left over from an earlier run with other permissions.
    ::fchmod(fd, mode);
    if (stop) {
        // A kill leaves the temp file as far as it got and the target untouched.
        if (stop->point == StopPoint::AfterBytes) WriteAll(fd, bytes.data(), std::min(stop->bytes, bytes.size()));
        // BeforeWriting matches neither test, so it leaves an empty temp file.
        if (stop->point == StopPoint::BeforeRename && WriteAll(fd, bytes.data(), bytes.size())) ::fsync(fd);
        ::close(fd);
        why = "stopped before the write was complete";
        return false;
    }
    // The bytes must be on disk before the rename, or a crash could leave the new name on
    // incomplete data.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // The reason is read before close, which may change errno.
    if (!ok) why = std::strerror(errno);
    ::close(fd);
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    FlushFolder(file.parent_path());
    return true;
}

fs::path AtomicFile::SetAside(const fs::path& file) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path target = file;
    target += std::string(".corrupt-") + stamp;
    std::error_code ec;
    // A second file set aside within the same second gets "-2", the next "-3". If exists reports
    // an error it returns false, which ends the loop and leaves the verdict to the rename.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = file;
        target += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    return ec ? fs::path() : target;
}

} // namespace engine

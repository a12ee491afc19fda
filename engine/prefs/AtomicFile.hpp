#pragma once
// Whole-file writes that survive a kill at any moment: the bytes go to a temp
// file beside the target, are flushed to disk, and the temp file is renamed
// over the target (then the folder is flushed), so a reader finds the old
// file or the new one, never a mix. Shared by the preference stores, the
// offline cache and the other account files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AtomicFile {
public:
    // Writes `bytes` as `file` with permission `mode`. Missing folders are
    // made private (DataFolder::MakePrivateFolder). False, with the reason in
    // `why`, when the file could not be written; the old file then stays.
    static bool Write(const std::filesystem::path& file, const std::string& bytes, unsigned mode, std::string& why);

    // Renames a bad file to "<file>.corrupt-<UTC yyyymmdd-hhmmss>" (a number
    // appended when that exists); returns the new path, empty on failure.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    // Where a write stops as if the process were killed there: the temp file
    // is left as it stands and the target is not touched.
    enum class StopPoint { BeforeWriting, AfterBytes, BeforeRename };
    struct Stop {
        StopPoint point = StopPoint::BeforeWriting;
        // For AfterBytes: how many bytes reach the temp file.
        std::size_t bytes = 0;
    };
    // The next write stops there (kill tests); cleared after that one write.
    static void StopNextWrite(std::optional<Stop> stop);
};

} // namespace engine

#pragma once
// A fresh folder of the benchmark's own in the system's temporary folder
// (0700, as the game's data folders are), removed with all it holds when the
// object goes, so no run leaves its data folder behind, on whatever path the
// benchmark ends.

#include <filesystem>
#include <string>

namespace benchsupport {

class ScratchFolder {
public:
    // "<temp>/<prefix>-<random number>".
    explicit ScratchFolder(const std::string& prefix);
    // A new folder holding a copy of everything in `seed`.
    ScratchFolder(const std::string& prefix, const std::filesystem::path& seed);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace benchsupport

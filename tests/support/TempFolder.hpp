#pragma once
// A fresh folder of its own under the system temporary folder, made with a
// unique name (mkdtemp) and removed with everything in it when this goes.
// Two runs at once, of one build or of two, never share one.

#include <filesystem>
#include <string>

namespace support {

class TempFolder {
public:
    // The folder's name starts with `prefix`, to tell whose leftovers are whose.
    explicit TempFolder(const std::string& prefix = "wrenfall-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace support

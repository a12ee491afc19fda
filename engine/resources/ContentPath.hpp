#pragma once
// Content paths are relative, forward-slash paths under a content root, given
// without extension ("Items/Sword"). Paths from content or game code must not
// leave their root: "..", absolute paths and backslashes are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentPath {
public:
    // True when the path stays inside any root it is joined to.
    static bool IsSafe(std::string_view path);
    // root/path when safe; otherwise a logged refusal ("<what> refused ...") and nothing.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view path,
                                                        std::string_view what);
    // The file in root whose path without extension is `path`, taking the first
    // extension of `extensions` that exists ("" in the list means any extension).
    static std::optional<std::filesystem::path> FindFile(const std::filesystem::path& root, std::string_view path,
                                                         const std::vector<std::string>& extensions);
    // Every regular file under root/folder, depth first, in name order.
    static std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& root, std::string_view folder);
    // "a/b/c.json" under root -> "a/b/c".
    static std::string WithoutExtension(const std::filesystem::path& root, const std::filesystem::path& file);
};

} // namespace engine

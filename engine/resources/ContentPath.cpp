/*
 * Checks content paths as text and turns them into files on disk. Resolve and FindFile both go
 * through IsSafe before joining a path to its root, but only Resolve logs a refusal. Disk errors
 * are not thrown by the directory checks and listings that take an error code; they end in an
 * empty or shorter result.
 */
#include "engine/resources/ContentPath.hpp"

#include "engine/Debug.hpp"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

bool ContentPath::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes. With <= a trailing
    // slash gives one last empty segment, after which start is past the end.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> ContentPath::Resolve(const fs::path& root, std::string_view path, std::string_view what) {
    if (!IsSafe(path)) {
        Debug::LogError(std::string(what) + " refused the path \"" + std::string(path) +
                        "\": it must stay inside its content folder");
        return std::nullopt;
    }
    return root / fs::path(std::string(path));
}

std::optional<fs::path> ContentPath::FindFile(const fs::path& root, std::string_view path,
                                              const std::vector<std::string>& extensions) {
    if (!IsSafe(path)) return std::nullopt;
    fs::path base = root / fs::path(std::string(path));
    std::error_code ec;
    fs::path dir = base.parent_path();
    // The path has no extension, so its full last part is the stem to match: "v1.2" finds
    // "v1.2.json".
    std::string stem = base.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::vector<fs::path> candidates;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (entry.path().stem().string() == stem) candidates.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::sort(candidates.begin(), candidates.end());
    // The extension order outranks the name order: for {".txt", ".json"}, a.txt wins although
    // a.json sorts first.
    for (const std::string& ext : extensions)
        for (const fs::path& c : candidates)
            if (ext.empty() || c.extension().string() == ext) return c;
    return std::nullopt;
}

std::vector<fs::path> ContentPath::FilesUnder(const fs::path& root, std::string_view folder) {
    std::vector<fs::path> files;
    fs::path dir = folder.empty() ? root : root / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ContentPath::WithoutExtension(const fs::path& root, const fs::path& file) {
    // Works on the text of the paths without touching the disk. Only the last extension goes, so
    // "a/b.c.json" gives "a/b.c".
    fs::path rel = file.lexically_relative(root);
    rel.replace_extension();
    return rel.generic_string();
}

} // namespace engine

#pragma once
// A fresh, empty folder under the system temp folder, made once per fuzzing
// process: readers pointed at it find no content, and nothing lands in the repo.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

inline std::filesystem::path FuzzScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wrenfall-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

/*
 * Creates a randomly named temporary folder, optionally filled from a seed, and deletes it with
 * the object; failures are printed, not thrown.
 */
#include "support/ScratchFolder.hpp"

#include <iostream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace benchsupport {

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::random_device entropy;
    path_ = fs::temp_directory_path() / (prefix + "-" + std::to_string(entropy()));
    std::error_code ec;
    fs::create_directories(path_, ec);
    if (!ec) fs::permissions(path_, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) std::cerr << "bench: the folder " << path_ << " could not be made: " << ec.message() << "\n";
}

// Delegating makes the folder before the copy starts, so the seed lands inside it.
ScratchFolder::ScratchFolder(const std::string& prefix, const fs::path& seed) : ScratchFolder(prefix) {
    std::error_code ec;
    fs::copy(seed, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) std::cerr << "bench: " << seed << " could not be copied to " << path_ << ": " << ec.message() << "\n";
}

ScratchFolder::~ScratchFolder() {
    // The error is dropped, so a folder that cannot be removed does not throw from the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace benchsupport

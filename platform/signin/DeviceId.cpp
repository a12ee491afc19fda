/*
 * Get answers from memory after its first call. Before that it reads the first line of the file,
 * and if that is not a well-formed id it makes a new one and writes it back.
 */
#include "platform/signin/DeviceId.hpp"

#include "engine/Debug.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/backend/RandomText.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// Exactly 32 lowercase hex digits: uppercase letters or a trailing space fail, and Get then
// replaces the stored id.
bool LooksValid(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

DeviceId::DeviceId(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::string DeviceId::Get() {
    callLog_.push_back("Get");
    if (!cached_.empty()) return cached_;
    namespace fs = std::filesystem;
    fs::path path = fs::path(dataFolder_) / FileName;
    // The id signs the device in: the file is the player's alone.
    engine::DataFolder::RestrictToOwner(path, "Device id file");
    std::string stored;
    if (std::ifstream in(path); in) std::getline(in, stored);
    if (LooksValid(stored)) {
        cached_ = stored;
        return cached_;
    }
    if (fs::exists(path)) engine::Debug::LogWarning("[DEVICE ID] " + path.string() + " is unreadable; making a new device id");
    // Cached before the write, so a failed write is only logged and later calls on this object
    // still return the same id.
    cached_ = RandomText::Hex(16);
    std::string why;
    if (!engine::AtomicFile::Write(path, cached_ + "\n", 0600, why)) {
        engine::Debug::LogError("[DEVICE ID] cannot store the device id in " + path.string() + ": " + why);
    }
    return cached_;
}

const std::vector<std::string>& DeviceId::CallLog() const { return callLog_; }

} // namespace platform

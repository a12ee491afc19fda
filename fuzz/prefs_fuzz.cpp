// Preference and protected store files on arbitrary bytes. The first byte
// picks the store: the plain preferences file, the protected file as raw
// bytes, or the rest sealed with the install's key (so the fuzzer reaches the
// reader behind the decryption). Opening the store and reading a key must not
// crash; a file that does not load is set aside, and a file that loads is
// written back and reads the same again.

#include "fuzz/FuzzScratchFolder.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/prefs/ProtectedStore.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SealingStore : public engine::ProtectedStore {
public:
    using engine::ProtectedStore::ProtectedStore;
    using engine::ProtectedStore::Seal;
};

constexpr const char* plainName = "prefs.json";

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool SetAsideExists(const fs::path& folder, const std::string& name) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(name + ".corrupt-", 0) == 0) return true;
    }
    return false;
}

void RemoveSetAside(const fs::path& folder) {
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) doomed.push_back(entry.path());
    }
    for (const auto& file : doomed) fs::remove(file);
}

void Check(engine::PreferenceStore& store, const fs::path& folder, const std::string& name, bool sealed) {
    const int number = store.GetInt("key", -7);
    const float real = store.GetFloat("key", -7.0f);
    const std::string text = store.GetString("key", "none");
    const bool loaded = fs::exists(store.FilePath());
    if (loaded == SetAsideExists(folder, name)) __builtin_trap();
    if (!loaded) return;
    // A file that loaded comes back the same after a save.
    store.SetString("fuzz-marker", "x");
    store.DeleteKey("fuzz-marker");
    std::optional<engine::PreferenceStore> plain;
    std::optional<engine::ProtectedStore> secret;
    engine::PreferenceStore& reread = sealed ? static_cast<engine::PreferenceStore&>(secret.emplace(folder))
                                             : plain.emplace(folder, name);
    if (reread.GetInt("key", -7) != number || reread.GetString("key", "none") != text) __builtin_trap();
    const float again = reread.GetFloat("key", -7.0f);
    if (!(again == real || (again != again && real != real))) __builtin_trap();
    if (SetAsideExists(folder, name)) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = [] {
        engine::Debug::SetEchoToStderr(false);
        return FuzzScratchFolder();
    }();
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    RemoveSetAside(folder);
    switch (data[0] % 3) {
    case 0: {
        WriteFile(folder / plainName, bytes);
        engine::PreferenceStore store(folder, plainName);
        Check(store, folder, plainName, false);
        break;
    }
    case 1: {
        WriteFile(folder / engine::ProtectedStore::FileName, bytes);
        engine::ProtectedStore store(folder);
        Check(store, folder, engine::ProtectedStore::FileName, true);
        break;
    }
    default: {
        std::optional<std::string> sealed = SealingStore(folder).Seal(bytes);
        if (!sealed) __builtin_trap();
        WriteFile(folder / engine::ProtectedStore::FileName, *sealed);
        engine::ProtectedStore store(folder);
        Check(store, folder, engine::ProtectedStore::FileName, true);
        break;
    }
    }
    RemoveSetAside(folder);
    return 0;
}

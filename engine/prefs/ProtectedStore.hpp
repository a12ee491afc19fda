#pragma once
// The preference store for secrets (remembered sign-in values). Same interface
// as PreferenceStore; the file is sealed with AES-256-GCM under a random key
// made once per install and kept in a key file readable only by its owner.
// Stored values are never logged.

#include "engine/prefs/PreferenceStore.hpp"

#include <memory>
#include <string>

namespace engine {

class ProtectedStore : public PreferenceStore {
public:
    explicit ProtectedStore(std::filesystem::path folder);

    const std::filesystem::path& KeyPath() const { return keyPath_; }

    // The store of DataFolder::PersistentDataPath() (following it when it changes),
    // unless BindShared chose a folder.
    static ProtectedStore& Shared();
    static void BindShared(const std::filesystem::path& folder);
    // Back to following the persistent data folder.
    static void UnbindShared();

    static constexpr const char* FileName = "ProtectedPrefs.dat";
    static constexpr const char* KeyFileName = "ProtectedPrefs.key";

protected:
    std::optional<std::string> Seal(const std::string& plain) override;
    std::optional<std::string> Unseal(const std::string& bytes, std::string& why) override;
    const char* Description() const override { return "Protected store"; }

private:
    bool EnsureKey();
    bool MakeKey();

    std::filesystem::path keyPath_;
    std::string key_;
};

} // namespace engine

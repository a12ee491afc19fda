#pragma once
// A key-value store of ints, floats and texts kept in one file of a folder.
// Every change is written at once through AtomicFile, so a crash mid-write
// leaves the previous file. The file is the player's alone (0600; one found
// readable by others is restricted with a warning). An unreadable file is
// logged, set aside as "<file>.corrupt-<timestamp>" and replaced by an empty store.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
public:
    PreferenceStore(std::filesystem::path folder, std::string fileName);
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // Several floats at once, written in one save (none when nothing changed).
    void SetFloats(const std::vector<std::pair<std::string, float>>& entries);

    // A key holding another kind of value reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the store now; false (and a log line) when the file could not be written.
    bool Save();

    const std::filesystem::path& FilePath() const { return filePath_; }
    const std::filesystem::path& Folder() const { return folder_; }

protected:
    // File bytes from the serialised store and back. The protected store encrypts here.
    virtual std::optional<std::string> Seal(const std::string& plain);
    virtual std::optional<std::string> Unseal(const std::string& bytes, std::string& why);
    virtual const char* Description() const { return "Preferences"; }

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();
    void Change(const std::string& key, Value value);
    // Stores the value; false when the key already held it.
    bool Put(const std::string& key, Value value);

    std::filesystem::path folder_;
    std::filesystem::path filePath_;
    std::map<std::string, Value> values_;
    bool loaded_ = false;
};

} // namespace engine

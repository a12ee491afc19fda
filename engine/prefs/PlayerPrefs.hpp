#pragma once
// The game's preferences: a static front over one PreferenceStore, by default
// the file "PlayerPrefs.json" of the persistent data folder.

#include "engine/prefs/PreferenceStore.hpp"

#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void SetFloats(const std::vector<std::pair<std::string, float>>& entries) { Store().SetFloats(entries); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }

    // The store of DataFolder::PersistentDataPath() (following it when it changes),
    // unless Bind chose a folder.
    static PreferenceStore& Store();
    static void Bind(const std::filesystem::path& folder);
    // Back to following the persistent data folder.
    static void Unbind();

    static constexpr const char* FileName = "PlayerPrefs.json";
};

} // namespace engine

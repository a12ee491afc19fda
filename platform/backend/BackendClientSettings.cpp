/*
 * Applies the settings file in two stages: both members are checked first, and only then are those
 * present copied over the static values. A wrong kind in one member therefore also keeps a good
 * value in the other from being applied. A member left out keeps its current value.
 */
#include "platform/backend/BackendClientSettings.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Debug.hpp"

namespace platform {

bool BackendClientSettings::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Debug::LogWarning("[BACKEND] no client settings at " + path + "; keeping the defaults");
        return false;
    }
    // With exceptions off, bad JSON gives a discarded value; it is no object, so it fails both
    // checks below.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    const bool titleOk = settings.is_object() && (!settings.contains("titleId") || settings.at("titleId").is_string());
    const bool flagOk =
        settings.is_object() && (!settings.contains("testLogins") || settings.at("testLogins").is_boolean());
    if (!titleOk || !flagOk) {
        engine::Debug::LogError(
            "[BACKEND] client settings " + path +
            " are malformed (expected {\"titleId\": text, \"testLogins\": true/false}); keeping the defaults");
        return false;
    }
    if (settings.contains("titleId")) titleId = settings.at("titleId").get<std::string>();
    if (settings.contains("testLogins")) testLoginsEnabled = settings.at("testLogins").get<bool>();
    return true;
}

void BackendClientSettings::Reset() {
    titleId.clear();
    testLoginsEnabled = false;
}

} // namespace platform

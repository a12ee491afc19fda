/*
 * Appends custom events to a local file, one JSON object per line. CustomEvent checks the name and
 * parameters while building the line and opens the file last, so a refused event writes nothing.
 */
#include "platform/analytics/AnalyticsService.hpp"

#include "engine/Debug.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace platform {

AnalyticsService::AnalyticsService(std::string filePath) : filePath_(std::move(filePath)) {}

AnalyticsResult AnalyticsService::CustomEvent(const std::string& name,
                                              const std::map<std::string, AnalyticsValue>& parameters) {
    // Logged before any check, so disabled and invalid events appear in the call log too.
    callLog_.push_back(name);
    if (!enabled) return AnalyticsResult::AnalyticsDisabled;
    if (name.empty()) return AnalyticsResult::InvalidData;
    nlohmann::json line;
    line["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["name"] = name;
    // Set explicitly so that an event without parameters gets {} rather than null.
    line["parameters"] = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        if (key.empty()) return AnalyticsResult::InvalidData;
        // JSON has no NaN or infinity, so one such value refuses the whole event.
        bool finite = std::visit(
            [](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_floating_point_v<T>) return std::isfinite(v);
                else return true;
            },
            value);
        if (!finite) return AnalyticsResult::InvalidData;
        std::visit([&](const auto& v) { line["parameters"][key] = v; }, value);
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(filePath_).parent_path();
    // A bare file name has no parent to create. An error here is not tested, because the open
    // below then fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(filePath_, std::ios::app);
    out << line.dump() << '\n';
    // One test after writing also covers a file that could not be opened.
    if (!out) {
        engine::Debug::LogError("[ANALYTICS] cannot write to " + filePath_);
        return AnalyticsResult::WriteFailed;
    }
    return AnalyticsResult::Ok;
}

std::string_view AnalyticsService::ResultName(AnalyticsResult result) {
    switch (result) {
    case AnalyticsResult::Ok: return "Ok";
    case AnalyticsResult::InvalidData: return "InvalidData";
    case AnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
    case AnalyticsResult::WriteFailed: return "WriteFailed";
    }
    return "Ok";
}

const std::vector<std::string>& AnalyticsService::CallLog() const { return callLog_; }

} // namespace platform

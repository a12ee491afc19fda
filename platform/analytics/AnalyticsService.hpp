#pragma once
// Stand-in for the engine's analytics: each custom event is appended as one
// JSON line ({"time", "name", "parameters"}) to a file.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class AnalyticsResult { Ok, InvalidData, AnalyticsDisabled, WriteFailed };

using AnalyticsValue = std::variant<bool, int, float, double, std::string>;

class AnalyticsService {
public:
    bool enabled = true;

    explicit AnalyticsService(std::string filePath);

    AnalyticsResult CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& parameters);

    // "Ok", "InvalidData", "AnalyticsDisabled" or "WriteFailed".
    static std::string_view ResultName(AnalyticsResult result);

    // Names of the events sent, in order.
    const std::vector<std::string>& CallLog() const;

private:
    std::string filePath_;
    std::vector<std::string> callLog_;
};

} // namespace platform

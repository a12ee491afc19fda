#pragma once
// What a server-side script may do for the player who called it.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class BackendStore;

class ServerScriptContext {
public:
    ServerScriptContext(BackendStore& store, std::string playerId);

    const std::string& PlayerId() const;
    std::optional<std::int32_t> GetStatistic(const std::string& name) const;
    // Combines with the stored value by the statistic's aggregation.
    void UpdateStatistic(const std::string& name, std::int32_t value);
    void AddPlayerToSegment(const std::string& segmentName);
    std::optional<std::string> GetUserData(const std::string& key) const;
    void SetUserData(const std::string& key, const std::string& value);

private:
    BackendStore& store_;
    std::string playerId_;
};

} // namespace platform

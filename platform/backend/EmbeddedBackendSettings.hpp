#pragma once
// Configuration of the embedded backend: where it keeps its store, what the
// title defines (currencies, statistics, queues) and which game server
// matchmaking and allocation hand out.

#include "platform/backend/BackendRequests.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class StatisticAggregation { Last, Sum, Max, Min };

class EmbeddedBackendSettings {
public:
    std::string databasePath;
    std::string titleDataPath;
    // Empty: any title id is accepted.
    std::string titleId;
    // Currency code -> starting balance; other codes are refused.
    std::map<std::string, std::int32_t> virtualCurrencies;
    // Statistic name -> how a new value combines with the stored one (default Last).
    std::map<std::string, StatisticAggregation> statistics;
    // Queue name -> players per match; other queues are refused.
    std::map<std::string, int> matchmakingQueues;
    std::vector<QosServer> qosServers;
    // Empty address: no server to hand out (matches come without server details).
    std::string gameServerAddress = "127.0.0.1";
    int gameServerTcpPort = 4296;
    int gameServerUdpPort = 4296;
    std::string gameServerRegion = "NorthEurope";
    // Seconds since 1970; injectable so tests can pass give-up times.
    std::function<double()> clock;

    // Reads currencies, statistics, queues, QoS servers and the game server
    // from a catalog JSON file over the defaults. A missing or malformed file
    // is logged and leaves the settings as they were; returns success.
    bool LoadCatalog(const std::string& path);
    double Now() const;
};

} // namespace platform

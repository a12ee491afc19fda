/*
 * Fills the settings from a JSON catalog and supplies the current time. Loading works on a copy
 * that replaces the live object only after the whole file has been accepted, so one bad entry
 * rejects everything. Sections absent from the file keep their values, while a map or list that is
 * present replaces the old one entirely.
 */
#include "platform/backend/EmbeddedBackendSettings.hpp"

#include "engine/Debug.hpp"

#include <chrono>
#include <fstream>

namespace platform {
namespace {

// Matches exact spelling, so "max" is refused where "Max" is accepted. On false, out is left
// unassigned and must not be read.
bool ParseAggregation(const std::string& text, StatisticAggregation& out) {
    if (text == "Last") out = StatisticAggregation::Last;
    else if (text == "Sum") out = StatisticAggregation::Sum;
    else if (text == "Max") out = StatisticAggregation::Max;
    else if (text == "Min") out = StatisticAggregation::Min;
    else return false;
    return true;
}

} // namespace

bool EmbeddedBackendSettings::LoadCatalog(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        engine::Debug::LogError("[BACKEND] catalog file missing: " + path);
        return false;
    }
    // Starting from a copy also carries over the paths and the clock, which the catalog can't set.
    EmbeddedBackendSettings next = *this;
    try {
        nlohmann::json catalog = nlohmann::json::parse(file);
        // Replaces rather than merges: with A and B configured, a catalog listing only A leaves B
        // refused.
        if (catalog.contains("virtualCurrencies")) {
            next.virtualCurrencies.clear();
            for (auto& [code, start] : catalog.at("virtualCurrencies").items()) {
                next.virtualCurrencies[code] = start.get<std::int32_t>();
            }
        }
        if (catalog.contains("statistics")) {
            next.statistics.clear();
            for (auto& [name, aggregation] : catalog.at("statistics").items()) {
                StatisticAggregation parsed;
                if (!ParseAggregation(aggregation.get<std::string>(), parsed)) {
                    // Thrown to reach the catch below, which handles it like a JSON error and
                    // drops the copy.
                    throw std::runtime_error("unknown aggregation for statistic " + name);
                }
                next.statistics[name] = parsed;
            }
        }
        if (catalog.contains("matchmakingQueues")) {
            next.matchmakingQueues.clear();
            for (auto& [name, queue] : catalog.at("matchmakingQueues").items()) {
                int players = queue.at("playersPerMatch").get<int>();
                // One player is allowed and makes a match alone; 0 or less rejects the catalog.
                if (players < 1) throw std::runtime_error("queue " + name + " needs at least one player");
                next.matchmakingQueues[name] = players;
            }
        }
        if (catalog.contains("qosServers")) {
            next.qosServers.clear();
            for (auto& server : catalog.at("qosServers")) {
                // Both fields are required, since at() throws on a missing key.
                next.qosServers.push_back({server.at("region").get<std::string>(),
                                           server.at("serverUrl").get<std::string>()});
            }
        }
        if (catalog.contains("gameServer")) {
            const auto& server = catalog.at("gameServer");
            // Unlike the sections above, this one merges field by field: a catalog with only
            // tcpPort 5000 leaves the UDP port at its previous 4296. A field of the wrong type
            // still throws.
            next.gameServerAddress = server.value("address", next.gameServerAddress);
            next.gameServerTcpPort = server.value("tcpPort", next.gameServerTcpPort);
            next.gameServerUdpPort = server.value("udpPort", next.gameServerUdpPort);
            next.gameServerRegion = server.value("region", next.gameServerRegion);
        }
        if (catalog.contains("titleId")) next.titleId = catalog.at("titleId").get<std::string>();
    } catch (const std::exception& e) {
        engine::Debug::LogError("[BACKEND] catalog file " + path + " is malformed: " + e.what());
        return false;
    }
    *this = std::move(next);
    return true;
}

// Prefers the injected clock. The fallback is wall time with fractions of a second, so it can jump
// when the system time is changed.
double EmbeddedBackendSettings::Now() const {
    if (clock) return clock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace platform

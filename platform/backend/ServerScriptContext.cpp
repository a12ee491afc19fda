/*
 * Binds store access to the one player given at construction, so scripts using these methods never
 * pass a player id themselves.
 */
#include "platform/backend/ServerScriptContext.hpp"

#include "platform/backend/BackendStore.hpp"

namespace platform {

ServerScriptContext::ServerScriptContext(BackendStore& store, std::string playerId)
    : store_(store), playerId_(std::move(playerId)) {}

const std::string& ServerScriptContext::PlayerId() const { return playerId_; }

std::optional<std::int32_t> ServerScriptContext::GetStatistic(const std::string& name) const {
    return store_.GetStatistic(playerId_, name);
}

void ServerScriptContext::UpdateStatistic(const std::string& name, std::int32_t value) {
    // Sent as a batch of one; the store may combine it with the old value, so GetStatistic can
    // return something else.
    store_.UpdateStatistics(playerId_, {{name, value}});
}

void ServerScriptContext::AddPlayerToSegment(const std::string& segmentName) {
    store_.AddToSegment(playerId_, segmentName);
}

std::optional<std::string> ServerScriptContext::GetUserData(const std::string& key) const {
    // Requests just this key; its absence from the answer becomes nullopt, distinct from a stored
    // empty value.
    auto data = store_.GetUserData(playerId_, {key});
    auto it = data.data.find(key);
    if (it == data.data.end()) return std::nullopt;
    return it->second;
}

void ServerScriptContext::SetUserData(const std::string& key, const std::string& value) {
    store_.UpdateUserData(playerId_, {{key, value}}, {});
}

} // namespace platform

#pragma once
// The embedded backend's data, kept in one SQLite file. Synchronous; every
// refused operation throws BackendFailure and every SQLite failure throws
// SqliteError. Used by EmbeddedBackend and by server scripts.

#include "platform/backend/BackendRequests.hpp"
#include "platform/backend/EmbeddedBackendSettings.hpp"
#include "platform/backend/SqliteDatabase.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BackendStore {
public:
    static constexpr int SchemaVersion = 2;
    static constexpr const char* EntityType = "title_player_account";

    // Opens (or creates) the store at settings.databasePath. A corrupt file or
    // one of an unknown schema is moved aside and a fresh store created; when
    // no file can be used the store runs in memory. Never throws. The file
    // holds every account: it is made 0600 in a folder made 0700, and one
    // found readable by others is restricted with a warning.
    explicit BackendStore(EmbeddedBackendSettings settings);

    const EmbeddedBackendSettings& Settings() const;
    // Where a corrupt store was moved to in this run; empty when none was.
    const std::string& MovedAsidePath() const;

    // Sign-in: credentials are kept only as SHA-256 hashes. Returns the player id.
    std::string Login(const std::string& kind, const std::string& credential, bool createAccount,
                      bool& newlyCreated);
    void RequirePlayer(const std::string& playerId);

    PlayerProfile GetProfile(const std::string& playerId, bool showDisplayName);
    std::string SetDisplayName(const std::string& playerId, const std::string& displayName);

    GetUserDataResult GetUserData(const std::string& playerId, const std::vector<std::string>& keys);
    UpdateUserDataResult UpdateUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                                        const std::vector<std::string>& keysToRemove);
    std::map<std::string, std::string> GetTitleData(const std::vector<std::string>& keys);

    std::map<std::string, std::int32_t> GetCurrencies(const std::string& playerId);
    // Positive delta adds, negative subtracts; a balance never goes below 0.
    // A non-empty request id is applied once per player: a repeat changes
    // nothing and answers with the balance (balanceChange 0).
    ModifyUserVirtualCurrencyResult ModifyCurrency(const std::string& playerId, const std::string& code,
                                                   std::int64_t delta, const std::string& requestId = "");

    void UpdateStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& updates);
    std::optional<std::int32_t> GetStatistic(const std::string& playerId, const std::string& name);
    std::vector<StatisticValue> GetStatistics(const std::string& playerId, const std::vector<std::string>& names);
    std::vector<LeaderboardEntry> GetLeaderboard(const std::string& name, int startPosition, int maxResultsCount);
    std::vector<LeaderboardEntry> GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& name,
                                                             int maxResultsCount);

    std::vector<GetSegmentResult> GetSegments(const std::string& playerId);
    void AddToSegment(const std::string& playerId, const std::string& segmentName);

    std::string CreateTicket(const std::string& playerId, const CreateMatchmakingTicketRequest& request);
    GetMatchmakingTicketResult GetTicket(const std::string& playerId, const std::string& ticketId,
                                         const std::string& queueName);
    GetMatchResult GetMatch(const std::string& playerId, const std::string& matchId, const std::string& queueName,
                            bool returnMemberAttributes);
    void CancelTicket(const std::string& playerId, const std::string& queueName, const std::string& ticketId);
    std::vector<std::string> ListTickets(const std::string& playerId, const std::string& queueName);

    std::optional<ServerDetails> GameServer() const;

private:
    void OpenFile();
    // A new file is made owner only; an existing one (and its journals) is restricted.
    void MakePrivate() const;
    void Migrate();
    void SeedTitleData();
    void MoveAside(const std::string& reason);
    void RequireQueue(const std::string& queueName) const;
    // Expires tickets past their give-up time and pairs waiting ones into matches.
    void RunMatchmaker(const std::string& queueName);
    std::int32_t StartingBalance(const std::string& code) const;
    std::vector<LeaderboardEntry> LeaderboardPage(const std::string& name, int offset, int count);

    EmbeddedBackendSettings settings_;
    std::unique_ptr<SqliteDatabase> db_;
    std::string movedAsidePath_;
};

} // namespace platform

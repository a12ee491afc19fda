/*
 * Defines the data that passes between callers and the backend, mostly as pairs of a request and
 * its result. The records hold no logic and check nothing: BackendStore tests ranges and names
 * when a call reaches it and throws BackendFailure for what it refuses. Optional members tell "not
 * asked for or not there" apart from "there but empty". Balances and statistics are 32-bit here,
 * while the store calculates in 64 bits and narrows the outcome.
 */
#pragma once
// Request and result records of the cloud backend client. Plain data only;
// field names follow the game's own wording where it has one (`Id`, `Type`,
// `Position`, `DisplayName`, `StatValue`), camelCase elsewhere.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// When a ticket is created, Id has to equal the signed-in player's id, and an empty Type is
// replaced by the store's default type.
struct EntityKey {
    std::string Id;
    std::string Type;
};

// What a login may return besides the session, asked for in the same call.
struct GetPlayerCombinedInfoRequestParams {
    // Every flag starts false, so a login that sets none asks for no extra data.
    bool getPlayerProfile = false;
    bool showDisplayName = false;
    bool getUserData = false;
    bool getUserVirtualCurrency = false;
    bool getTitleData = false;
};

struct PlayerProfile {
    std::string playerId;
    // Empty when the name was not asked for and also when the player has not set one.
    std::optional<std::string> displayName;
};

// Each part is optional, so a part that was not requested can be told from one that was requested
// and came back empty.
struct GetPlayerCombinedInfoResultPayload {
    std::optional<PlayerProfile> playerProfile;
    std::optional<std::map<std::string, std::string>> userData;
    std::optional<std::map<std::string, std::int32_t>> userVirtualCurrency;
    std::optional<std::map<std::string, std::string>> titleData;
};

struct LoginWithCustomIdRequest {
    std::string titleId;
    std::string customId;
    // When false, an unknown credential is refused with AccountNotFound; when true, it gets a new
    // player.
    bool createAccount = false;
    GetPlayerCombinedInfoRequestParams infoRequestParameters;
};

struct LoginWithDeviceIdRequest {
    std::string titleId;
    std::string deviceId;
    bool createAccount = false;
    GetPlayerCombinedInfoRequestParams infoRequestParameters;
};

struct LoginWithSocialNetworkRequest {
    std::string titleId;
    std::string accessToken;
    bool createAccount = false;
    GetPlayerCombinedInfoRequestParams infoRequestParameters;
};

struct LoginWithGamesServiceRequest {
    std::string titleId;
    std::string serverAuthCode;
    bool createAccount = false;
    GetPlayerCombinedInfoRequestParams infoRequestParameters;
};

struct LoginResult {
    EntityKey entityKey;
    std::string playerId;
    // Secret: never logged.
    std::string sessionTicket;
    // True only for the login that made the account; later logins with the same credential find it
    // and report false.
    bool newlyCreated = false;
    GetPlayerCombinedInfoResultPayload infoResultPayload;
};

struct GetPlayerProfileRequest {
    std::string playerId; // empty: the signed-in player
    bool showDisplayName = false;
};

struct GetPlayerProfileResult {
    PlayerProfile playerProfile;
};

struct UpdateUserTitleDisplayNameRequest {
    // The store accepts 3 to 25 characters, counted as UTF-8 code points and not as bytes.
    std::string displayName;
};

struct UpdateUserTitleDisplayNameResult {
    std::string displayName;
};

struct GetUserDataRequest {
    std::string playerId;          // empty: the signed-in player
    std::vector<std::string> keys; // empty: every key
};

struct GetUserDataResult {
    std::map<std::string, std::string> data;
    // Starts at 0 for a new player and rises by one with each update call, however many keys that
    // call touches.
    std::uint32_t dataVersion = 0;
};

struct UpdateUserDataRequest {
    std::map<std::string, std::string> data;
    // Removals run after the writes, so a key named in both members ends up removed.
    std::vector<std::string> keysToRemove;
};

struct UpdateUserDataResult {
    std::uint32_t dataVersion = 0;
};

struct GetTitleDataRequest {
    std::vector<std::string> keys; // empty: every key
};

struct GetTitleDataResult {
    std::map<std::string, std::string> data;
};

struct GetUserInventoryRequest {};

struct GetUserInventoryResult {
    // Holds every configured currency, including those the player has never changed, which show
    // their starting balance.
    std::map<std::string, std::int32_t> virtualCurrency;
};

// A change that carries a request id is applied once: a repeat of the id
// changes nothing and answers with the balance (balanceChange 0). Without an
// id every call applies.
struct AddUserVirtualCurrencyRequest {
    std::string virtualCurrency;
    std::int32_t amount = 0;
    // The id is remembered per player, without the currency or amount, so each separate change
    // needs an id of its own.
    std::string requestId{};
};

struct SubtractUserVirtualCurrencyRequest {
    std::string virtualCurrency;
    std::int32_t amount = 0;
    std::string requestId{};
};

struct ModifyUserVirtualCurrencyResult {
    std::string playerId;
    std::string virtualCurrency;
    // Signed: adding 30 gives 30 and subtracting 30 gives -30.
    std::int32_t balanceChange = 0;
    std::int32_t balance = 0;
};

struct StatisticUpdate {
    std::string statisticName;
    // How this combines with the stored value (replace, sum, maximum or minimum) is set per
    // statistic in the backend settings.
    std::int32_t value = 0;
};

struct UpdatePlayerStatisticsRequest {
    std::vector<StatisticUpdate> statistics;
};

struct UpdatePlayerStatisticsResult {};

struct StatisticValue {
    std::string statisticName;
    std::int32_t value = 0;
};

struct GetPlayerStatisticsRequest {
    std::vector<std::string> statisticNames; // empty: every statistic
};

struct GetPlayerStatisticsResult {
    // Sorted by name, not in the order asked for; statistics the player does not have are left
    // out.
    std::vector<StatisticValue> statistics;
};

struct LeaderboardEntry {
    int Position = 0; // 0-based
    std::string DisplayName;
    std::int32_t StatValue = 0;
    std::string playerId;
};

struct GetLeaderboardRequest {
    std::string statisticName;
    // 0-based like Position, so 0 starts at the top rank; negative values are refused.
    int startPosition = 0;
    // From 1 to 100; anything else is refused, not clamped.
    int maxResultsCount = 10;
};

struct GetLeaderboardResult {
    std::vector<LeaderboardEntry> leaderboard;
};

struct GetLeaderboardAroundPlayerRequest {
    std::string statisticName;
    // The page size including the player, who sits near its middle unless the list's start or end
    // is close.
    int maxResultsCount = 10;
};

struct GetLeaderboardAroundPlayerResult {
    std::vector<LeaderboardEntry> leaderboard;
};

struct GetPlayerSegmentsRequest {};

struct GetSegmentResult {
    std::string id;
    std::string name;
};

struct GetPlayerSegmentsResult {
    std::vector<GetSegmentResult> segments;
};

struct ExecuteCloudScriptRequest {
    std::string functionName;
    nlohmann::json functionParameter;
    bool generatePlayStreamEvent = false;
};

struct ExecuteCloudScriptResult {
    std::string functionName;
    nlohmann::json functionResult;
};

struct ListQosServersForTitleRequest {
    bool includeAllRegions = false;
};

struct QosServer {
    std::string region;
    std::string serverUrl;
};

struct ListQosServersForTitleResult {
    std::vector<QosServer> qosServers;
};

struct MatchmakingPlayerAttributes {
    // Sent and returned as JSON; member order is kept.
    nlohmann::ordered_json dataObject;
};

struct MatchmakingPlayer {
    EntityKey entity;
    MatchmakingPlayerAttributes attributes;
};

struct CreateMatchmakingTicketRequest {
    MatchmakingPlayer creator;
    // From 1 to 3600 seconds, counted from the ticket's creation.
    int giveUpAfterSeconds = 120;
    std::string queueName;
};

struct CreateMatchmakingTicketResult {
    std::string ticketId;
};

struct GetMatchmakingTicketRequest {
    std::string ticketId;
    std::string queueName;
};

struct MatchmakingPlayerWithTeamAssignment {
    EntityKey entity;
    // Stays empty when a match is read without returnMemberAttributes.
    std::optional<MatchmakingPlayerAttributes> attributes;
};

struct GetMatchmakingTicketResult {
    std::string ticketId;
    std::string queueName;
    // "WaitingForMatch", "Matched" or "Canceled".
    std::string status;
    // Empty until status is "Matched".
    std::string matchId;
    std::string cancellationReason; // "", "Requested" or "Timeout"
    int giveUpAfterSeconds = 0;
    // BackendStore::GetTicket lists only the ticket's own player here; the other players appear in
    // GetMatchResult.
    std::vector<MatchmakingPlayerWithTeamAssignment> members;
};

struct GetMatchRequest {
    std::string matchId;
    std::string queueName;
    bool returnMemberAttributes = false;
};

struct ServerPort {
    std::string name;
    int num = 0;
    std::string protocol; // "TCP" or "UDP"
};

struct ServerDetails {
    std::string IPV4Address;
    std::vector<ServerPort> ports;
    std::string region;
};

struct GetMatchResult {
    std::string matchId;
    std::vector<MatchmakingPlayerWithTeamAssignment> members;
    // Empty when no game server address is configured.
    std::optional<ServerDetails> serverDetails;
};

struct CancelMatchmakingTicketRequest {
    std::string queueName;
    std::string ticketId;
};

struct CancelMatchmakingTicketResult {};

struct ListMatchmakingTicketsForPlayerRequest {
    std::string queueName;
};

struct ListMatchmakingTicketsForPlayerResult {
    // Only tickets still waiting, oldest first.
    std::vector<std::string> ticketIds;
};

struct RequestMultiplayerServerRequest {
    std::string sessionId;
    std::string buildId;
    std::vector<std::string> preferredRegions;
};

struct RequestMultiplayerServerResponse {
    std::string sessionId;
    std::string buildId;
    std::string state; // "Active" once allocated
    std::string region;
    std::string IPV4Address;
    std::vector<ServerPort> ports;
};

} // namespace platform

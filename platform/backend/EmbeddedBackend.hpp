/*
 * Implements the client interface inside the process, on top of a store and a script registry that
 * the object owns. A login comes first: it settles which player the later calls act for, and that
 * player is held in a single field shared by the whole object. A request then does its work
 * against the store or the registry during the call, and only the callback waits for a later
 * frame. Store changes are therefore made in the order of the calls, even though the caller hears
 * of them afterwards.
 */
#pragma once
// The default backend: everything kept in a local SQLite file so the game
// runs offline. Work is done at call time; the answer is posted to the main
// thread and so arrives in a later frame.

#include "platform/backend/BackendStore.hpp"
#include "platform/backend/EmbeddedBackendSettings.hpp"
#include "platform/backend/IBackendClient.hpp"
#include "platform/backend/ServerScriptRegistry.hpp"

#include <string>

namespace platform {

// Holds one signed-in player at a time, so code that needs two players at once needs two
// instances.
class EmbeddedBackend : public IBackendClient {
public:
    // Takes the settings by value, so later edits to the caller's object don't reach this backend.
    // Load the catalog into the settings before constructing.
    explicit EmbeddedBackend(EmbeddedBackendSettings settings);

    // Server-side scripts callable through ExecuteCloudScript; the title's
    // own scripts (TitleServerScripts) are installed at construction.
    ServerScriptRegistry& Scripts();
    // Hands out the owned store itself, not a copy. The reference is valid only as long as this
    // backend, and changes made through it bypass the request methods and their callbacks.
    BackendStore& Store();

    // The four login methods differ in the credential their request carries but answer with the
    // same LoginResult. There is one player slot, so a successful login takes the place of an
    // earlier player.
    void LoginWithCustomId(const LoginWithCustomIdRequest& request, BackendResultCallback<LoginResult> onSuccess,
                           BackendErrorCallback onError) override;
    void LoginWithDeviceId(const LoginWithDeviceIdRequest& request, BackendResultCallback<LoginResult> onSuccess,
                           BackendErrorCallback onError) override;
    void LoginWithSocialNetwork(const LoginWithSocialNetworkRequest& request,
                                BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) override;
    void LoginWithGamesService(const LoginWithGamesServiceRequest& request,
                               BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) override;
    // Has no callback because it takes effect before returning; code right after it must already
    // expect to be signed out.
    void ForgetAllCredentials() override;
    bool IsSignedIn() const override;

    void GetPlayerProfile(const GetPlayerProfileRequest& request,
                          BackendResultCallback<GetPlayerProfileResult> onSuccess,
                          BackendErrorCallback onError) override;
    void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                    BackendResultCallback<UpdateUserTitleDisplayNameResult> onSuccess,
                                    BackendErrorCallback onError) override;
    void GetUserData(const GetUserDataRequest& request, BackendResultCallback<GetUserDataResult> onSuccess,
                     BackendErrorCallback onError) override;
    void UpdateUserData(const UpdateUserDataRequest& request, BackendResultCallback<UpdateUserDataResult> onSuccess,
                        BackendErrorCallback onError) override;
    void GetTitleData(const GetTitleDataRequest& request, BackendResultCallback<GetTitleDataResult> onSuccess,
                      BackendErrorCallback onError) override;
    void GetUserInventory(const GetUserInventoryRequest& request,
                          BackendResultCallback<GetUserInventoryResult> onSuccess,
                          BackendErrorCallback onError) override;
    // Only currency codes listed in the settings' virtualCurrencies are accepted; a new code has
    // to be added there first.
    void AddUserVirtualCurrency(const AddUserVirtualCurrencyRequest& request,
                                BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                BackendErrorCallback onError) override;
    // A balance of 30 minus 50 is refused with InsufficientFunds through onError, so callers must
    // handle that as an ordinary outcome.
    void SubtractUserVirtualCurrency(const SubtractUserVirtualCurrencyRequest& request,
                                     BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                     BackendErrorCallback onError) override;
    // The stored result depends on the aggregation configured for the statistic. With 40 stored
    // and 30 sent, Last gives 30, Sum 70, Max 40 and Min 30, so the value sent isn't necessarily
    // the one read back.
    void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                BackendResultCallback<UpdatePlayerStatisticsResult> onSuccess,
                                BackendErrorCallback onError) override;
    void GetPlayerStatistics(const GetPlayerStatisticsRequest& request,
                             BackendResultCallback<GetPlayerStatisticsResult> onSuccess,
                             BackendErrorCallback onError) override;
    void GetLeaderboard(const GetLeaderboardRequest& request, BackendResultCallback<GetLeaderboardResult> onSuccess,
                        BackendErrorCallback onError) override;
    void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                    BackendResultCallback<GetLeaderboardAroundPlayerResult> onSuccess,
                                    BackendErrorCallback onError) override;
    void GetPlayerSegments(const GetPlayerSegmentsRequest& request,
                           BackendResultCallback<GetPlayerSegmentsResult> onSuccess,
                           BackendErrorCallback onError) override;
    // The script runs in this process at call time, so a slow one holds up the calling thread even
    // though its answer is delivered later.
    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                            BackendResultCallback<ExecuteCloudScriptResult> onSuccess,
                            BackendErrorCallback onError) override;
    void ListQosServersForTitle(const ListQosServersForTitleRequest& request,
                                BackendResultCallback<ListQosServersForTitleResult> onSuccess,
                                BackendErrorCallback onError) override;
    // The queue must be one of the settings' matchmakingQueues, which also fixes how many players
    // make a match.
    void CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                 BackendResultCallback<CreateMatchmakingTicketResult> onSuccess,
                                 BackendErrorCallback onError) override;
    void GetMatchmakingTicket(const GetMatchmakingTicketRequest& request,
                              BackendResultCallback<GetMatchmakingTicketResult> onSuccess,
                              BackendErrorCallback onError) override;
    // When the settings have no game server address the match carries no server details, so check
    // for them before connecting.
    void GetMatch(const GetMatchRequest& request, BackendResultCallback<GetMatchResult> onSuccess,
                  BackendErrorCallback onError) override;
    void CancelMatchmakingTicket(const CancelMatchmakingTicketRequest& request,
                                 BackendResultCallback<CancelMatchmakingTicketResult> onSuccess,
                                 BackendErrorCallback onError) override;
    void ListMatchmakingTicketsForPlayer(const ListMatchmakingTicketsForPlayerRequest& request,
                                         BackendResultCallback<ListMatchmakingTicketsForPlayerResult> onSuccess,
                                         BackendErrorCallback onError) override;
    void RequestMultiplayerServer(const RequestMultiplayerServerRequest& request,
                                  BackendResultCallback<RequestMultiplayerServerResponse> onSuccess,
                                  BackendErrorCallback onError) override;

private:
    // Returns its result directly and takes no callbacks, so the public login methods remain
    // responsible for delivering success or failure to the caller.
    LoginResult SignIn(const std::string& kind, const std::string& titleId, const std::string& credential,
                       bool createAccount, const GetPlayerCombinedInfoRequestParams& info);
    // Returns a reference, so take a copy if the id must outlast a sign-out or another login.
    const std::string& SignedInPlayer() const;

    // Declared before scripts_, so it is built first and destroyed last; keep this order if
    // registered scripts ever hold on to the store.
    BackendStore store_;
    // Belongs to this instance, so scripts registered on one backend are not visible to another.
    ServerScriptRegistry scripts_;
    // The signed-in player; the session ticket itself is only handed to the caller.
    std::string playerId_;
};

} // namespace platform

/*
 * Defines the asynchronous contract between the game and a backend, so callers needn't know which
 * implementation answers. A caller signs in, waits for the login's success callback, and then
 * issues player requests, which act for the signed-in player. Apart from signing out and asking
 * whether someone is signed in, the operations return nothing and report only through their
 * callbacks. Calls that depend on an earlier answer must be chained from that answer's callback,
 * not written one after another.
 */
#pragma once
// The cloud backend client the game talks to. Every call takes a request and
// a success and an error callback; exactly one of them runs, on the main
// thread, in a later frame (never inside the call).

#include "platform/backend/BackendError.hpp"
#include "platform/backend/BackendRequests.hpp"

#include <functional>

namespace platform {

using BackendErrorCallback = std::function<void(const BackendError&)>;
// The result arrives by const reference, so copy whatever must outlive the callback. Callbacks run
// after the call has returned, so a lambda must not capture the caller's local variables by
// reference.
template <class Result>
using BackendResultCallback = std::function<void(const Result&)>;

// The operations are pure virtual, so adding one here stops implementations such as
// EmbeddedBackend from being instantiated until they define it. Callbacks are passed by value so
// an implementation can keep them until the later frame.
class IBackendClient {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IBackendClient() = default;

    // Sign-in: each returns the entity key and a session ticket.
    virtual void LoginWithCustomId(const LoginWithCustomIdRequest& request,
                                   BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) = 0;
    virtual void LoginWithDeviceId(const LoginWithDeviceIdRequest& request,
                                   BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) = 0;
    virtual void LoginWithSocialNetwork(const LoginWithSocialNetworkRequest& request,
                                        BackendResultCallback<LoginResult> onSuccess,
                                        BackendErrorCallback onError) = 0;
    virtual void LoginWithGamesService(const LoginWithGamesServiceRequest& request,
                                       BackendResultCallback<LoginResult> onSuccess,
                                       BackendErrorCallback onError) = 0;
    // Drops the session at once (sign-out); later calls fail with NotSignedIn.
    virtual void ForgetAllCredentials() = 0;
    // Answers immediately, unlike the requests. Right after a login call it can't stand in for the
    // success callback, which is what confirms the login and carries the session ticket.
    virtual bool IsSignedIn() const = 0;

    // Profile and display name.
    virtual void GetPlayerProfile(const GetPlayerProfileRequest& request,
                                  BackendResultCallback<GetPlayerProfileResult> onSuccess,
                                  BackendErrorCallback onError) = 0;
    // The name is accepted only once onSuccess runs; show the name from there, not straight after
    // the call.
    virtual void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                            BackendResultCallback<UpdateUserTitleDisplayNameResult> onSuccess,
                                            BackendErrorCallback onError) = 0;

    // Player and title key-value data.
    virtual void GetUserData(const GetUserDataRequest& request, BackendResultCallback<GetUserDataResult> onSuccess,
                             BackendErrorCallback onError) = 0;
    // Reports through its own callbacks, so a caller that must see the new values should read them
    // after onSuccess.
    virtual void UpdateUserData(const UpdateUserDataRequest& request,
                                BackendResultCallback<UpdateUserDataResult> onSuccess,
                                BackendErrorCallback onError) = 0;
    virtual void GetTitleData(const GetTitleDataRequest& request, BackendResultCallback<GetTitleDataResult> onSuccess,
                              BackendErrorCallback onError) = 0;

    // Virtual currencies; a subtraction below zero is refused (InsufficientFunds).
    virtual void GetUserInventory(const GetUserInventoryRequest& request,
                                  BackendResultCallback<GetUserInventoryResult> onSuccess,
                                  BackendErrorCallback onError) = 0;
    // Shares its result type with the subtraction, so one handler can process both.
    virtual void AddUserVirtualCurrency(const AddUserVirtualCurrencyRequest& request,
                                        BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                        BackendErrorCallback onError) = 0;
    // The check belongs to the backend: a balance read earlier may be out of date, so grant a
    // purchase from onSuccess, not after comparing balances locally.
    virtual void SubtractUserVirtualCurrency(const SubtractUserVirtualCurrencyRequest& request,
                                             BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                             BackendErrorCallback onError) = 0;

    // Statistics and leaderboards.
    virtual void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                        BackendResultCallback<UpdatePlayerStatisticsResult> onSuccess,
                                        BackendErrorCallback onError) = 0;
    // Works on the signed-in player's statistics, while the leaderboard calls below compare
    // players.
    virtual void GetPlayerStatistics(const GetPlayerStatisticsRequest& request,
                                     BackendResultCallback<GetPlayerStatisticsResult> onSuccess,
                                     BackendErrorCallback onError) = 0;
    virtual void GetLeaderboard(const GetLeaderboardRequest& request,
                                BackendResultCallback<GetLeaderboardResult> onSuccess,
                                BackendErrorCallback onError) = 0;
    // Has a result type of its own, so a handler written for GetLeaderboard can't be passed here
    // unchanged.
    virtual void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                            BackendResultCallback<GetLeaderboardAroundPlayerResult> onSuccess,
                                            BackendErrorCallback onError) = 0;

    // Segments can only be read through this interface; a server script adds the player to one
    // with ServerScriptContext::AddPlayerToSegment.
    virtual void GetPlayerSegments(const GetPlayerSegmentsRequest& request,
                                   BackendResultCallback<GetPlayerSegmentsResult> onSuccess,
                                   BackendErrorCallback onError) = 0;

    // Server-side scripts by name.
    virtual void ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                    BackendResultCallback<ExecuteCloudScriptResult> onSuccess,
                                    BackendErrorCallback onError) = 0;

    // Matchmaking.
    virtual void ListQosServersForTitle(const ListQosServersForTitleRequest& request,
                                        BackendResultCallback<ListQosServersForTitleResult> onSuccess,
                                        BackendErrorCallback onError) = 0;
    // Success means the ticket exists, not that opponents were found.
    virtual void CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                         BackendResultCallback<CreateMatchmakingTicketResult> onSuccess,
                                         BackendErrorCallback onError) = 0;
    // The interface has no notification for ticket changes, so a waiting caller has to ask
    // repeatedly. Send the next request from the callback of the last one to avoid piling them up.
    virtual void GetMatchmakingTicket(const GetMatchmakingTicketRequest& request,
                                      BackendResultCallback<GetMatchmakingTicketResult> onSuccess,
                                      BackendErrorCallback onError) = 0;
    // Fetches the match itself, a separate step from reading the ticket.
    virtual void GetMatch(const GetMatchRequest& request, BackendResultCallback<GetMatchResult> onSuccess,
                          BackendErrorCallback onError) = 0;
    // As the answer comes in a later frame, treat the ticket as live until onSuccess runs.
    virtual void CancelMatchmakingTicket(const CancelMatchmakingTicketRequest& request,
                                         BackendResultCallback<CancelMatchmakingTicketResult> onSuccess,
                                         BackendErrorCallback onError) = 0;
    // Lets a caller find tickets whose ids it no longer holds, for instance after a restart.
    virtual void ListMatchmakingTicketsForPlayer(const ListMatchmakingTicketsForPlayerRequest& request,
                                                 BackendResultCallback<ListMatchmakingTicketsForPlayerResult> onSuccess,
                                                 BackendErrorCallback onError) = 0;

    // Hosted game server allocation.
    virtual void RequestMultiplayerServer(const RequestMultiplayerServerRequest& request,
                                          BackendResultCallback<RequestMultiplayerServerResponse> onSuccess,
                                          BackendErrorCallback onError) = 0;
};

} // namespace platform

/*
 * Answers a game client's backend requests in-process from a local store, with the callback style
 * of a remote service. The request methods hand their work to Answer, which runs it at once, turns
 * a thrown failure into an error value and posts the callback to the main thread. The sign-in
 * methods meet in SignIn, which records the current player in playerId_; the other requests read
 * it through SignedInPlayer and fail with NotSignedIn until a sign-in has succeeded. Data rules
 * live in the store, so the methods here mostly check the caller, pick arguments and wrap the
 * result.
 */
#include "platform/backend/EmbeddedBackend.hpp"

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "platform/backend/BackendFailure.hpp"
#include "platform/backend/RandomText.hpp"
#include "platform/backend/SqliteError.hpp"
#include "platform/backend/TitleServerScripts.hpp"

#include <variant>

namespace platform {
namespace {

// Runs the work now and posts its outcome, so the callback comes in a later frame.
template <class Result, class Work>
void Answer(BackendResultCallback<Result> onSuccess, BackendErrorCallback onError, Work&& work) {
    // Holds either the result or the error, never both. It starts as an error because the variant
    // needs a value before work has produced one.
    std::variant<Result, BackendError> outcome{BackendError{}};
    // Handlers are tried in order, so the two specific types must stay ahead of std::exception, or
    // their error codes could be lost to Unknown. Nothing derived from std::exception leaves this
    // block, so callers of the request methods learn of such failures through onError.
    try {
        outcome = work();
    } catch (const BackendFailure& failure) {
        outcome = failure.error;
    } catch (const SqliteError& e) {
        // The SQLite text goes to the log only; the caller gets a fixed message under
        // StoreUnavailable.
        engine::Debug::LogError(std::string("[BACKEND] store error: ") + e.what());
        outcome = BackendError(BackendErrorCode::StoreUnavailable, "The backend store failed.");
    } catch (const std::exception& e) {
        outcome = BackendError(BackendErrorCode::Unknown, e.what());
    }
    // The closure owns the outcome and both callbacks and holds no reference to the backend or the
    // request, so it can still run after either is gone.
    engine::MainThread::Post([outcome = std::move(outcome), onSuccess = std::move(onSuccess),
                              onError = std::move(onError)] {
        // At most one callback runs, once. An empty callback is skipped, so a failure with no
        // onError passes silently, apart from the store errors logged above.
        if (const Result* result = std::get_if<Result>(&outcome)) {
            if (onSuccess) onSuccess(*result);
        } else if (onError) {
            onError(std::get<BackendError>(outcome));
        }
    });
}

} // namespace

// The title's scripts are registered during construction, so ExecuteCloudScript can find them from
// the first request on.
EmbeddedBackend::EmbeddedBackend(EmbeddedBackendSettings settings) : store_(std::move(settings)) {
    TitleServerScripts::Register(scripts_);
}

// The same registry that ExecuteCloudScript searches, so changes made through this reference
// affect the next script call.
ServerScriptRegistry& EmbeddedBackend::Scripts() { return scripts_; }

// Gives direct access to the store the requests use. Calls made this way skip the sign-in check
// and Answer, so failures arrive as exceptions and the player id must be passed in.
BackendStore& EmbeddedBackend::Store() { return store_; }

// Shared by the four login methods and meant to run inside Answer, since it reports refusals by
// throwing. The order matters: title check, then account lookup or creation, then the optional
// payload, and the current player last.
LoginResult EmbeddedBackend::SignIn(const std::string& kind, const std::string& titleId,
                                    const std::string& credential, bool createAccount,
                                    const GetPlayerCombinedInfoRequestParams& info) {
    const std::string& expected = store_.Settings().titleId;
    // An empty configured title id accepts any title. With "A1" configured, a request for "B2" is
    // refused here, before Login could create an account for it.
    if (!expected.empty() && titleId != expected) {
        throw BackendFailure(BackendErrorCode::InvalidTitleId, "The title id does not match this backend.");
    }
    LoginResult result;
    result.playerId = store_.Login(kind, credential, createAccount, result.newlyCreated);
    result.entityKey = {result.playerId, BackendStore::EntityType};
    // The ticket is made anew at each sign-in and is not kept by this class; later requests are
    // identified by playerId_ instead.
    result.sessionTicket = result.playerId + "-" + RandomText::Hex(32);
    // Each part is filled only when its flag is set. These reads can throw, and then the whole
    // sign-in is reported as failed.
    if (info.getPlayerProfile) result.infoResultPayload.playerProfile = store_.GetProfile(result.playerId, info.showDisplayName);
    if (info.getUserData) result.infoResultPayload.userData = store_.GetUserData(result.playerId, {}).data;
    if (info.getUserVirtualCurrency) result.infoResultPayload.userVirtualCurrency = store_.GetCurrencies(result.playerId);
    if (info.getTitleData) result.infoResultPayload.titleData = store_.GetTitleData({});
    // Set only after everything above has succeeded, so a failed sign-in leaves the earlier
    // player, if there was one, in place.
    playerId_ = result.playerId;
    return result;
}

// Must be called inside the work given to Answer, so that the throw becomes a NotSignedIn error
// for the callback. The reference is to playerId_ itself, so a later sign-in or
// ForgetAllCredentials changes what it shows.
const std::string& EmbeddedBackend::SignedInPlayer() const {
    if (playerId_.empty()) throw BackendFailure(BackendErrorCode::NotSignedIn, "Sign in first.");
    return playerId_;
}

void EmbeddedBackend::LoginWithCustomId(const LoginWithCustomIdRequest& request,
                                        BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    // The work captures by reference, here and in the other requests. That relies on Answer
    // finishing the work before it returns; if the work were deferred, the request could be gone
    // by then. It also means playerId_ is already set when this method returns, before onSuccess
    // is called.
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return SignIn("custom id", request.titleId, request.customId, request.createAccount,
                      request.infoRequestParameters);
    });
}

void EmbeddedBackend::LoginWithDeviceId(const LoginWithDeviceIdRequest& request,
                                        BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return SignIn("device id", request.titleId, request.deviceId, request.createAccount,
                      request.infoRequestParameters);
    });
}

void EmbeddedBackend::LoginWithSocialNetwork(const LoginWithSocialNetworkRequest& request,
                                             BackendResultCallback<LoginResult> onSuccess,
                                             BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        // The access token is handed to Login as the credential text; no call to the social
        // network is made here.
        return SignIn("social network token", request.titleId, request.accessToken, request.createAccount,
                      request.infoRequestParameters);
    });
}

void EmbeddedBackend::LoginWithGamesService(const LoginWithGamesServiceRequest& request,
                                            BackendResultCallback<LoginResult> onSuccess,
                                            BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return SignIn("games service auth code", request.titleId, request.serverAuthCode, request.createAccount,
                      request.infoRequestParameters);
    });
}

// Clears only the player held in memory; accounts in the store stay. Outcomes already posted are
// still delivered.
void EmbeddedBackend::ForgetAllCredentials() { playerId_.clear(); }

bool EmbeddedBackend::IsSignedIn() const { return !playerId_.empty(); }

void EmbeddedBackend::GetPlayerProfile(const GetPlayerProfileRequest& request,
                                       BackendResultCallback<GetPlayerProfileResult> onSuccess,
                                       BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        // Checked before the id is chosen, so even a lookup of another player's profile needs a
        // sign-in. An empty id in the request means the caller's own profile.
        const std::string& self = SignedInPlayer();
        return GetPlayerProfileResult{
            store_.GetProfile(request.playerId.empty() ? self : request.playerId, request.showDisplayName)};
    });
}

void EmbeddedBackend::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                                 BackendResultCallback<UpdateUserTitleDisplayNameResult> onSuccess,
                                                 BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return UpdateUserTitleDisplayNameResult{store_.SetDisplayName(SignedInPlayer(), request.displayName)};
    });
}

void EmbeddedBackend::GetUserData(const GetUserDataRequest& request,
                                  BackendResultCallback<GetUserDataResult> onSuccess, BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        const std::string& self = SignedInPlayer();
        // As with profiles, an empty player id means the caller, and any other id is read as
        // given.
        return store_.GetUserData(request.playerId.empty() ? self : request.playerId, request.keys);
    });
}

void EmbeddedBackend::UpdateUserData(const UpdateUserDataRequest& request,
                                     BackendResultCallback<UpdateUserDataResult> onSuccess,
                                     BackendErrorCallback onError) {
    // Writes go to the signed-in player only, unlike GetUserData, which can read another player's
    // data.
    Answer(std::move(onSuccess), std::move(onError),
           [&] { return store_.UpdateUserData(SignedInPlayer(), request.data, request.keysToRemove); });
}

void EmbeddedBackend::GetTitleData(const GetTitleDataRequest& request,
                                   BackendResultCallback<GetTitleDataResult> onSuccess,
                                   BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        // Called only for its throw: title data belongs to no player, but reading it still needs a
        // sign-in.
        SignedInPlayer();
        return GetTitleDataResult{store_.GetTitleData(request.keys)};
    });
}

void EmbeddedBackend::GetUserInventory(const GetUserInventoryRequest&,
                                       BackendResultCallback<GetUserInventoryResult> onSuccess,
                                       BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError),
           [&] { return GetUserInventoryResult{store_.GetCurrencies(SignedInPlayer())}; });
}

void EmbeddedBackend::AddUserVirtualCurrency(const AddUserVirtualCurrencyRequest& request,
                                             BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                             BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        const std::string& self = SignedInPlayer();
        // The method, not the sign of the amount, decides the direction: without this check,
        // adding -5 would take 5 away. Zero is let through.
        if (request.amount < 0) throw BackendFailure(BackendErrorCode::InvalidParams, "The amount must not be negative.");
        // Passing the request id on lets a client resend after a lost answer without being
        // credited twice.
        return store_.ModifyCurrency(self, request.virtualCurrency, request.amount, request.requestId);
    });
}

void EmbeddedBackend::SubtractUserVirtualCurrency(const SubtractUserVirtualCurrencyRequest& request,
                                                  BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                                  BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        const std::string& self = SignedInPlayer();
        if (request.amount < 0) throw BackendFailure(BackendErrorCode::InvalidParams, "The amount must not be negative.");
        // ModifyCurrency takes a signed 64-bit delta, so the amount is widened before it is
        // negated: subtracting 30 passes -30.
        return store_.ModifyCurrency(self, request.virtualCurrency, -static_cast<std::int64_t>(request.amount),
                                     request.requestId);
    });
}

void EmbeddedBackend::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                             BackendResultCallback<UpdatePlayerStatisticsResult> onSuccess,
                                             BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        store_.UpdateStatistics(SignedInPlayer(), request.statistics);
        // The result carries no data; reaching onSuccess tells the caller that the store accepted
        // the updates.
        return UpdatePlayerStatisticsResult{};
    });
}

void EmbeddedBackend::GetPlayerStatistics(const GetPlayerStatisticsRequest& request,
                                          BackendResultCallback<GetPlayerStatisticsResult> onSuccess,
                                          BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return GetPlayerStatisticsResult{store_.GetStatistics(SignedInPlayer(), request.statisticNames)};
    });
}

void EmbeddedBackend::GetLeaderboard(const GetLeaderboardRequest& request,
                                     BackendResultCallback<GetLeaderboardResult> onSuccess,
                                     BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        // The page does not depend on who asks, so the player id is dropped and only the sign-in
        // check counts.
        SignedInPlayer();
        return GetLeaderboardResult{
            store_.GetLeaderboard(request.statisticName, request.startPosition, request.maxResultsCount)};
    });
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                                 BackendResultCallback<GetLeaderboardAroundPlayerResult> onSuccess,
                                                 BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return GetLeaderboardAroundPlayerResult{
            store_.GetLeaderboardAroundPlayer(SignedInPlayer(), request.statisticName, request.maxResultsCount)};
    });
}

void EmbeddedBackend::GetPlayerSegments(const GetPlayerSegmentsRequest&,
                                        BackendResultCallback<GetPlayerSegmentsResult> onSuccess,
                                        BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError),
           [&] { return GetPlayerSegmentsResult{store_.GetSegments(SignedInPlayer())}; });
}

void EmbeddedBackend::ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                                         BackendResultCallback<ExecuteCloudScriptResult> onSuccess,
                                         BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        const std::string& self = SignedInPlayer();
        // The sign-in check comes first, so a signed-out caller gets NotSignedIn even for an
        // unknown name. Find gives null when no script has the name.
        const ServerScript* script = scripts_.Find(request.functionName);
        if (!script) {
            throw BackendFailure(BackendErrorCode::ScriptNotFound, "No server script named " + request.functionName + ".");
        }
        // The script gets the store itself and the caller's id, so it works on the same data as
        // the other requests.
        ServerScriptContext context(store_, self);
        ExecuteCloudScriptResult result;
        result.functionName = request.functionName;
        // Sorts failures by origin. A BackendFailure keeps the code the script or store chose, and
        // a SqliteError goes on to Answer to be logged and reported as StoreUnavailable. Any other
        // std::exception becomes ScriptError with the function name in front; Answer alone would
        // report it as Unknown.
        try {
            result.functionResult = (*script)(request.functionParameter, context);
        } catch (const BackendFailure&) {
            throw;
        } catch (const SqliteError&) {
            throw;
        } catch (const std::exception& e) {
            throw BackendFailure(BackendErrorCode::ScriptError, request.functionName + " failed: " + e.what());
        }
        return result;
    });
}

void EmbeddedBackend::ListQosServersForTitle(const ListQosServersForTitleRequest&,
                                             BackendResultCallback<ListQosServersForTitleResult> onSuccess,
                                             BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        SignedInPlayer();
        // The list comes straight from the settings; no server is contacted or measured here.
        return ListQosServersForTitleResult{store_.Settings().qosServers};
    });
}

void EmbeddedBackend::CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                              BackendResultCallback<CreateMatchmakingTicketResult> onSuccess,
                                              BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError),
           [&] { return CreateMatchmakingTicketResult{store_.CreateTicket(SignedInPlayer(), request)}; });
}

void EmbeddedBackend::GetMatchmakingTicket(const GetMatchmakingTicketRequest& request,
                                           BackendResultCallback<GetMatchmakingTicketResult> onSuccess,
                                           BackendErrorCallback onError) {
    // Answers once, with the ticket as the store reports it now; to see a later change the client
    // has to ask again.
    Answer(std::move(onSuccess), std::move(onError),
           [&] { return store_.GetTicket(SignedInPlayer(), request.ticketId, request.queueName); });
}

void EmbeddedBackend::GetMatch(const GetMatchRequest& request, BackendResultCallback<GetMatchResult> onSuccess,
                               BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return store_.GetMatch(SignedInPlayer(), request.matchId, request.queueName, request.returnMemberAttributes);
    });
}

void EmbeddedBackend::CancelMatchmakingTicket(const CancelMatchmakingTicketRequest& request,
                                              BackendResultCallback<CancelMatchmakingTicketResult> onSuccess,
                                              BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        // CancelTicket takes the queue name before the ticket id, while GetTicket takes them the
        // other way round. Both are strings, so a swap would still compile.
        store_.CancelTicket(SignedInPlayer(), request.queueName, request.ticketId);
        return CancelMatchmakingTicketResult{};
    });
}

void EmbeddedBackend::ListMatchmakingTicketsForPlayer(
    const ListMatchmakingTicketsForPlayerRequest& request,
    BackendResultCallback<ListMatchmakingTicketsForPlayerResult> onSuccess, BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        return ListMatchmakingTicketsForPlayerResult{store_.ListTickets(SignedInPlayer(), request.queueName)};
    });
}

void EmbeddedBackend::RequestMultiplayerServer(const RequestMultiplayerServerRequest& request,
                                               BackendResultCallback<RequestMultiplayerServerResponse> onSuccess,
                                               BackendErrorCallback onError) {
    Answer(std::move(onSuccess), std::move(onError), [&] {
        SignedInPlayer();
        // Both ids are required although they do not influence which server is given; they are
        // only echoed in the response.
        if (request.sessionId.empty() || request.buildId.empty()) {
            throw BackendFailure(BackendErrorCode::InvalidParams, "A server request needs a session id and a build id.");
        }
        // No server is started here: the store either has details to give or returns nothing,
        // which is reported as NoServerAvailable.
        std::optional<ServerDetails> server = store_.GameServer();
        if (!server) throw BackendFailure(BackendErrorCode::NoServerAvailable, "No game server is available.");
        RequestMultiplayerServerResponse response;
        response.sessionId = request.sessionId;
        response.buildId = request.buildId;
        // A fixed state, as the response is built only when server details are at hand, so the
        // client has no starting phase to wait through.
        response.state = "Active";
        response.region = server->region;
        response.IPV4Address = server->IPV4Address;
        response.ports = server->ports;
        return response;
    });
}

} // namespace platform

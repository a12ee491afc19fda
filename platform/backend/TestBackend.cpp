/*
 * Request methods go through Handle, which records the call, takes a chosen failure, applies any
 * state change, picks the result and packs both outcomes into an Answer. The answer is either
 * posted at once or parked in held_, from where the release methods send it on. Deliver is the one
 * way out to the callbacks. The outcome is settled when the call is made, so a later SetResult or
 * FailCall does not alter a held answer; only ReleaseWithError does.
 */
#include "platform/backend/TestBackend.hpp"

#include "engine/MainThread.hpp"

#include <algorithm>
#include <memory>

namespace platform {

// Sign-in succeeds without any setup, as the same player for all four methods; SetResult can
// replace each one separately.
TestBackend::TestBackend() {
    LoginResult login;
    login.entityKey = {"TESTPLAYER0001", "title_player_account"};
    login.playerId = "TESTPLAYER0001";
    login.sessionTicket = "test-session-ticket";
    for (const char* name : {"LoginWithCustomId", "LoginWithDeviceId", "LoginWithSocialNetwork", "LoginWithGamesService"}) {
        SetResult(name, login);
    }
}

void TestBackend::FailCall(const std::string& callName, BackendError error, int times) {
    // Replaces an earlier failure of the same name, including what was left of its count.
    failures_[callName] = Failure{std::move(error), times};
}

void TestBackend::ClearFailures() { failures_.clear(); }

// Switching holding off does not send what is already held; those answers still wait for a
// release.
void TestBackend::SetHolding(bool holding) { holding_ = holding; }

std::vector<int> TestBackend::HeldCallIds() const {
    std::vector<int> ids;
    for (const auto& answer : held_) ids.push_back(answer.callId);
    return ids;
}

bool TestBackend::Release(int callId) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Answer& a) { return a.callId == callId; });
    if (it == held_.end()) return false;
    Answer answer = std::move(*it);
    // Taken out before posting, so an answer goes out once and a second Release of the same id
    // returns false.
    held_.erase(it);
    Deliver(std::move(answer));
    return true;
}

bool TestBackend::ReleaseWithError(int callId, BackendError error) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Answer& a) { return a.callId == callId; });
    if (it == held_.end()) return false;
    // Replaces an error planned at call time, if there was one. State the call already changed
    // stays changed: a held addition of 50 keeps its 50 although the caller is told it failed.
    it->plannedError = std::move(error);
    return Release(callId);
}

void TestBackend::ReleaseAll() {
    while (!held_.empty()) {
        // Oldest first, so the answers are posted in the order of their calls.
        Answer answer = std::move(held_.front());
        held_.pop_front();
        Deliver(std::move(answer));
    }
}

void TestBackend::DropHeld() { held_.clear(); }

// An unknown code reads as 0 without gaining an entry, so asking here does not add it to the
// inventory.
std::int32_t TestBackend::Balance(const std::string& code) const {
    auto it = balances_.find(code);
    return it == balances_.end() ? 0 : it->second;
}

// Starting from 100, a delta of -30 with a new id gives a change of -30 and a balance of 70. The
// same id again skips the change, leaves balanceChange unset and answers 70.
ModifyUserVirtualCurrencyResult TestBackend::ApplyCurrencyChange(const std::string& code, std::int64_t delta,
                                                                 const std::string& requestId) {
    ModifyUserVirtualCurrencyResult result;
    result.playerId = "TESTPLAYER0001";
    result.virtualCurrency = code;
    // The insert reports true only for an id not seen before. Additions, subtractions and all
    // currencies share this one set, so an id must be unique across them. An empty id bypasses the
    // check and applies each time.
    if (requestId.empty() || appliedRequestIds_.insert(requestId).second) {
        balances_[code] = static_cast<std::int32_t>(Balance(code) + delta);
        result.balanceChange = static_cast<std::int32_t>(delta);
    }
    result.balance = Balance(code);
    return result;
}

const std::vector<TestBackendCall>& TestBackend::Calls() const { return calls_; }

std::vector<std::string> TestBackend::CallNames() const {
    std::vector<std::string> names;
    for (const auto& call : calls_) names.push_back(call.name);
    return names;
}

int TestBackend::CountCalls(const std::string& callName) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const TestBackendCall& c) { return c.name == callName; }));
}

void TestBackend::ClearCalls() { calls_.clear(); }

std::optional<BackendError> TestBackend::TakeFailure(const std::string& callName) {
    auto it = failures_.find(callName);
    if (it == failures_.end()) return std::nullopt;
    BackendError error = it->second.error;
    // With a count of 2, the first call leaves 1 and the second reaches 0 and removes the entry,
    // so the third is no longer failed. Negative counts are left alone and last until cleared or
    // replaced.
    if (it->second.times > 0 && --it->second.times == 0) failures_.erase(it);
    return error;
}

// The posted task owns the whole answer and touches no member, so it can still run after this
// object is destroyed.
void TestBackend::Deliver(Answer answer) {
    engine::MainThread::Post([answer = std::move(answer)] {
        if (answer.plannedError) answer.fail(*answer.plannedError);
        else answer.succeed();
    });
}

template <class Request, class Result>
void TestBackend::Handle(const char* name, const Request& request, BackendResultCallback<Result> onSuccess,
                         BackendErrorCallback onError, bool isLogin, std::function<Result()> apply) {
    int id = nextCallId_++;
    // Recorded before any failure is considered, so failed calls are listed too. The request is
    // copied, which lets tests inspect it after the caller's own is gone.
    calls_.push_back({id, name, request});
    Answer answer;
    answer.callId = id;
    // Used up when the call is made, not when it is answered, so a held call already counts
    // against the failure's times.
    answer.plannedError = TakeFailure(name);
    Result result{};
    // Runs before Handle returns, which is why callers may let it capture the request by
    // reference.
    if (apply && !answer.plannedError) result = apply();
    auto found = results_.find(name);
    // A set result wins over the one from apply, whose state change has still happened. The cast
    // throws std::bad_any_cast when SetResult stored a type other than this call's result.
    if (found != results_.end()) result = std::any_cast<const Result&>(found->second);
    // Answers may run after the double is gone, so they share the sign-in flag.
    std::shared_ptr<bool> signedIn = isLogin ? signedIn_ : nullptr;
    // The flag goes up only when a successful answer is delivered, so a held or failed sign-in
    // leaves it alone. It is set before the callback, which therefore already sees IsSignedIn as
    // true.
    answer.succeed = [onSuccess, result, signedIn] {
        if (signedIn) *signedIn = true;
        if (onSuccess) onSuccess(result);
    };
    answer.fail = [onError](const BackendError& error) {
        if (onError) onError(error);
    };
    if (holding_) held_.push_back(std::move(answer));
    else Deliver(std::move(answer));
}

// For calls with no state behind them: without a set result they answer with a value-initialized
// one. The method's name becomes the string that SetResult, FailCall and the call list go by.
#define WRENFALL_TEST_BACKEND_CALL(Name, Request, Result)                                                   \
    void TestBackend::Name(const Request& request, BackendResultCallback<Result> onSuccess,                \
                           BackendErrorCallback onError) {                                                 \
        Handle(#Name, request, std::move(onSuccess), std::move(onError));                                  \
    }

// The sign-in methods are written out because the macro leaves isLogin false; passing true is what
// hands the flag to the answer.
void TestBackend::LoginWithCustomId(const LoginWithCustomIdRequest& request,
                                    BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    Handle("LoginWithCustomId", request, std::move(onSuccess), std::move(onError), true);
}
void TestBackend::LoginWithDeviceId(const LoginWithDeviceIdRequest& request,
                                    BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    Handle("LoginWithDeviceId", request, std::move(onSuccess), std::move(onError), true);
}
void TestBackend::LoginWithSocialNetwork(const LoginWithSocialNetworkRequest& request,
                                         BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    Handle("LoginWithSocialNetwork", request, std::move(onSuccess), std::move(onError), true);
}
void TestBackend::LoginWithGamesService(const LoginWithGamesServiceRequest& request,
                                        BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    Handle("LoginWithGamesService", request, std::move(onSuccess), std::move(onError), true);
}

// Takes effect at once and has no answer to hold or fail. It still uses up a call id, and its
// record carries an empty request. A sign-in answer delivered afterwards sets the flag again.
void TestBackend::ForgetAllCredentials() {
    calls_.push_back({nextCallId_++, "ForgetAllCredentials", {}});
    *signedIn_ = false;
}

bool TestBackend::IsSignedIn() const { return *signedIn_; }

WRENFALL_TEST_BACKEND_CALL(GetPlayerProfile, GetPlayerProfileRequest, GetPlayerProfileResult)
WRENFALL_TEST_BACKEND_CALL(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest,
                           UpdateUserTitleDisplayNameResult)
WRENFALL_TEST_BACKEND_CALL(GetTitleData, GetTitleDataRequest, GetTitleDataResult)

void TestBackend::GetUserData(const GetUserDataRequest& request, BackendResultCallback<GetUserDataResult> onSuccess,
                              BackendErrorCallback onError) {
    // The types are spelled out because Result cannot be deduced from a lambda. The data is
    // gathered at call time, so an update made while this answer is held does not show in it.
    Handle<GetUserDataRequest, GetUserDataResult>(
        "GetUserData", request, std::move(onSuccess), std::move(onError), false, [this, keys = request.keys] {
            GetUserDataResult result;
            for (const auto& [key, value] : userData_) {
                // No keys means everything; a requested key that is not stored is left out of the
                // result.
                if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) result.data[key] = value;
            }
            return result;
        });
}

void TestBackend::UpdateUserData(const UpdateUserDataRequest& request,
                                 BackendResultCallback<UpdateUserDataResult> onSuccess, BackendErrorCallback onError) {
    Handle<UpdateUserDataRequest, UpdateUserDataResult>("UpdateUserData", request, std::move(onSuccess),
                                                        std::move(onError), false, [this, &request] {
                                                            for (const auto& [key, value] : request.data)
                                                                userData_[key] = value;
                                                            // Removal follows the writes, so a key named in both
                                                            // ends up removed.
                                                            for (const auto& key : request.keysToRemove)
                                                                userData_.erase(key);
                                                            return UpdateUserDataResult{};
                                                        });
}

void TestBackend::GetUserInventory(const GetUserInventoryRequest& request,
                                   BackendResultCallback<GetUserInventoryResult> onSuccess,
                                   BackendErrorCallback onError) {
    // Lists balances as they stand at the call; later changes do not reach an answer still held.
    Handle<GetUserInventoryRequest, GetUserInventoryResult>("GetUserInventory", request, std::move(onSuccess),
                                                            std::move(onError), false,
                                                            [this] { return GetUserInventoryResult{balances_}; });
}

void TestBackend::AddUserVirtualCurrency(const AddUserVirtualCurrencyRequest& request,
                                         BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                         BackendErrorCallback onError) {
    // The answer carries the balance right after this change, even if other calls move it before
    // delivery.
    Handle<AddUserVirtualCurrencyRequest, ModifyUserVirtualCurrencyResult>(
        "AddUserVirtualCurrency", request, std::move(onSuccess), std::move(onError), false,
        [this, &request] { return ApplyCurrencyChange(request.virtualCurrency, request.amount, request.requestId); });
}

void TestBackend::SubtractUserVirtualCurrency(const SubtractUserVirtualCurrencyRequest& request,
                                              BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                              BackendErrorCallback onError) {
    Handle<SubtractUserVirtualCurrencyRequest, ModifyUserVirtualCurrencyResult>(
        "SubtractUserVirtualCurrency", request, std::move(onSuccess), std::move(onError), false, [this, &request] {
            // Widened first so that the negation is done in 64 bits; an amount of 30 becomes a
            // delta of -30.
            return ApplyCurrencyChange(request.virtualCurrency, -static_cast<std::int64_t>(request.amount),
                                       request.requestId);
        });
}
// Nothing is remembered between these calls: updating statistics does not change what
// GetPlayerStatistics answers, so a test sets each result it needs.
WRENFALL_TEST_BACKEND_CALL(UpdatePlayerStatistics, UpdatePlayerStatisticsRequest, UpdatePlayerStatisticsResult)
WRENFALL_TEST_BACKEND_CALL(GetPlayerStatistics, GetPlayerStatisticsRequest, GetPlayerStatisticsResult)
WRENFALL_TEST_BACKEND_CALL(GetLeaderboard, GetLeaderboardRequest, GetLeaderboardResult)
WRENFALL_TEST_BACKEND_CALL(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerRequest, GetLeaderboardAroundPlayerResult)
WRENFALL_TEST_BACKEND_CALL(GetPlayerSegments, GetPlayerSegmentsRequest, GetPlayerSegmentsResult)
WRENFALL_TEST_BACKEND_CALL(ExecuteCloudScript, ExecuteCloudScriptRequest, ExecuteCloudScriptResult)
WRENFALL_TEST_BACKEND_CALL(ListQosServersForTitle, ListQosServersForTitleRequest, ListQosServersForTitleResult)
WRENFALL_TEST_BACKEND_CALL(CreateMatchmakingTicket, CreateMatchmakingTicketRequest, CreateMatchmakingTicketResult)
WRENFALL_TEST_BACKEND_CALL(GetMatchmakingTicket, GetMatchmakingTicketRequest, GetMatchmakingTicketResult)
WRENFALL_TEST_BACKEND_CALL(GetMatch, GetMatchRequest, GetMatchResult)
WRENFALL_TEST_BACKEND_CALL(CancelMatchmakingTicket, CancelMatchmakingTicketRequest, CancelMatchmakingTicketResult)
WRENFALL_TEST_BACKEND_CALL(ListMatchmakingTicketsForPlayer, ListMatchmakingTicketsForPlayerRequest,
                           ListMatchmakingTicketsForPlayerResult)
WRENFALL_TEST_BACKEND_CALL(RequestMultiplayerServer, RequestMultiplayerServerRequest, RequestMultiplayerServerResponse)

#undef WRENFALL_TEST_BACKEND_CALL

} // namespace platform

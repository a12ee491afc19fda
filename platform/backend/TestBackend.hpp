#pragma once
// Backend double for tests. Every call is recorded; each answers with the
// result set for its call name (a default one otherwise) or with a chosen
// error. While holding, answers wait until released, in any order; released
// answers still arrive through the main-thread queue, never inside a call.
//
// The double also keeps one player's user data and currency balances: user
// data updates and currency changes apply when they are called (unless the
// call fails as chosen), whatever becomes of their answers, so a held or
// dropped answer still models a request the backend applied. A currency change
// with a request id applies once; a repeat answers with the balance. Reads and
// changes without a set result answer from that state. No funds check: a
// refusal is chosen with FailCall.

#include "platform/backend/IBackendClient.hpp"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct TestBackendCall {
    int id = 0;
    std::string name; // the interface method, e.g. "GetUserData"
    std::any request; // the request record as passed
};

class TestBackend : public IBackendClient {
public:
    TestBackend();

    // The success result of every later call of that name.
    template <class Result>
    void SetResult(const std::string& callName, Result result) {
        results_[callName] = std::move(result);
    }
    // The next `times` calls of that name fail (times < 0: every call).
    void FailCall(const std::string& callName, BackendError error, int times = -1);
    void ClearFailures();

    void SetHolding(bool holding);
    std::vector<int> HeldCallIds() const;
    // Posts the held answer of that call; false when none is held.
    bool Release(int callId);
    // Posts the held answer of that call as this error instead.
    bool ReleaseWithError(int callId, BackendError error);
    void ReleaseAll();
    // Forgets every held answer without delivering it (a run dropped before its answers came).
    void DropHeld();

    // The player's state as the calls so far left it.
    const std::map<std::string, std::string>& UserData() const { return userData_; }
    std::int32_t Balance(const std::string& code) const;
    void SetBalance(const std::string& code, std::int32_t balance) { balances_[code] = balance; }

    const std::vector<TestBackendCall>& Calls() const;
    std::vector<std::string> CallNames() const;
    int CountCalls(const std::string& callName) const;
    // The request of the last call of that name; throws when there is none.
    template <class Request>
    const Request& LastRequest(const std::string& callName) const {
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
            if (it->name == callName) return std::any_cast<const Request&>(it->request);
        }
        throw std::out_of_range("no call named " + callName);
    }
    void ClearCalls();

    void LoginWithCustomId(const LoginWithCustomIdRequest& request, BackendResultCallback<LoginResult> onSuccess,
                           BackendErrorCallback onError) override;
    void LoginWithDeviceId(const LoginWithDeviceIdRequest& request, BackendResultCallback<LoginResult> onSuccess,
                           BackendErrorCallback onError) override;
    void LoginWithSocialNetwork(const LoginWithSocialNetworkRequest& request,
                                BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) override;
    void LoginWithGamesService(const LoginWithGamesServiceRequest& request,
                               BackendResultCallback<LoginResult> onSuccess, BackendErrorCallback onError) override;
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
    void AddUserVirtualCurrency(const AddUserVirtualCurrencyRequest& request,
                                BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                BackendErrorCallback onError) override;
    void SubtractUserVirtualCurrency(const SubtractUserVirtualCurrencyRequest& request,
                                     BackendResultCallback<ModifyUserVirtualCurrencyResult> onSuccess,
                                     BackendErrorCallback onError) override;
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
    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request,
                            BackendResultCallback<ExecuteCloudScriptResult> onSuccess,
                            BackendErrorCallback onError) override;
    void ListQosServersForTitle(const ListQosServersForTitleRequest& request,
                                BackendResultCallback<ListQosServersForTitleResult> onSuccess,
                                BackendErrorCallback onError) override;
    void CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                 BackendResultCallback<CreateMatchmakingTicketResult> onSuccess,
                                 BackendErrorCallback onError) override;
    void GetMatchmakingTicket(const GetMatchmakingTicketRequest& request,
                              BackendResultCallback<GetMatchmakingTicketResult> onSuccess,
                              BackendErrorCallback onError) override;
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
    struct Answer {
        int callId = 0;
        std::function<void()> succeed;
        std::function<void(const BackendError&)> fail;
        std::optional<BackendError> plannedError;
    };
    struct Failure {
        BackendError error;
        int times = -1;
    };

    // `apply`, when given, changes the player's state and makes the answer a
    // call of that name gets when no result is set; it runs only for calls
    // that do not fail as chosen.
    template <class Request, class Result>
    void Handle(const char* name, const Request& request, BackendResultCallback<Result> onSuccess,
                BackendErrorCallback onError, bool isLogin = false, std::function<Result()> apply = {});
    ModifyUserVirtualCurrencyResult ApplyCurrencyChange(const std::string& code, std::int64_t delta,
                                                        const std::string& requestId);
    std::optional<BackendError> TakeFailure(const std::string& callName);
    void Deliver(Answer answer);

    std::map<std::string, std::any> results_;
    std::map<std::string, Failure> failures_;
    std::vector<TestBackendCall> calls_;
    std::deque<Answer> held_;
    bool holding_ = false;
    std::map<std::string, std::string> userData_;
    std::map<std::string, std::int32_t> balances_;
    std::set<std::string> appliedRequestIds_;
    std::shared_ptr<bool> signedIn_ = std::make_shared<bool>(false);
    int nextCallId_ = 1;
};

} // namespace platform

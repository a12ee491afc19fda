#pragma once
// Stand-in for the games-platform sign-in plugin: authenticates a local
// identity (a setting) and then offers a server auth code for the backend.
// The code is a secret and is never logged.

#include "platform/signin/SignInOutcome.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct GamesServiceConfig {
    std::vector<std::string> scopes;
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
};

class GamesServiceSignIn {
public:
    std::string localIdentity = "local-player";
    SignInOutcome outcome = SignInOutcome::Succeed;

    void Initialize(const GamesServiceConfig& config);
    void SetDebugLogEnabled(bool enabled);
    // Makes this plugin the platform's social service.
    void Activate();
    bool IsActive() const;
    // Answers true when signed in; cancel and failure both answer false.
    void Authenticate(std::function<void(bool success)> onResult);
    bool IsAuthenticated() const;
    // Empty unless authenticated with a server auth code requested.
    std::string GetServerAuthCode() const;
    void SignOut();

    static std::string ServerAuthCodeFor(const std::string& identity);

    const std::vector<std::string>& CallLog() const;

private:
    GamesServiceConfig config_;
    bool initialized_ = false;
    bool active_ = false;
    bool debugLog_ = false;
    bool authenticated_ = false;
    std::vector<std::string> callLog_;
};

} // namespace platform

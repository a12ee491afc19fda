/*
 * Answers sign-in calls from settings instead of a network: each request is decided at once,
 * inside the call, and its callback is posted to the main thread. Init has to come before a login,
 * or the login answers with an error. Init, login and logout each add a line to the call log, and
 * a login notes only how many permissions were asked for.
 */
#include "platform/signin/SocialNetworkSignIn.hpp"

#include "engine/MainThread.hpp"
#include "platform/backend/Sha256.hpp"

#include <nlohmann/json.hpp>

namespace platform {

void SocialNetworkSignIn::Init(std::function<void()> onInitialized) {
    callLog_.push_back("Init");
    initialized_ = true;
    engine::MainThread::Post([onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized();
    });
}

bool SocialNetworkSignIn::IsInitialized() const { return initialized_; }

bool SocialNetworkSignIn::IsLoggedIn() const { return loggedIn_; }

void SocialNetworkSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                   std::function<void(const SocialNetworkLoginResult&)> onResult) {
    callLog_.push_back("LogInWithReadPermissions " + std::to_string(permissions.size()));
    SocialNetworkLoginResult result;
    nlohmann::json raw;
    // Checked before the outcome setting, so a login before Init fails even when outcome is
    // Succeed.
    if (!initialized_) {
        result.error = "The social network client is not initialised.";
    } else if (outcome == SignInOutcome::Cancel) {
        result.cancelled = true;
        result.error = "The player cancelled the login.";
    } else if (outcome == SignInOutcome::Fail) {
        result.error = failureText;
    } else {
        result.accessToken = TokenFor(localIdentity);
        // True from here on, before onResult has run; a later cancelled or failed login leaves it
        // as it is.
        loggedIn_ = true;
    }
    raw["cancelled"] = result.cancelled;
    raw["error"] = result.error;
    raw["granted_permissions"] = permissions;
    raw["has_access_token"] = !result.accessToken.empty();
    result.rawResult = raw.dump();
    engine::MainThread::Post([onResult = std::move(onResult), result = std::move(result)] {
        if (onResult) onResult(result);
    });
}

void SocialNetworkSignIn::LogOut() {
    callLog_.push_back("LogOut");
    loggedIn_ = false;
}

std::string SocialNetworkSignIn::TokenFor(const std::string& identity) {
    return "snt-" + Sha256::Hex("wrenfall-social-network:" + identity);
}

const std::vector<std::string>& SocialNetworkSignIn::CallLog() const { return callLog_; }

} // namespace platform

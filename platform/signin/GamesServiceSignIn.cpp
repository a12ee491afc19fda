/*
 * Simulates a sign-in without contacting any service. Authenticate succeeds only after Initialize
 * and while outcome is Succeed, and the flag it sets decides whether GetServerAuthCode returns
 * anything. Activate only sets its own flag and is not needed for authentication.
 */
#include "platform/signin/GamesServiceSignIn.hpp"

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "platform/backend/Sha256.hpp"

namespace platform {

void GamesServiceSignIn::Initialize(const GamesServiceConfig& config) {
    callLog_.push_back("Initialize");
    config_ = config;
    initialized_ = true;
}

void GamesServiceSignIn::SetDebugLogEnabled(bool enabled) {
    callLog_.push_back(enabled ? "SetDebugLogEnabled true" : "SetDebugLogEnabled false");
    debugLog_ = enabled;
}

void GamesServiceSignIn::Activate() {
    callLog_.push_back("Activate");
    active_ = true;
}

bool GamesServiceSignIn::IsActive() const { return active_; }

void GamesServiceSignIn::Authenticate(std::function<void(bool success)> onResult) {
    callLog_.push_back("Authenticate");
    bool success = initialized_ && outcome == SignInOutcome::Succeed;
    // Set before the callback is posted, so IsAuthenticated changes at once. A failed attempt also
    // ends an earlier sign-in.
    authenticated_ = success;
    if (debugLog_) {
        engine::Debug::Log(success ? "[GAMES SERVICE] authenticated " + localIdentity
                                   : std::string("[GAMES SERVICE] authentication failed"));
    }
    // The result is captured by value, so a SignOut before the callback runs does not change what
    // it reports.
    engine::MainThread::Post([onResult = std::move(onResult), success] {
        if (onResult) onResult(success);
    });
}

bool GamesServiceSignIn::IsAuthenticated() const { return authenticated_; }

std::string GamesServiceSignIn::GetServerAuthCode() const {
    if (!authenticated_ || !config_.requestServerAuthCode) return {};
    return ServerAuthCodeFor(localIdentity);
}

void GamesServiceSignIn::SignOut() {
    callLog_.push_back("SignOut");
    authenticated_ = false;
}

std::string GamesServiceSignIn::ServerAuthCodeFor(const std::string& identity) {
    // Depends on the identity alone, so the same identity gives the same code in every run.
    return "gsc-" + Sha256::Hex("wrenfall-games-service:" + identity);
}

const std::vector<std::string>& GamesServiceSignIn::CallLog() const { return callLog_; }

} // namespace platform

#pragma once
// Stand-in for the social-network sign-in SDK. Signs in a local identity (a
// setting) and hands out an access token for it; answers come on the main
// thread in a later frame. The token is a secret: it is never logged and is
// kept out of the raw result text.

#include "platform/signin/SignInOutcome.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct SocialNetworkLoginResult {
    std::string accessToken; // empty unless signed in
    std::string error;       // empty on success
    bool cancelled = false;
    // Text of the answer for diagnostics; never carries the token.
    std::string rawResult;
};

class SocialNetworkSignIn {
public:
    std::string localIdentity = "local-player";
    SignInOutcome outcome = SignInOutcome::Succeed;
    std::string failureText = "The social network could not be reached.";

    void Init(std::function<void()> onInitialized);
    bool IsInitialized() const;
    bool IsLoggedIn() const;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialNetworkLoginResult&)> onResult);
    void LogOut();

    // The same identity always gets the same token, so a remembered token
    // signs in to the same backend account in a later run.
    static std::string TokenFor(const std::string& identity);

    const std::vector<std::string>& CallLog() const;

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::vector<std::string> callLog_;
};

} // namespace platform

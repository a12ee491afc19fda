#pragma once
// The sign-in scene's controller. Signs the player in to the backend with a
// social-network account, a games-platform account or the device's own id
// (and, only with the developer setting on, a custom test id), by itself when
// a remembered sign-in exists (the first of "FBToken", "GPGKey",
// "AnonymouslyLogInToken" in the protected store), asks a new player for a
// display name of 3 to 25 characters, and hands over to the player record
// store's gate that opens the home scene. Progress goes to the status banner
// and failures to the error panel that the record store refers to. Tokens,
// tickets and auth codes are never logged.

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/BackendRequests.hpp"
#include "platform/backend/IBackendClient.hpp"
#include "platform/signin/GamesServiceSignIn.hpp"
#include "platform/signin/SocialNetworkSignIn.hpp"

namespace Tallowick::Wrenfall {

class GlobalClientManager;

class BackendAuthManager : public engine::Behaviour {
public:
    static constexpr const char* CustomTestId = "CustomId";
    static constexpr int MinimumNameLength = 3;
    static constexpr int MaximumNameLength = 25;

    // The controller of the current sign-in scene (the last one created); null once it is gone.
    static BackendAuthManager* Instance();

    // Fields in the game's order; all authored.
    std::string HomeSceneName = "HomeScene";
    platform::GetPlayerCombinedInfoRequestParams InfoRequestParams;
    engine::Ref<engine::GameObject> LogInPage;
    engine::Ref<engine::GameObject> LoadingLogin;
    engine::Ref<engine::GameObject> userNameInputPanel;
    engine::Ref<engine::InputField> userNameInputField;
    engine::Ref<engine::Text> userNameInputErrorMessage;
    engine::Ref<engine::InputField> localtestingAgentNameInputField;
    engine::Ref<engine::GameObject> localTestingBackendCanvas;
    // The test-login buttons; hidden unless the developer setting is on.
    std::vector<engine::Ref<engine::GameObject>> testLoginButtons;

    // The sign-in SDKs (stand-ins), configured before the scene object is activated.
    platform::SocialNetworkSignIn socialNetwork;
    platform::GamesServiceSignIn gamesService;

    // Starts the SDKs and signs in by the first remembered key.
    void Awake() override;

    void OnGamesServiceInitialized();
    void OnSocialNetworkInitialized();
    // Without a result the remembered token is used.
    void OnSocialNetworkLoggedIn(const std::optional<platform::SocialNetworkLoginResult>& result);
    void OnGamesServiceLogIn();
    void OnBackendAuthComplete(const platform::LoginResult& result);
    void OnBackendAuthFailed(const platform::BackendError& error);
    void RedirectToHomeScene();

    // Buttons of the sign-in scene.
    void SigningWithSocialNetwork();
    void SigningWithGamesService();
    void LoginAnonymouslyWithDeviceID();
    void OnComfirmUserNameButtonPressed();
    void OnTestCustomLoginButtonPressed();
    void OnLocalTestCustomLoginButtonPressed();
    // Signs out of both SDKs, deletes every preference and remembered key and
    // makes the backend client forget its credentials.
    void Logout();
    std::string ReturnAdnroidID();

    void ClearUserNameInputFieldAndDisplayErrorMessage();
    void OnUpdateUserTitleDisplayNameFailed(const platform::BackendError& error);

private:
    void SignInByRememberedKey();
    void OnGamesServiceAuthenticated(bool success);
    // The installed backend client; without one the sign-in fails as a backend error would.
    platform::IBackendClient* Client();
    void OnProfile(const platform::GetPlayerProfileResult& profile, const platform::LoginResult& login);
    // The connection owner when it runs the backend-testing mode, in which sign-in connects to the local server.
    static GlobalClientManager* LocalTestingConnection();
    // Names the player after the testing agent, then connects to the local server.
    void NameTestingAgent();
    void LoginWithCustomId(const std::string& customId);
    bool TestLoginsAllowed() const;
    void ShowLoginPageWithError(const std::string& upper, const std::string& lower);
    void ShowError(const std::string& upper, const std::string& lower);
    void ShowStatus(const std::string& text, float seconds);
    template <class Result>
    auto WhileAlive(void (BackendAuthManager::*handler)(const Result&));
};

} // namespace Tallowick::Wrenfall

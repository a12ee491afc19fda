/*
 * Runs sign-in as a chain of asynchronous steps. Awake prepares both SDKs and may start a
 * remembered sign-in; otherwise a button starts one. All login routes meet in
 * OnBackendAuthComplete, which fetches the profile, and OnProfile then goes on to the home scene,
 * the local test server or the name prompt. Failures before the naming step return to the login
 * page through ShowLoginPageWithError. Callbacks hold a Ref to the controller and do nothing once
 * it is gone, since answers can arrive after the scene has changed.
 */
#include "account/BackendAuthManager.hpp"

#include <utility>

#include "account/ClientUserDataManager.hpp"
#include "account/DebugNewMasage.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "net/GlobalClientManager.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/BackendClientSettings.hpp"
#include "platform/signin/DeviceId.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Namespace-scope objects in one file are initialised in order of definition, so this type is
// registered before BackendAuthManager, which has a field of it.
const auto infoRegistration =
    engine::Register<platform::GetPlayerCombinedInfoRequestParams>("GetPlayerCombinedInfoRequestParams")
        .Field("getPlayerProfile", &platform::GetPlayerCombinedInfoRequestParams::getPlayerProfile)
        .Field("showDisplayName", &platform::GetPlayerCombinedInfoRequestParams::showDisplayName)
        .Field("getUserData", &platform::GetPlayerCombinedInfoRequestParams::getUserData)
        .Field("getUserVirtualCurrency", &platform::GetPlayerCombinedInfoRequestParams::getUserVirtualCurrency)
        .Field("getTitleData", &platform::GetPlayerCombinedInfoRequestParams::getTitleData);

const auto registration =
    engine::Register<BackendAuthManager>("BackendAuthManager")
        .Field("HomeSceneName", &BackendAuthManager::HomeSceneName)
        .Field("InfoRequestParams", &BackendAuthManager::InfoRequestParams)
        .Field("LogInPage", &BackendAuthManager::LogInPage)
        .Field("LoadingLogin", &BackendAuthManager::LoadingLogin)
        .Field("userNameInputPanel", &BackendAuthManager::userNameInputPanel)
        .Field("userNameInputField", &BackendAuthManager::userNameInputField)
        .Field("userNameInputErrorMessage", &BackendAuthManager::userNameInputErrorMessage)
        .Field("localtestingAgentNameInputField", &BackendAuthManager::localtestingAgentNameInputField)
        .Field("localTestingBackendCanvas", &BackendAuthManager::localTestingBackendCanvas)
        .Field("testLoginButtons", &BackendAuthManager::testLoginButtons);

// Set in Awake, so a later controller replaces an earlier one. Being a Ref, it lets Instance()
// return null after the object is destroyed.
engine::Ref<BackendAuthManager> instance;

using Record = ClientUserDataManager;

const char* const NameLengthMessage = "Please enter your name between 3 characters to 25 characters.";

// Lets the scene leave a reference unset: an empty one is skipped.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Code points of UTF-8 text; none when it is not valid UTF-8.
std::optional<int> CodePointCount(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xC3 shifted right by 5 is 0x6,
        // so two bytes. A continuation byte such as 0xA9 matches no pattern and gets 0, which
        // rejects text that starts a character in the middle.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Has to come before the loop below, which reads up to text[i + length - 1]; a sequence
        // cut off at the end of the text is rejected here.
        if (length == 0 || i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            // Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80 and passes, while a
            // plain letter such as 0x41 gives 0x40 and fails.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
        }
        i += length;
    }
    return count;
}

// Both limits are inclusive and count code points, not bytes: "Zoë" takes 4 bytes but counts as 3
// and is accepted. Empty text counts as 0 and is refused, as is invalid UTF-8, which has no count.
bool NameLengthAccepted(const std::string& name) {
    const std::optional<int> length = CodePointCount(name);
    return length && *length >= BackendAuthManager::MinimumNameLength &&
           *length <= BackendAuthManager::MaximumNameLength;
}
} // namespace

BackendAuthManager* BackendAuthManager::Instance() { return instance.Get(); }

// Wraps a member handler as a backend callback that drops the answer if the controller has been
// destroyed meanwhile. The return type is deduced from the body, so this definition must stay
// above its first use in the file.
template <class Result>
auto BackendAuthManager::WhileAlive(void (BackendAuthManager::*handler)(const Result&)) {
    return [self = engine::Ref<BackendAuthManager>(this), handler](const Result& value) {
        if (BackendAuthManager* manager = self.Get()) (manager->*handler)(value);
    };
}

void BackendAuthManager::Awake() {
    RegisterOperation("SigningWithSocialNetwork", [this] { SigningWithSocialNetwork(); });
    RegisterOperation("SigningWithGamesService", [this] { SigningWithGamesService(); });
    RegisterOperation("LoginAnonymouslyWithDeviceID", [this] { LoginAnonymouslyWithDeviceID(); });
    RegisterOperation("OnComfirmUserNameButtonPressed", [this] { OnComfirmUserNameButtonPressed(); });
    RegisterOperation("OnTestCustomLoginButtonPressed", [this] { OnTestCustomLoginButtonPressed(); });
    RegisterOperation("OnLocalTestCustomLoginButtonPressed", [this] { OnLocalTestCustomLoginButtonPressed(); });
    RegisterOperation("Logout", [this] { Logout(); });

    ShowStatus("Awake", 10.0f);
    // Published before the SDKs start, so code they call back into can already find the
    // controller.
    instance = this;
    // Hiding the buttons is only the visible half; the operations stay registered by name, and
    // TestLoginsAllowed refuses them when they are called.
    if (!platform::BackendClientSettings::testLoginsEnabled) {
        for (const auto& button : testLoginButtons) SetActive(button, false);
        SetActive(localTestingBackendCanvas, false);
    }

    DebugNewMasage::Write("Initializing Social Network...");
    socialNetwork.Init([self = engine::Ref<BackendAuthManager>(this)] {
        if (self) self->OnSocialNetworkInitialized();
    });
    // The games SDK must be configured before the next call, which may authenticate with it at
    // once.
    OnGamesServiceInitialized();
    SignInByRememberedKey();
}

// At most one route is tried, in this fixed order, even if several keys are stored. With no key
// nothing happens and the player chooses a button. A failed attempt does not fall through to the
// next key.
void BackendAuthManager::SignInByRememberedKey() {
    engine::ProtectedStore& store = engine::ProtectedStore::Shared();
    if (store.HasKey(Record::SocialNetworkTokenStore)) {
        // No SDK result exists on this path; the empty value makes the handler take the token from
        // the store.
        OnSocialNetworkLoggedIn(std::nullopt);
    } else if (store.HasKey(Record::GamesServiceAuthKeyStore)) {
        OnGamesServiceLogIn();
    } else if (store.HasKey(Record::AnonymouslyLogInToken)) {
        LoginAnonymouslyWithDeviceID();
    }
}

void BackendAuthManager::OnGamesServiceInitialized() {
    DebugNewMasage::Write("Initializing Games Service...");
    platform::GamesServiceConfig config;
    config.scopes = {"profile"};
    // OnGamesServiceAuthenticated reads this code and sends it to the backend as the proof of
    // sign-in.
    config.requestServerAuthCode = true;
    config.forceRefresh = false;
    gamesService.Initialize(config);
    gamesService.SetDebugLogEnabled(true);
    gamesService.Activate();
    DebugNewMasage::Write("Initialized Games Service Complete!!");
}

// Runs as the Init callback and also as the first step of Logout. Ending an SDK session here does
// not affect a remembered sign-in, which works from the token in the protected store.
void BackendAuthManager::OnSocialNetworkInitialized() {
    ShowStatus("Social Network Initialized ", 10.0f);
    DebugNewMasage::Write("Initialized Social Network Complete!!");
    if (socialNetwork.IsLoggedIn()) socialNetwork.LogOut();
}

// Reports the missing client itself, which brings the login page back, so callers only have to
// return on null. Logout avoids this method because a missing client is no error there.
platform::IBackendClient* BackendAuthManager::Client() {
    platform::IBackendClient* client = platform::BackendClient::Current();
    if (!client) {
        OnBackendAuthFailed(
            platform::BackendError(platform::BackendErrorCode::StoreUnavailable, "No backend client is installed."));
    }
    return client;
}

// Serves two callers: the SDK's login callback, which passes a result, and the remembered sign-in,
// which passes none. Both end in the same backend request, whose answer goes to
// OnBackendAuthComplete or OnBackendAuthFailed.
void BackendAuthManager::OnSocialNetworkLoggedIn(const std::optional<platform::SocialNetworkLoginResult>& result) {
    const char* const failedUpper = "Social network login failed";
    const char* const failedLower = "Please try again or use other method to login";
    // The raw result is not logged: an SDK may put the token in it.
    if (result && (!result->error.empty() || result->accessToken.empty())) {
        // Cancelling only changes the debug text; the player gets the same page and message as
        // after a failure.
        if (result->cancelled)
            DebugNewMasage::Write("Social Network Login Cancelled.");
        else
            DebugNewMasage::Write("Social Network Auth Failed: " + result->error, true);
        ShowLoginPageWithError(failedUpper, failedLower);
        return;
    }
    engine::ProtectedStore& store = engine::ProtectedStore::Shared();
    // Read before the token is written at the end of this method; afterwards the key would exist
    // and a first sign-in would look like a remembered one.
    const bool remembered = store.HasKey(Record::SocialNetworkTokenStore);
    const std::string token =
        remembered ? store.GetString(Record::SocialNetworkTokenStore) : (result ? result->accessToken : std::string());
    // Catches a stored but empty token, and a call without a result when no key exists.
    if (token.empty()) {
        DebugNewMasage::Write("Social Network Auth Failed: no access token", true);
        ShowLoginPageWithError(failedUpper, failedLower);
        return;
    }
    DebugNewMasage::Write("Social Network Auth Complete!");
    DebugNewMasage::Write("Logging into Backend...");
    platform::IBackendClient* client = Client();
    if (!client) return;
    platform::LoginWithSocialNetworkRequest request;
    request.titleId = platform::BackendClientSettings::titleId;
    request.accessToken = token;
    request.infoRequestParameters = InfoRequestParams;
    // Only a sign-in with no stored token may create an account; a remembered one must find the
    // existing account or fail.
    request.createAccount = !remembered;
    client->LoginWithSocialNetwork(request, WhileAlive(&BackendAuthManager::OnBackendAuthComplete),
                                   WhileAlive(&BackendAuthManager::OnBackendAuthFailed));
    store.SetString(Record::SocialNetworkTokenStore, token);
}

// The SDK answers through a callback, so the work continues in OnGamesServiceAuthenticated. It is
// reached both from the button and from the remembered sign-in.
void BackendAuthManager::OnGamesServiceLogIn() {
    gamesService.Authenticate([self = engine::Ref<BackendAuthManager>(this)](bool success) {
        if (self) self->OnGamesServiceAuthenticated(success);
    });
}

void BackendAuthManager::OnGamesServiceAuthenticated(bool success) {
    if (!success) {
        ShowLoginPageWithError("Games Service Login Error", "Please Try Aagin Later or use other Login Method");
        DebugNewMasage::Write("Backend Failed: Games Service LogInFailed", true);
        return;
    }
    const std::string code = gamesService.GetServerAuthCode();
    DebugNewMasage::Write("Games Service Auth Complete!");
    DebugNewMasage::Write("Logging into Backend...");
    platform::IBackendClient* client = Client();
    if (!client) return;
    engine::ProtectedStore& store = engine::ProtectedStore::Shared();
    platform::LoginWithGamesServiceRequest request;
    request.serverAuthCode = code;
    request.titleId = platform::BackendClientSettings::titleId;
    request.infoRequestParameters = InfoRequestParams;
    // Must be evaluated before SetString below creates the key: the first sign-in on this device
    // sends true, later ones false until Logout deletes the key. Only the key's presence matters
    // in this class; the stored code is not read back, as each sign-in asks the SDK for one.
    request.createAccount = !store.HasKey(Record::GamesServiceAuthKeyStore);
    client->LoginWithGamesService(request, WhileAlive(&BackendAuthManager::OnBackendAuthComplete),
                                  WhileAlive(&BackendAuthManager::OnBackendAuthFailed));
    store.SetString(Record::GamesServiceAuthKeyStore, code);
}

// Used by the button and by the remembered sign-in alike. Account creation is always allowed, so
// the first use on a device needs no separate registration step.
void BackendAuthManager::LoginAnonymouslyWithDeviceID() {
    platform::IBackendClient* client = Client();
    if (!client) return;
    platform::LoginWithDeviceIdRequest request;
    request.titleId = platform::BackendClientSettings::titleId;
    request.deviceId = ReturnAdnroidID();
    request.createAccount = true;
    client->LoginWithDeviceId(request, WhileAlive(&BackendAuthManager::OnBackendAuthComplete),
                              WhileAlive(&BackendAuthManager::OnBackendAuthFailed));
}

// Common success handler of the social, games, device and custom-id logins. Being signed in is not
// enough to go on: the display name decides the next step, so the profile is requested first.
void BackendAuthManager::OnBackendAuthComplete(const platform::LoginResult& result) {
    SetActive(LogInPage, false);
    SetActive(LoadingLogin, true);
    DebugNewMasage::Write("Backend Auth Complete.");
    platform::IBackendClient* client = Client();
    if (!client) return;
    platform::GetPlayerProfileRequest request;
    // OnProfile branches on this name, so without it a returning player could be taken for a new
    // one.
    request.showDisplayName = true;
    client->GetPlayerProfile(
        request,
        [self = engine::Ref<BackendAuthManager>(this),
         login = result](const platform::GetPlayerProfileResult& profile) {
            if (self) self->OnProfile(profile, login);
        },
        WhileAlive(&BackendAuthManager::OnBackendAuthFailed));
    engine::Debug::Log("entity id : " + result.entityKey.Id + " type is " + result.entityKey.Type);
}

// Last step of sign-in, with two questions: does the player have a name, and is the local testing
// mode on? A named player goes to the local server or the home scene; an unnamed one is named
// after the testing agent or asked for a name.
void BackendAuthManager::OnProfile(const platform::GetPlayerProfileResult& profile,
                                   const platform::LoginResult& login) {
    engine::Debug::Log("entity id : " + login.entityKey.Id + " type is " + login.entityKey.Type);
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (!record) {
        engine::Debug::LogError("No ClientUserDataManager: the player record cannot be loaded after sign-in");
        return;
    }
    // Stored before the branches below, so the record knows the backend entity whichever way the
    // player continues.
    record->SetPlayerBackendEntity(login.entityKey.Id, login.entityKey.Type);
    const std::optional<std::string>& name = profile.playerProfile.displayName;
    // An absent name and an empty one both mean a new player.
    if (name && !name->empty()) {
        DebugNewMasage::Write("welcome back " + *name);
        record->ClientUserName = *name;
        if (GlobalClientManager* connection = LocalTestingConnection()) {
            connection->ConnectToLocalServerAfterLoggedIn();
            return;
        }
        RedirectToHomeScene();
        return;
    }
    DebugNewMasage::Write("please enter your user name!");
    if (LocalTestingConnection()) {
        NameTestingAgent();
        return;
    }
    // The prompt replaces the loading view, and the flow resumes in
    // OnComfirmUserNameButtonPressed.
    SetActive(LoadingLogin, false);
    SetActive(userNameInputPanel, true);
}

// Folds "no connection owner" and "testing mode off" into one null, so callers need a single test.
GlobalClientManager* BackendAuthManager::LocalTestingConnection() {
    GlobalClientManager* connection = GlobalClientManager::Instance();
    return connection && connection->UseBackendButtonLocallyDuringTesting ? connection : nullptr;
}

void BackendAuthManager::NameTestingAgent() {
    SetActive(LoadingLogin, true);
    SetActive(userNameInputPanel, false);
    SetActive(localTestingBackendCanvas, false);
    platform::IBackendClient* client = Client();
    if (!client) return;
    platform::UpdateUserTitleDisplayNameRequest request;
    request.displayName = localtestingAgentNameInputField ? localtestingAgentNameInputField->GetText() : "";
    client->UpdateUserTitleDisplayName(
        request,
        [self = engine::Ref<BackendAuthManager>(this),
         name = request.displayName](const platform::UpdateUserTitleDisplayNameResult& result) {
            if (!self) return;
            // Prefers the name the service reports, which may differ from the one sent, and falls
            // back to the requested name when the answer carries none.
            const std::string& confirmed = result.displayName.empty() ? name : result.displayName;
            SetActive(self->LoadingLogin, false);
            // Looked up again instead of being captured, since the connection owner may have gone
            // while the request was under way.
            if (GlobalClientManager* connection = GlobalClientManager::Instance())
                connection->ConnectToLocalServerAfterLoggedIn();
            DebugNewMasage::Write("welcome back " + confirmed);
            if (ClientUserDataManager* record = ClientUserDataManager::Instance()) record->ClientUserName = confirmed;
        },
        WhileAlive(&BackendAuthManager::OnUpdateUserTitleDisplayNameFailed));
}

// Shared by failed logins, a failed profile request and a missing client. The player sees the
// short message, while the full report goes to the debug output.
void BackendAuthManager::OnBackendAuthFailed(const platform::BackendError& error) {
    ShowLoginPageWithError("Login Error", error.errorMessage);
    DebugNewMasage::Write("Backend Failed: " + error.ErrorReport(), true);
}

void BackendAuthManager::RedirectToHomeScene() {
    if (ClientUserDataManager* record = ClientUserDataManager::Instance())
        record->LoadFinalMainMenu();
    else
        engine::Debug::LogError("No ClientUserDataManager: the home scene cannot be opened after sign-in");
}

// The loading view is shown before the SDK is called and stays until an answer arrives; on failure
// ShowLoginPageWithError reverses both switches.
void BackendAuthManager::SigningWithSocialNetwork() {
    SetActive(LogInPage, false);
    SetActive(LoadingLogin, true);
    socialNetwork.LogInWithReadPermissions(
        {}, [self = engine::Ref<BackendAuthManager>(this)](const platform::SocialNetworkLoginResult& result) {
            if (self) self->OnSocialNetworkLoggedIn(result);
        });
}

void BackendAuthManager::SigningWithGamesService() {
    SetActive(LogInPage, false);
    SetActive(LoadingLogin, true);
    OnGamesServiceLogIn();
}

// Checks the name locally first, so an unacceptable one costs no backend request. A valid name is
// recorded only after the backend has accepted it, and the home scene opens after that, so the
// record already holds the name by then.
void BackendAuthManager::OnComfirmUserNameButtonPressed() {
    SetActive(LoadingLogin, true);
    // A missing input field reads as an empty name, which the length check then refuses.
    const std::string name = userNameInputField ? userNameInputField->GetText() : std::string();
    if (!NameLengthAccepted(name)) {
        ShowError("Login Error", NameLengthMessage);
        ClearUserNameInputFieldAndDisplayErrorMessage();
        return;
    }
    platform::IBackendClient* client = Client();
    if (!client) return;
    platform::UpdateUserTitleDisplayNameRequest request;
    request.displayName = name;
    client->UpdateUserTitleDisplayName(
        request,
        [self = engine::Ref<BackendAuthManager>(this), name](const platform::UpdateUserTitleDisplayNameResult& result) {
            if (!self) return;
            const std::string& confirmed = result.displayName.empty() ? name : result.displayName;
            DebugNewMasage::Write("welcome back " + confirmed);
            if (ClientUserDataManager* record = ClientUserDataManager::Instance()) record->ClientUserName = confirmed;
            self->RedirectToHomeScene();
        },
        WhileAlive(&BackendAuthManager::OnUpdateUserTitleDisplayNameFailed));
}

// Guards the actions themselves, because they can be invoked by name even while their buttons are
// hidden.
bool BackendAuthManager::TestLoginsAllowed() const {
    if (platform::BackendClientSettings::testLoginsEnabled) return true;
    engine::Debug::LogWarning("Test logins are switched off (the developer setting \"testLogins\" is false)");
    return false;
}

// The id is a constant, so repeated presses sign in to the same test account.
void BackendAuthManager::OnTestCustomLoginButtonPressed() {
    if (TestLoginsAllowed()) LoginWithCustomId(CustomTestId);
}

// The typed agent name becomes the custom id, so each name leads to an account of its own. If that
// account has no display name yet and the local testing mode is on, NameTestingAgent reads the
// same field again.
void BackendAuthManager::OnLocalTestCustomLoginButtonPressed() {
    if (!TestLoginsAllowed()) return;
    const std::string agent = localtestingAgentNameInputField ? localtestingAgentNameInputField->GetText() : "";
    if (agent.empty()) {
        DebugNewMasage::Write("Please enter testing agent name in input field");
        return;
    }
    LoginWithCustomId(agent);
}

// Creates the account on first use, so a new test id needs no preparation.
void BackendAuthManager::LoginWithCustomId(const std::string& customId) {
    platform::IBackendClient* client = Client();
    if (!client) return;
    platform::LoginWithCustomIdRequest request;
    request.titleId = platform::BackendClientSettings::titleId;
    request.customId = customId;
    request.createAccount = true;
    client->LoginWithCustomId(request, WhileAlive(&BackendAuthManager::OnBackendAuthComplete),
                              WhileAlive(&BackendAuthManager::OnBackendAuthFailed));
}

// Clears every place a sign-in could resume from: SDK sessions, preferences, remembered keys and
// the backend client's credentials. It does not change the visible page.
void BackendAuthManager::Logout() {
    OnSocialNetworkInitialized();
    gamesService.SignOut();
    engine::PlayerPrefs::DeleteAll();
    engine::ProtectedStore& store = engine::ProtectedStore::Shared();
    // These are the three keys SignInByRememberedKey looks for; one left behind would sign the
    // player in again at the next Awake. A key added there must be added here too.
    for (const char* key :
         {Record::AnonymouslyLogInToken, Record::SocialNetworkTokenStore, Record::GamesServiceAuthKeyStore}) {
        store.DeleteKey(key);
    }
    if (platform::IBackendClient* client = platform::BackendClient::Current()) client->ForgetAllCredentials();
}

std::string BackendAuthManager::ReturnAdnroidID() {
    return platform::DeviceId(engine::DataFolder::PersistentDataPath().string()).Get();
}

// Puts the prompt back into a state for another try after a name was refused, locally or by the
// backend. The input panel itself is not switched here.
void BackendAuthManager::ClearUserNameInputFieldAndDisplayErrorMessage() {
    SetActive(LoadingLogin, false);
    if (userNameInputField) userNameInputField->SetText("");
    if (userNameInputErrorMessage) userNameInputErrorMessage->gameObject->SetActive(true);
}

// Unlike OnBackendAuthFailed it does not return to the login page: the player is already signed in
// and only the naming step failed.
void BackendAuthManager::OnUpdateUserTitleDisplayNameFailed(const platform::BackendError& error) {
    ClearUserNameInputFieldAndDisplayErrorMessage();
    ShowError("Login Error", error.errorMessage);
    DebugNewMasage::Write("Backend Failed: " + error.ErrorReport(), true);
}

// The counterpart of the switch to the loading view made when a sign-in starts, so the player can
// pick another method.
void BackendAuthManager::ShowLoginPageWithError(const std::string& upper, const std::string& lower) {
    SetActive(LogInPage, true);
    SetActive(LoadingLogin, false);
    ShowError(upper, lower);
}

void BackendAuthManager::ShowError(const std::string& upper, const std::string& lower) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // Either the record store or its panel may be absent; the message then goes to the log so that
    // it is not lost.
    if (MultiplayerErrorPanel* panel = record ? record->GetMultiplayerErrorPanel() : nullptr) {
        panel->EnableErrorDisplayAndSetErroTextToDisplay(upper, lower);
    } else {
        engine::Debug::LogWarning("No error panel to show: " + upper + " / " + lower);
    }
}

// Falls back to the log in the same way as ShowError, which lets Awake report its status even when
// no record store exists yet.
void BackendAuthManager::ShowStatus(const std::string& text, float seconds) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (ClientConnectionStatus* banner = record ? record->GetClientConnectionStatus() : nullptr) {
        banner->TurnOnConnectionStatusTextAndSetText(text, seconds);
    } else {
        engine::Debug::LogWarning("No status banner to show: " + text);
    }
}

} // namespace Tallowick::Wrenfall

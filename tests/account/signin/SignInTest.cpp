// Sign-in: the automatic sign-in by the first remembered key, the login
// buttons, the display-name entry and every row of the failure table, on the
// test sign-in scene with a TestBackend.

#include <gtest/gtest.h>

#include "account/BackendAuthManager.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "engine/scene/SceneManager.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace account_test {
namespace {

using engine::LogSeverity;
using platform::BackendError;
using platform::BackendErrorCode;
using Tallowick::Wrenfall::BackendAuthManager;
using Tallowick::Wrenfall::ClientUserDataManager;

// Drives the sign-in controller in the test scene against a backend that records each call and
// answers with prepared results. OpenSignInScene runs one frame, in which a remembered key may
// already start a login; the buttons are pressed by calling their handlers. Answers arrive in
// later frames, so a test steps before it looks at their effect. After a login the player's
// profile decides the path: with a display name it leads to the gate, without one to the name
// entry. Remembered keys are in the shared ProtectedStore, so they outlast a reload of the scene
// within a test.
class SignInTest : public AccountFixture {
protected:
    BackendAuthManager& OpenSignInScene() {
        engine::SceneManager::LoadScene(ClientUserDataManager::SignInSceneName);
        Step();
        BackendAuthManager* auth = BackendAuthManager::Instance();
        // The result is returned by reference, so a missing controller has to end the test here
        // instead of being dereferenced as null.
        if (!auth) throw std::runtime_error("no sign-in controller");
        return *auth;
    }
    static engine::GameObject* Object(const char* name) { return engine::GameObject::Find(name); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->IsActiveSelf(); }
    std::pair<std::string, std::string> ErrorPanelTexts() {
        auto* panel = Record().GetMultiplayerErrorPanel();
        // A closed panel yields two empty texts, so texts left over from an earlier failure cannot
        // satisfy a comparison.
        if (!panel || !panel->gameObject->IsActiveSelf()) return {};
        return {panel->mainbodyUpperText->text, panel->mainbodyLowerText->text};
    }
    // Call this before the login whose profile request should get the answer; std::nullopt stands
    // for a player who has not chosen a name yet.
    void SetProfileName(std::optional<std::string> name) {
        platform::GetPlayerProfileResult profile;
        profile.playerProfile.playerId = "TESTPLAYER0001";
        profile.playerProfile.displayName = std::move(name);
        backend.SetResult("GetPlayerProfile", profile);
    }
    std::vector<std::string> LoginCalls() const {
        std::vector<std::string> logins;
        for (const std::string& name : backend.CallNames()) {
            // Tests for the prefix Login, so calls such as GetPlayerProfile do not appear in the
            // list.
            if (name.rfind("Login", 0) == 0) logins.push_back(name);
        }
        return logins;
    }
};

TEST_F(SignInTest, WithoutARememberedKeyNothingIsSentUntilAButtonIsPressed) {
    BackendAuthManager& auth = OpenSignInScene();
    Step(10);
    // The whole call list is checked, not just the logins, after ten more frames in which a late
    // request would have shown up.
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_TRUE(Shown(auth.LogInPage));
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>Initialized Games Service Complete!!"));
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>Initialized Social Network Complete!!"));
    EXPECT_EQ(Record().GetClientConnectionStatus()->ConnectionStatusText->text, "Social Network Initialized ");
}

TEST_F(SignInTest, WithATokenAndACodeRememberedOnlyTheSocialNetworkPathRunsWithoutCreatingAnAccount) {
    engine::ProtectedStore::Shared().SetString("FBToken", "remembered-token");
    engine::ProtectedStore::Shared().SetString("GPGKey", "remembered-code");
    OpenSignInScene();
    // Comparing the whole list shows both that the token wins over the code and that the second
    // key does not start a login of its own.
    EXPECT_EQ(LoginCalls(), (std::vector<std::string>{"LoginWithSocialNetwork"}));
    const auto& login = backend.LastRequest<platform::LoginWithSocialNetworkRequest>("LoginWithSocialNetwork");
    EXPECT_EQ(login.accessToken, "remembered-token");
    // A remembered sign-in expects the account to exist; the login button, tested further down,
    // asks for it to be created.
    EXPECT_FALSE(login.createAccount);
    EXPECT_TRUE(login.infoRequestParameters.getPlayerProfile);
    ExpectNoneLogged({"remembered-token", "remembered-code"});
}

TEST_F(SignInTest, ARememberedCodeOrDeviceKeySignsInByThatWay) {
    engine::ProtectedStore::Shared().SetString("GPGKey", "old-code");
    OpenSignInScene();
    Step();
    ASSERT_EQ(LoginCalls(), (std::vector<std::string>{"LoginWithGamesService"}));
    const auto& games = backend.LastRequest<platform::LoginWithGamesServiceRequest>("LoginWithGamesService");
    EXPECT_FALSE(games.createAccount);
    // The stored old-code only selects the way to sign in. The code that is sent is a new one from
    // the games service, and it replaces the old one in the store.
    EXPECT_EQ(games.serverAuthCode, platform::GamesServiceSignIn::ServerAuthCodeFor("local-player"));
    EXPECT_EQ(engine::ProtectedStore::Shared().GetString("GPGKey"), games.serverAuthCode);
    ExpectNoneLogged({games.serverAuthCode});

    // Leaves the device key as the only remembered one, so the code stored by the first half
    // cannot select the games service again.
    engine::ProtectedStore::Shared().DeleteKey("GPGKey");
    engine::ProtectedStore::Shared().SetString("AnonymouslyLogInToken", "1");
    // Without this the login of the first half would still be in the list compared below.
    backend.ClearCalls();
    OpenSignInScene();
    ASSERT_EQ(LoginCalls(), (std::vector<std::string>{"LoginWithDeviceId"}));
    const auto& device = backend.LastRequest<platform::LoginWithDeviceIdRequest>("LoginWithDeviceId");
    // Unlike the other two remembered ways, the device login may create the account.
    EXPECT_TRUE(device.createAccount);
    EXPECT_EQ(device.deviceId, BackendAuthManager::Instance()->ReturnAdnroidID());
    EXPECT_EQ(device.deviceId.size(), 32u);
}

TEST_F(SignInTest, ASocialNetworkLoginCreatesTheAccountAndRemembersTheToken) {
    BackendAuthManager& auth = OpenSignInScene();
    auth.SigningWithSocialNetwork();
    // The page changes within the button call itself; the login request is looked for only after
    // the next frame.
    EXPECT_FALSE(Shown(auth.LogInPage));
    EXPECT_TRUE(Shown(auth.LoadingLogin));
    Step();
    const auto& login = backend.LastRequest<platform::LoginWithSocialNetworkRequest>("LoginWithSocialNetwork");
    const std::string token = platform::SocialNetworkSignIn::TokenFor("local-player");
    EXPECT_EQ(login.accessToken, token);
    EXPECT_TRUE(login.createAccount);
    EXPECT_EQ(engine::ProtectedStore::Shared().GetString("FBToken"), token);
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>Social Network Auth Complete!"));
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>Logging into Backend..."));
    // Gives the login answer and the requests that follow it time to arrive.
    Step(3);
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>Backend Auth Complete."));
    EXPECT_TRUE(Log().Contains("entity id : TESTPLAYER0001 type is title_player_account"));
    ExpectNoneLogged({token, "test-session-ticket"});
}

TEST_F(SignInTest, APlayerWithADisplayNameGoesStraightToTheGate) {
    SetProfileName("Wren");
    BackendAuthManager& auth = OpenSignInScene();
    auth.SigningWithGamesService();
    ASSERT_TRUE(RunGateToHomeScene());
    EXPECT_EQ(Record().ClientUserName, "Wren");
    EXPECT_EQ(Record().MyEntity.Id, "TESTPLAYER0001");
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>welcome back Wren"));
    EXPECT_FALSE(Log().Contains("please enter your user name!"));
    // The name came with the profile, so nothing is sent to set it.
    EXPECT_EQ(backend.CountCalls("UpdateUserTitleDisplayName"), 0);
}

TEST_F(SignInTest, ANewPlayerEntersANameOfThreeToTwentyFiveCharacters) {
    SetProfileName(std::nullopt);
    BackendAuthManager& auth = OpenSignInScene();
    auth.LoginAnonymouslyWithDeviceID();
    Step(3);
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>please enter your user name!"));
    EXPECT_TRUE(Shown(auth.userNameInputPanel));
    EXPECT_FALSE(Shown(auth.LoadingLogin));

    // The limits count characters, not bytes: the three umlauts take 6 bytes and still pass as 3,
    // and 25 accented letters pass with 50 bytes. The last name has 3 bytes but ends in the middle
    // of a two-byte character, and is refused.
    const struct {
        std::string name;
        bool sent;
    } cases[] = {{"", false},
                 {"ab", false},
                 {"abc", true},
                 {std::string(25, 'w'), true},
                 {std::string(26, 'w'), false},
                 // Characters, not bytes: three two-byte letters, and 25 of them in 50 bytes.
                 {"\xC3\x84\xC3\x96\xC3\x9C", true},
                 {[] {
                      std::string s;
                      for (int i = 0; i < 25; ++i) s += "\xC3\xA9";
                      return s;
                  }(),
                  true},
                 {"ab\xC3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.ClearCalls();
        // Closes the panel and hides the message left by the case before, so that a refused name
        // has to bring up both itself.
        Record().GetMultiplayerErrorPanel()->OnOKButtonOrExitButtonPressed();
        auth.userNameInputErrorMessage->gameObject->SetActive(false);
        auth.userNameInputField->SetText(c.name);
        // Holds the answer back, so that the request and the loading display can be checked while
        // the call is still open.
        backend.SetHolding(true);
        auth.OnComfirmUserNameButtonPressed();
        EXPECT_EQ(backend.CountCalls("UpdateUserTitleDisplayName"), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(backend.LastRequest<platform::UpdateUserTitleDisplayNameRequest>("UpdateUserTitleDisplayName")
                          .displayName,
                      c.name);
            EXPECT_TRUE(Shown(auth.LoadingLogin));
        } else {
            EXPECT_EQ(ErrorPanelTexts(), std::make_pair(std::string("Login Error"),
                                                        std::string("Please enter your name between 3 characters to "
                                                                    "25 characters.")));
            // A refused name is also cleared from the field, so the player starts again from an
            // empty one.
            EXPECT_TRUE(auth.userNameInputField->GetText().empty());
            EXPECT_TRUE(auth.userNameInputErrorMessage->gameObject->IsActiveSelf());
            EXPECT_FALSE(Shown(auth.LoadingLogin));
        }
        // Holding ends first, then each held call is answered with an error. No name is accepted
        // that way, so the name entry stays in use for the next case.
        backend.SetHolding(false);
        for (int id : backend.HeldCallIds())
            backend.ReleaseWithError(id, BackendError(BackendErrorCode::Unknown, "held"));
        Step();
    }
}

TEST_F(SignInTest, AnAcceptedNameIsTheClientNameAndOpensTheGate) {
    SetProfileName(std::nullopt);
    // The backend's answer to the name update, set before the login so that it is ready when the
    // name is confirmed.
    platform::UpdateUserTitleDisplayNameResult confirmed;
    confirmed.displayName = "Wren";
    backend.SetResult("UpdateUserTitleDisplayName", confirmed);
    BackendAuthManager& auth = OpenSignInScene();
    auth.LoginAnonymouslyWithDeviceID();
    Step(3);
    auth.userNameInputField->SetText("Wren");
    auth.OnComfirmUserNameButtonPressed();
    ASSERT_TRUE(RunGateToHomeScene());
    EXPECT_EQ(Record().ClientUserName, "Wren");
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>welcome back Wren"));
}

TEST_F(SignInTest, EveryFailureShowsItsPanelAndLogsItsText) {
    const std::string failed = "<b>LogIn Debug : </b><Color=red><b>Failed: </b></Color>";
    BackendAuthManager& auth = OpenSignInScene();
    // Closes the panel at the end, so the next failure has to open it again and cannot pass on the
    // texts of this one.
    auto expectLoginPageWith = [&](const std::string& upper, const std::string& lower) {
        EXPECT_TRUE(Shown(auth.LogInPage));
        EXPECT_FALSE(Shown(auth.LoadingLogin));
        EXPECT_EQ(ErrorPanelTexts(), std::make_pair(upper, lower));
        Record().GetMultiplayerErrorPanel()->OnOKButtonOrExitButtonPressed();
    };

    auth.socialNetwork.outcome = platform::SignInOutcome::Cancel;
    auth.SigningWithSocialNetwork();
    Step();
    // A cancelled login is logged without the red failure prefix, though the player sees the same
    // panel as for a failure.
    EXPECT_TRUE(LoggedLine("<b>LogIn Debug : </b>Social Network Login Cancelled."));
    expectLoginPageWith("Social network login failed", "Please try again or use other method to login");

    auth.socialNetwork.outcome = platform::SignInOutcome::Fail;
    auth.SigningWithSocialNetwork();
    Step();
    // The error text only: the raw result of an SDK may carry the token.
    EXPECT_TRUE(LoggedLine(failed + "Social Network Auth Failed: The social network could not be reached.",
                           LogSeverity::Error));
    EXPECT_FALSE(Log().Contains("has_access_token"));
    expectLoginPageWith("Social network login failed", "Please try again or use other method to login");

    auth.gamesService.outcome = platform::SignInOutcome::Fail;
    auth.SigningWithGamesService();
    Step();
    EXPECT_TRUE(LoggedLine(failed + "Backend Failed: Games Service LogInFailed", LogSeverity::Error));
    expectLoginPageWith("Games Service Login Error", "Please Try Aagin Later or use other Login Method");

    const BackendError notFound(BackendErrorCode::AccountNotFound, "No such account.");
    // The last argument limits the failure to one call. The device logins further down must
    // succeed to reach the profile request and the name entry.
    backend.FailCall("LoginWithDeviceId", notFound, 1);
    auth.LoginAnonymouslyWithDeviceID();
    Step();
    // The log gets the full error report, while the panel shows only the message.
    EXPECT_TRUE(LoggedLine(failed + "Backend Failed: " + notFound.ErrorReport(), LogSeverity::Error));
    expectLoginPageWith("Login Error", "No such account.");

    backend.FailCall("GetPlayerProfile", BackendError(BackendErrorCode::ProfileNotFound, "No profile."), 1);
    auth.LoginAnonymouslyWithDeviceID();
    // Two frames, because the login has to be answered before the profile request can fail.
    Step(2);
    expectLoginPageWith("Login Error", "No profile.");

    // Without a display name the next login leads to the name entry, where the refusal is tested.
    SetProfileName(std::nullopt);
    const BackendError refused(BackendErrorCode::InvalidDisplayName, "Name taken.");
    backend.FailCall("UpdateUserTitleDisplayName", refused, 1);
    auth.LoginAnonymouslyWithDeviceID();
    Step(3);
    auth.userNameInputField->SetText("Wren");
    auth.OnComfirmUserNameButtonPressed();
    Step();
    EXPECT_TRUE(LoggedLine(failed + "Backend Failed: " + refused.ErrorReport(), LogSeverity::Error));
    // A refused name is checked against the name entry and not with the helper above, which
    // expects the login page: the field is emptied and its message shown so that another name can
    // be tried.
    EXPECT_EQ(ErrorPanelTexts(), std::make_pair(std::string("Login Error"), std::string("Name taken.")));
    EXPECT_TRUE(auth.userNameInputField->GetText().empty());
    EXPECT_TRUE(auth.userNameInputErrorMessage->gameObject->IsActiveSelf());
    EXPECT_FALSE(SceneLoaded("HomeScene"));
}

TEST_F(SignInTest, LogoutForgetsEveryPreferenceSoTheNextStartShowsTheLoginPage) {
    BackendAuthManager& auth = OpenSignInScene();
    auth.SigningWithSocialNetwork();
    Step(3);
    // A preference that has nothing to do with signing in, to show that Logout clears them all and
    // not only the login keys.
    engine::PlayerPrefs::SetString("SwingAssist", "On");
    // These two make sure there is something to forget; otherwise the checks after Logout could
    // pass without it having done anything.
    ASSERT_TRUE(engine::ProtectedStore::Shared().HasKey("FBToken"));
    ASSERT_TRUE(backend.IsSignedIn());

    auth.Logout();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SwingAssist"));
    EXPECT_FALSE(engine::ProtectedStore::Shared().HasKey("FBToken"));
    EXPECT_FALSE(backend.IsSignedIn());
    EXPECT_FALSE(auth.socialNetwork.IsLoggedIn());

    backend.ClearCalls();
    OpenSignInScene();
    // Extra frames, so that an automatic sign-in that starts late would be noticed too.
    Step(5);
    EXPECT_TRUE(LoginCalls().empty());
}

TEST_F(SignInTest, TestLoginsNeedTheDeveloperSetting) {
    BackendAuthManager& off = OpenSignInScene();
    EXPECT_FALSE(Object("LogInPage/TestCustomLoginButton"));
    EXPECT_FALSE(Shown(off.localTestingBackendCanvas));
    // The handlers are called directly although the button is absent, to show that they also check
    // the setting and do not rely on the hidden page.
    off.OnTestCustomLoginButtonPressed();
    // Filled in so that an empty name cannot be the reason why nothing is sent.
    off.localtestingAgentNameInputField->SetText("agent-7");
    off.OnLocalTestCustomLoginButtonPressed();
    EXPECT_TRUE(LoginCalls().empty());

    platform::BackendClientSettings::testLoginsEnabled = true;
    // The scene is loaded again because the button's presence is settled when the scene opens.
    // From here on use the new controller; the earlier reference belongs to the scene that was
    // replaced.
    BackendAuthManager& on = OpenSignInScene();
    EXPECT_TRUE(Object("LogInPage/TestCustomLoginButton"));
    on.OnTestCustomLoginButtonPressed();
    const auto& custom = backend.LastRequest<platform::LoginWithCustomIdRequest>("LoginWithCustomId");
    EXPECT_EQ(custom.customId, "CustomId");
    EXPECT_TRUE(custom.createAccount);

    // The field of the new scene is still empty, so this press only logs the request for a name.
    on.OnLocalTestCustomLoginButtonPressed();
    EXPECT_TRUE(Log().Contains("<b>LogIn Debug : </b>Please enter testing agent name in input field"));
    on.localtestingAgentNameInputField->SetText("agent-7");
    on.OnLocalTestCustomLoginButtonPressed();
    EXPECT_EQ(backend.LastRequest<platform::LoginWithCustomIdRequest>("LoginWithCustomId").customId, "agent-7");
}

TEST_F(SignInTest, TheBannerShowsAwakeForTenSeconds) {
    OpenSignInScene();
    auto* banner = Record().GetClientConnectionStatus();
    EXPECT_TRUE(banner->ConnectionStatusText->gameObject->IsActiveSelf());
    // Slightly more than ten seconds, so the frame in which the time runs out is surely included.
    Pump().StepSeconds(10.2f);
    EXPECT_FALSE(banner->ConnectionStatusText->gameObject->IsActiveSelf());
}

} // namespace
} // namespace account_test

// A headless sign-in on a fresh data folder against the embedded backend:
// the first start creates the player and its record, the title's two server
// scripts run in the backend, and a second start (new world, new backend on
// the same file, static state reset) signs in from the remembered key and
// reads the same record. No secret reaches the log.

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "account/BackendAuthManager.hpp"
#include "account/CacheManager.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "engine/scene/SceneManager.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

namespace account_test {
namespace {

using Tallowick::Wrenfall::BackendAuthManager;
using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;

class EndToEndTest : public AccountFixture {
protected:
    void TearDown() override {
        platform::BackendClient::Install(nullptr);
        embedded.reset();
        AccountFixture::TearDown();
    }

    void OpenEmbeddedBackend() {
        platform::EmbeddedBackendSettings settings;
        const std::filesystem::path content = WRENFALL_SOURCE_CONTENT_DIR;
        settings.databasePath = (DataDir() / "backend.sqlite").string();
        settings.titleDataPath = (content / "backend" / "title.json").string();
        settings.LoadCatalog((content / "backend" / "catalog.json").string());
        embedded = std::make_unique<platform::EmbeddedBackend>(std::move(settings));
        platform::BackendClient::Install(embedded.get());
    }

    // What a quit and a new start do: the old world's quit hooks, then a new
    // world, a new backend on the same file and the app's account object.
    void Restart() {
        World().SendApplicationQuit();
        World().Shutdown();
        platform::BackendClient::Install(nullptr);
        embedded.reset();
        CacheManager::Unbind();
        pump_.reset();
        world_.reset();
        world_ = std::make_unique<engine::World>();
        pump_ = std::make_unique<support::FramePump>(*world_);
        OpenEmbeddedBackend();
        const auto content = engine::DataFolder::ContentPath();
        ASSERT_NE(InstallAccount(), nullptr);
        engine::DataFolder::SetContentPath(content);
    }

    BackendAuthManager& OpenSignInScene() {
        engine::SceneManager::LoadScene(ClientUserDataManager::SignInSceneName);
        Step();
        return *BackendAuthManager::Instance();
    }

    std::unique_ptr<platform::EmbeddedBackend> embedded;
};

TEST_F(EndToEndTest, AFreshStartCreatesThePlayerAndTheNextStartReadsTheSameRecord) {
    OpenEmbeddedBackend();
    BackendAuthManager& auth = OpenSignInScene();
    Step(5);
    EXPECT_TRUE(auth.LogInPage->IsActiveSelf()) << "nothing is remembered in a fresh data folder";

    auth.SigningWithSocialNetwork();
    ASSERT_TRUE(Pump().StepUntil([&] { return auth.userNameInputPanel->IsActiveSelf(); }, 50));
    auth.userNameInputField->SetText("Wren");
    auth.OnComfirmUserNameButtonPressed();
    ASSERT_TRUE(RunGateToHomeScene());

    ClientUserDataManager& first = Record();
    const std::string playerId = first.MyEntity.Id;
    ASSERT_FALSE(playerId.empty());
    EXPECT_EQ(first.ClientUserName, "Wren");
    EXPECT_EQ(first.LevelUnlockedData, "1" + std::string(24, '0'));
    EXPECT_EQ(first.serverVersion, first.clientVersion);
    EXPECT_EQ(first.PrivacyPolicyRevision, 1);
    const auto stored = embedded->Store().GetUserData(playerId, {}).data;
    ASSERT_TRUE(stored.contains("SECURITY_HASH"));
    const std::string hash = stored.at("SECURITY_HASH");
    EXPECT_TRUE(CacheManager::IsInitialised());

    // Progress and coins land in the backend; the title's scripts run there.
    first.SetLevelUnlocked("11" + std::string(23, '0'));
    first.ModifyPlayerCoinCountByValue(40);
    first.AddKillsToLeaderBoard(3);
    first.SubmitSurvey("A_great");
    Step(5);
    EXPECT_EQ(first.LevelUnlockedData, "11" + std::string(23, '0'));
    EXPECT_EQ(first.ClientCoinCounts, 40);
    EXPECT_TRUE(LoggedLine(Header("Update leader board successfully {\"Score\":3}")));
    EXPECT_TRUE(LoggedLine(Header("Survey Uploaded.")));
    EXPECT_TRUE(LoggedLine("Add segment to player"));
    EXPECT_TRUE(LoggedLine("Player added to segment demoSurvey"));
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);

    Restart();
    OpenSignInScene();
    ASSERT_TRUE(RunGateToHomeScene());
    const ClientUserDataManager& second = Record();
    EXPECT_EQ(second.MyEntity.Id, playerId);
    EXPECT_EQ(second.ClientUserName, "Wren");
    EXPECT_EQ(second.LevelUnlockedData, "11" + std::string(23, '0'));
    EXPECT_EQ(second.ClientCoinCounts, 40);
    EXPECT_EQ(second.MyEntity.Segments, (std::vector<std::string>{"demoSurvey"}));
    EXPECT_EQ(embedded->Store().GetStatistic(playerId, "Score"), 3);
    EXPECT_EQ(embedded->Store().GetUserData(playerId, {}).data.at("SECURITY_HASH"), hash) << "no new hash";
    EXPECT_EQ(CacheManager::CacheLocation().filename(), playerId + ".pswf");

    const std::string token = platform::SocialNetworkSignIn::TokenFor("local-player");
    ExpectNoneLogged({hash, token});
    const std::regex ticket(playerId + "-[0-9a-f]{16,}");
    for (const std::string& line : Log().Texts()) EXPECT_FALSE(std::regex_search(line, ticket)) << line;
}

} // namespace
} // namespace account_test

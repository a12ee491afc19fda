/*
 * Gives each account test a fresh world, with the account object built from its shipped template
 * and the test backend installed as the process-wide client. The static state is cleared on both
 * sides of a test, so nothing carries over from one to the next. Helpers prepare the backend's
 * answers, sign a player in, run frames until the home scene loads and search the captured log.
 * Answers have to be prepared before SignIn, which sends the start-up requests and runs the frame
 * that delivers them.
 */
#include "account/record/AccountFixture.hpp"

#include <filesystem>
#include <stdexcept>

#include "account/CacheManager.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/SceneManager.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace account_test {

using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::ClientUserDataManager;

void AccountFixture::SetUp() {
    support::WorldFixture::SetUp();
    CacheManager::Unbind();
    platform::BackendClientSettings::Reset();
    // Installed before the account object exists, so that its scripts already find the test
    // backend.
    platform::BackendClient::Install(&backend);
    ASSERT_NE(InstallAccount(), nullptr);
    engine::DataFolder::SetContentPath(std::filesystem::path(WRENFALL_TESTS_DIR) / "account/data/record");
}

void AccountFixture::TearDown() {
    // The client is a member of this fixture, so the process-wide pointer must be cleared before
    // the fixture is destroyed.
    platform::BackendClient::Install(nullptr);
    CacheManager::Unbind();
    platform::BackendClientSettings::Reset();
    support::WorldFixture::TearDown();
}

ClientUserDataManager* AccountFixture::InstallAccount() {
    // The shipped template lives in the game's own content folder.
    const auto contentFolder = engine::DataFolder::ContentPath();
    engine::DataFolder::SetContentPath(WRENFALL_SOURCE_CONTENT_DIR);
    auto account = engine::Resources::Load<engine::ObjectTemplate>("templates/account/Account");
    // Put back before the result is checked, so a failed load does not leave later loads looking
    // in the shipped folder.
    engine::DataFolder::SetContentPath(contentFolder);
    if (!account || !engine::Instantiate(account)) return nullptr;
    return ClientUserDataManager::Instance();
}

ClientUserDataManager& AccountFixture::Record() {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (!record) throw std::runtime_error("no record store");
    return *record;
}

void AccountFixture::SignIn(const std::string& playerId) {
    Record().SetPlayerBackendEntity(playerId, "title_player_account");
    Step();
}

void AccountFixture::SetStoredRecord(std::map<std::string, std::string> data) {
    platform::GetUserDataResult result;
    result.data = std::move(data);
    backend.SetResult("GetUserData", result);
}

void AccountFixture::FailStartUpRequests() {
    for (const char* call : {"GetUserData", "GetUserInventory", "GetTitleData", "GetPlayerSegments"}) {
        backend.FailCall(
            call, platform::BackendError(platform::BackendErrorCode::StoreUnavailable, call + std::string(" is down")));
    }
}

bool AccountFixture::SceneLoaded(const std::string& name) const { return engine::SceneManager::GetSceneByName(name); }

bool AccountFixture::RunGateToHomeScene(float seconds) {
    // Counts frames of 0.02 seconds: 2 seconds give 100, plus one to make up for the cast rounding
    // down.
    const int frames = static_cast<int>(seconds / 0.02f) + 1;
    return Pump().StepUntil([this] { return SceneLoaded("HomeScene"); }, frames);
}

void AccountFixture::ExpectNoneLogged(const std::vector<std::string>& secrets) {
    for (const std::string& line : Log().Texts()) {
        for (const std::string& secret : secrets) {
            // An empty text is found at index 0 of every line, so it would fail the check each
            // time.
            if (secret.empty()) continue;
            EXPECT_EQ(line.find(secret), std::string::npos) << "a secret was logged: " << line;
        }
    }
}

bool AccountFixture::LoggedLine(const std::string& text, engine::LogSeverity severity) const {
    for (const engine::LogLine& line : log_->Lines()) {
        if (line.text == text && line.severity == severity) return true;
    }
    return false;
}

std::string AccountFixture::Header(const std::string& text) { return ClientUserDataManager::DEBUG_LOG_HEADER + text; }

} // namespace account_test

#pragma once
// A world with the app's account object (the record store with its status
// banner and error panel, built from the shipped template), a TestBackend as
// the process-wide backend client, the test scenes of tests/account/data/record
// ("BackendAuthScene (FMM)", "HomeScene") as content, and the account's static
// state (cache binding, client settings) reset before and after each test.

#include <map>
#include <string>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/WorldFixture.hpp"

namespace account_test {

class AccountFixture : public support::WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The account template instantiated as the app does; the record store on it.
    static Tallowick::Wrenfall::ClientUserDataManager* InstallAccount();
    Tallowick::Wrenfall::ClientUserDataManager& Record();

    // What sign-in does once the profile has arrived, then one frame for the answers.
    void SignIn(const std::string& playerId = "PLAYER1");
    // The stored record the four start-up requests answer with.
    void SetStoredRecord(std::map<std::string, std::string> data);
    void FailStartUpRequests();
    bool SceneLoaded(const std::string& name) const;
    // Frames until the home scene is the loaded scene; false after `seconds` of frames.
    bool RunGateToHomeScene(float seconds = 2.0f);
    // Every captured line containing none of the secrets.
    void ExpectNoneLogged(const std::vector<std::string>& secrets);
    // The record store's header + text was logged at that severity.
    bool LoggedLine(const std::string& text, engine::LogSeverity severity = engine::LogSeverity::Information) const;
    static std::string Header(const std::string& text);

    platform::TestBackend backend;
};

} // namespace account_test

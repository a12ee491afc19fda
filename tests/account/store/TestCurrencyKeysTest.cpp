/*
 * Feeds simulated key presses to the currency test script and counts the backend calls they cause,
 * first with the developer setting off and then with it on. SetUp gives each test a loaded record,
 * so a missing call comes from the setting and not from a missing player. The last test takes
 * another route and searches the JSON content files for the script's name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../sync/SyncTestSupport.hpp"
#include "account/TestAddingVirtualCurrenciesScript.hpp"
#include "engine/input/Input.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace {

using engine::KeyCode;
using Tallowick::Wrenfall::TestAddingVirtualCurrenciesScript;

class TestCurrencyKeysTest : public sync_test::SyncFixture {
protected:
    // The base SetUp must come first, because RecordLoaded fills the store it creates. Input and
    // backend settings are static, so they are reset here and again in TearDown to keep one test's
    // values out of the next.
    void SetUp() override {
        SyncFixture::SetUp();
        engine::Input::Reset();
        platform::BackendClientSettings::Reset();
        RecordLoaded();
    }
    void TearDown() override {
        engine::Input::Reset();
        platform::BackendClientSettings::Reset();
        SyncFixture::TearDown();
    }
    // Steps once with the key down and once with it up, so each key is released before the next
    // goes down.
    void Tap(KeyCode key) {
        engine::Input::State().SetKey(key, true);
        Step();
        engine::Input::State().SetKey(key, false);
        Step();
    }
    void PressAll() {
        for (KeyCode key : {KeyCode::X, KeyCode::C, KeyCode::V, KeyCode::B, KeyCode::Z}) Tap(key);
    }
};

TEST_F(TestCurrencyKeysTest, TheKeysMintNothingWithTheDeveloperSettingOff) {
    Create("Keys")->AddComponent<TestAddingVirtualCurrenciesScript>();
    PressAll();
    EXPECT_EQ(backend.CountCalls("AddUserVirtualCurrency"), 0);
    EXPECT_EQ(backend.CountCalls("GetUserInventory"), 0);
    EXPECT_TRUE(Log().Contains("\"testLogins\""));
}

TEST_F(TestCurrencyKeysTest, WithTheDeveloperSettingOnEachCoinKeyAddsTenAndZReadsTheBalances) {
    platform::BackendClientSettings::testLoginsEnabled = true;
    Create("Keys")->AddComponent<TestAddingVirtualCurrenciesScript>();
    PressAll();
    EXPECT_EQ(backend.CountCalls("AddUserVirtualCurrency"), 4);
    EXPECT_EQ(backend.LastRequest<platform::AddUserVirtualCurrencyRequest>("AddUserVirtualCurrency").amount, 10);
    EXPECT_EQ(backend.CountCalls("GetUserInventory"), 1);
    Step(2);
    // Four coin keys at 10 each give 40.
    EXPECT_EQ(backend.Balance("CN"), 40);
}

TEST_F(TestCurrencyKeysTest, TheKeysAreInNoShippedContent) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(WRENFALL_SOURCE_CONTENT_DIR)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("TestAddingVirtualCurrenciesScript"), std::string::npos) << file.path();
    }
}

} // namespace

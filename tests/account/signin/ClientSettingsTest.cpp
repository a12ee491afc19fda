// The client settings file that switches the developer test logins, and the
// developer sample that must stay out of the shipped scenes.

#include <gtest/gtest.h>

#include <fstream>

#include "account/BackendPlayerDataManager.hpp"
#include "account/record/AccountFixture.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace account_test {
namespace {

using platform::BackendClientSettings;

using ClientSettingsTest = AccountFixture;

// Checks how a settings file ends up in the static fields of BackendClientSettings, and that the
// shipped content keeps developer features out. Sample files are written to the test's data folder
// and loaded one by one; a rejected file must leave the fields at their reset values. The last two
// tests cover the developer sample component: its name must not occur in the shipped JSON, and
// when created by hand it sends one statistics update per frame.
TEST_F(ClientSettingsTest, TheShippedSettingsKeepTestLoginsOff) {
    ASSERT_TRUE(BackendClientSettings::LoadFile(std::string(WRENFALL_SOURCE_CONTENT_DIR) + "/backend/client.json"));
    EXPECT_FALSE(BackendClientSettings::testLoginsEnabled);
}

TEST_F(ClientSettingsTest, AGoodFileIsReadAndABadOneChangesNothing) {
    // The second and third texts are valid JSON with a value of the wrong type, the fourth has an
    // array where an object is needed, and the last does not parse.
    const struct {
        const char* text;
        bool read;
        bool testLogins;
        const char* titleId;
    } cases[] = {{R"({"titleId": "wren", "testLogins": true})", true, true, "wren"},
                 {R"({"testLogins": "yes"})", false, false, ""},
                 {R"({"titleId": 7})", false, false, ""},
                 {"[true]", false, false, ""},
                 {"{not json", false, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The settings are static, so without this the values of the first case, true and wren,
        // would still be there when the bad files are checked.
        BackendClientSettings::Reset();
        const auto path = DataDir() / "client.json";
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before LoadFile opens it.
        std::ofstream(path) << c.text;
        EXPECT_EQ(BackendClientSettings::LoadFile(path.string()), c.read);
        EXPECT_EQ(BackendClientSettings::testLoginsEnabled, c.testLogins);
        EXPECT_EQ(BackendClientSettings::titleId, c.titleId);
    }
    EXPECT_FALSE(BackendClientSettings::LoadFile((DataDir() / "missing.json").string()));
}

TEST_F(ClientSettingsTest, TheDeveloperSampleIsInNoShippedScene) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(WRENFALL_SOURCE_CONTENT_DIR)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("BackendPlayerDataManager"), std::string::npos) << file.path();
    }
}

TEST_F(ClientSettingsTest, TheDeveloperSampleSendsItsStatisticEveryFrame) {
    auto* sample = Create("Sample")->AddComponent<Tallowick::Wrenfall::BackendPlayerDataManager>();
    // Three frames, hence the three updates counted below.
    Step(3);
    EXPECT_EQ(BackendClientSettings::titleId, sample->defaultTitleId);
    EXPECT_EQ(sample->SampleLoginRequest().customId, "GettingStartedGuide");
    EXPECT_EQ(backend.CountCalls("LoginWithCustomId"), 0) << "built, never sent";
    EXPECT_EQ(backend.CountCalls("UpdatePlayerStatistics"), 3);
    const auto& update = backend.LastRequest<platform::UpdatePlayerStatisticsRequest>("UpdatePlayerStatistics");
    ASSERT_EQ(update.statistics.size(), 1u);
    EXPECT_EQ(update.statistics[0].statisticName, "Score");
    EXPECT_EQ(update.statistics[0].value, 8);
    EXPECT_TRUE(Log().Contains("User statistics updated"));
}

} // namespace
} // namespace account_test

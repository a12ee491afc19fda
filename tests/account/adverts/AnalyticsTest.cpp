// The analytics events of the end-of-level tracker and the record store:
// their parameters, the player found when called, and nothing sent (a log
// line instead) when what an event reads is missing.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AnalyticsEvents.hpp"
#include "account/AnalyticsTracker.hpp"
#include "account/record/AccountFixture.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "platform/analytics/AnalyticsClient.hpp"

namespace account_test {
namespace {

using Tallowick::Wrenfall::AnalyticsEvents;
using Tallowick::Wrenfall::AnalyticsTracker;
using Tallowick::Wrenfall::PlayerController;

// Events go to a file in the test's data folder, one line each, and are read back from there. The
// service is installed as a bare pointer, so it is taken out in TearDown while the object still
// lives.
class AnalyticsTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        analytics = std::make_unique<platform::AnalyticsService>((DataDir() / "analytics.jsonl").string());
        platform::AnalyticsClient::Install(analytics.get());
    }
    void TearDown() override {
        platform::AnalyticsClient::Install(nullptr);
        AccountFixture::TearDown();
    }

    engine::GameObject* CreatePlayer(float x) {
        engine::GameObject* player = Create("Player2D");
        player->tag = "Player";
        player->transform->SetPosition({x, 0, 0});
        return player;
    }

    // The events written so far, one JSON object each.
    std::vector<nlohmann::json> Sent() const {
        // Reads the file anew on each call; with no file there are no events.
        std::vector<nlohmann::json> events;
        std::ifstream in(DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    std::unique_ptr<platform::AnalyticsService> analytics;
};

// The position is x / 20 with halves going to the even number: 49 gives 2.45 and so 2, 50 gives
// 2.5 and also 2, 70 gives 3.5 and so 4, -30 gives -1.5 and so -2. Rounding halves away from zero
// would make 50 a 3.
TEST_F(AnalyticsTest, LevelDiedSendsThePositionInTwentiesRoundedToEven) {
    struct Case {
        float x;
        int position;
    };
    for (const Case c : {Case{49, 2}, Case{50, 2}, Case{70, 4}, Case{-30, -2}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(AnalyticsEvents::PositionOf(c.x), c.position);
    }
    engine::GameObject* player = CreatePlayer(70);
    Record().LevelDied();
    // Moved between two events, so the second shows that the position is read at each call, though
    // the player found is kept.
    player->transform->SetPosition({49, 0, 0});
    Record().LevelDied();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "LevelDied");
    EXPECT_EQ(sent[0]["parameters"]["Position"], 4);
    EXPECT_EQ(sent[1]["parameters"]["Position"], 2);
    EXPECT_EQ(sent[1]["parameters"]["Level"], -1) << "a scene outside the build list";
    EXPECT_EQ(Record()._player.Get(), player);
}

// The first call, with no player, must not settle the matter: the same store looks again on the
// next call and then keeps the player's controller.
TEST_F(AnalyticsTest, RecordStoreFindsThePlayerWhenCalled) {
    Record().DamageFromEnemy();
    EXPECT_TRUE(analytics->CallLog().empty()) << "no player yet: nothing is sent";
    EXPECT_TRUE(Log().Contains("DamageFromEnemy not sent: no player character"));

    engine::GameObject* player = CreatePlayer(0);
    auto* controller = player->AddComponent<PlayerController>();
    controller->GetSetDamage(7.5f);
    Record().DamageFromEnemy();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "DamageFromEnemy");
    EXPECT_FLOAT_EQ(sent[0]["parameters"]["Damage"].get<float>(), 7.5f);
    EXPECT_EQ(Record()._playerController.Get(), controller);
}

// The step lets the tracker find the player. A crab's collider sends nothing; a collider on the
// player's own object sends LevelComplete, and CoinsPerLevel is only logged because there is no
// inventory.
TEST_F(AnalyticsTest, TrackerAtTheEndFlagSendsTheLevelsEventsForThePlayerOnly) {
    CreatePlayer(0);
    auto* tracker = Create("EndFlagAnalytics")->AddComponent<AnalyticsTracker>();
    Step();
    ASSERT_NE(tracker->_player.Get(), nullptr);

    auto* other = Create("Crab")->AddComponent<engine::BoxCollider2D>();
    tracker->OnTriggerEnter2D(*other);
    EXPECT_TRUE(analytics->CallLog().empty());

    auto* body = tracker->_player->AddComponent<engine::BoxCollider2D>();
    tracker->OnTriggerEnter2D(*body);
    // Without an in-level inventory there are no collected coins to report.
    EXPECT_TRUE(Log().Contains("CoinsPerLevel not sent: no player inventory"));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "LevelComplete");
    EXPECT_EQ(sent[0]["parameters"]["Level"], -1);
}

// Once by name and once directly, with the service switched off and then on, so each result line
// belongs to one call.
TEST_F(AnalyticsTest, TrackerLogsTheServiceResultOfLevelDropped) {
    auto* tracker = Create("Analytics")->AddComponent<AnalyticsTracker>();
    analytics->enabled = false;
    tracker->CallOperation("LevelDropped");
    EXPECT_TRUE(Log().Contains("analyticsResult:AnalyticsDisabled"));
    analytics->enabled = true;
    tracker->LevelDropped();
    EXPECT_TRUE(Log().Contains("analyticsResult:Ok"));
}

// The service object still lives but is no longer installed, so its call log can show that nothing
// reached it.
TEST_F(AnalyticsTest, WithoutAnAnalyticsServiceNothingIsSent) {
    platform::AnalyticsClient::Install(nullptr);
    Record().LevelComplete();
    EXPECT_TRUE(Log().Contains("LevelComplete not sent: no analytics service is installed"));
    EXPECT_TRUE(analytics->CallLog().empty());
}

} // namespace
} // namespace account_test

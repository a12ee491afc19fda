// The advert manager: the daily number of main-menu adverts (reached with
// >=, also from a stored count), the gems each one grants, the game-over
// placement, muting while an advert plays, and a manager that starts after
// the SDK did.

#include <gtest/gtest.h>

#include "account/adverts/AdvertTestSupport.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace account_test {
namespace {

using Tallowick::Wrenfall::AdvertManager;
using Tallowick::Wrenfall::DisplayAdvert;

class AdvertManagerTest : public AdvertFixture {};

// The limit is 5 and is reached with 5 or more, so a stored 6 blocks the main menu as well; the
// game-over placement is not limited.
TEST_F(AdvertManagerTest, StoredCountSetsTheLimitWhenTheSdkStarts) {
    struct Case {
        int stored;
        bool reached;
    };
    for (const Case c : {Case{4, false}, Case{5, true}, Case{6, true}}) {
        SCOPED_TRACE(c.stored);
        // Class-wide, so it outlives the manager: the true left by count 5 would otherwise make
        // count 6 pass without any work.
        AdvertManager::dailyMainMenuMaxAdvertReached = false;
        engine::PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, c.stored);
        // A fresh start: a new SDK and manager.
        sdk = std::make_unique<platform::AdvertService>();
        // The new SDK does not have the fixture's setting, and InitialiseSdk waits only 0.2 s.
        sdk->cacheSeconds = 0.1f;
        // Before CreateManager, because the manager adds its listeners to the SDK that is
        // installed then.
        platform::AdvertClient::Install(sdk.get());
        AdvertManager* manager = CreateManager();
        InitialiseSdk();
        EXPECT_EQ(manager->gemRewardedVideoAdsWatchedToday, c.stored);
        EXPECT_EQ(AdvertManager::dailyMainMenuMaxAdvertReached, c.reached);
        EXPECT_EQ(AdvertManager::HasRewardedVideoAtLocation(MainMenu), !c.reached);
        EXPECT_TRUE(AdvertManager::HasRewardedVideoAtLocation(GameOver));
        engine::Object::Destroy(manager->gameObject);
        Step();
    }
}

TEST_F(AdvertManagerTest, FifthMainMenuAdvertReachesTheLimitAndGrantsTheBonusOnce) {
    SignIn();
    AdvertManager* manager = CreateManager();
    auto* label = Create("Label")->AddComponent<engine::Text>();
    manager->debugWatchedText = label;
    InitialiseSdk();
    ASSERT_TRUE(AdvertManager::HasRewardedVideoAtLocation(MainMenu));

    // Each advert grants 2 gems, so four give 8; the fifth grants its 2 and 5 extra, 15 in all.
    for (int watched = 1; watched <= 4; ++watched) {
        Watch(MainMenu);
        EXPECT_EQ(label->text, "Watched " + std::to_string(watched) + " out of 5");
        EXPECT_FALSE(AdvertManager::dailyMainMenuMaxAdvertReached);
    }
    EXPECT_EQ(backend.Balance("GM"), 4 * 2);
    Watch(MainMenu);
    EXPECT_EQ(label->text, "Watched 5 out of 5, extra 5 gems");
    EXPECT_TRUE(AdvertManager::dailyMainMenuMaxAdvertReached);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdvertManager::DailyGemAdWatchCountKey), 5);
    EXPECT_EQ(backend.Balance("GM"), 5 * 2 + 5);
    // One line per advert; the extra 5 gems add no line of their own.
    EXPECT_EQ(Log().Count("Reward player Gems"), 5);

    // The main-menu button is spent for today; the game-over one still plays.
    EXPECT_FALSE(AdvertManager::HasRewardedVideoAtLocation(MainMenu));
    EXPECT_TRUE(AdvertManager::HasRewardedVideoAtLocation(GameOver));
}

TEST_F(AdvertManagerTest, GameOverAdvertRestoresTheVolumeAndCachesTheNextWithoutCounting) {
    SignIn();
    platform::AudioSystem::Instance().SetListenerVolume(0.8f);
    AdvertManager* manager = CreateManager();
    InitialiseSdk();
    AdvertManager::DisplayRewardedAdvert(GameOver);
    Pump().StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(platform::AudioSystem::Instance().GetListenerVolume(), 0.0f);
    // From here the SDK caches nothing by itself, so the advert found at the end was asked for by
    // the manager.
    sdk->SetAutoCacheAds(false);
    // 0.1 + 0.6 = 0.7 s in all: the advert ends at 0.5 s, which leaves time to cache the next.
    Pump().StepSeconds(0.6f);

    EXPECT_FLOAT_EQ(platform::AudioSystem::Instance().GetListenerVolume(), 0.8f);
    EXPECT_TRUE(Log().Contains("Reward not implemented at location Game Over"));
    EXPECT_EQ(manager->gemRewardedVideoAdsWatchedToday, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdvertManager::DailyGemAdWatchCountKey), 0);
    EXPECT_EQ(backend.Balance("GM"), 0);
    EXPECT_TRUE(sdk->HasRewardedVideo(GameOver)) << "the manager caches the next one itself";
}

// The handlers are called directly, with no SDK between. The second mute finds the volume already
// at 0 and must keep the stored 0.8; storing 0 would leave the game silent after the close.
TEST_F(AdvertManagerTest, TwoMutesBeforeTheCloseRestoreTheVolumeFromBeforeTheFirst) {
    platform::AudioSystem& audio = platform::AudioSystem::Instance();
    audio.SetListenerVolume(0.8f);
    AdvertManager* manager = CreateManager();
    manager->OnPlayingRewardedAdvert(MainMenu);
    manager->OnDisplayInterstitialAdvert(MainMenu);
    EXPECT_FLOAT_EQ(audio.GetListenerVolume(), 0.0f);
    manager->OnCloseInterstitialAdvert(MainMenu);
    EXPECT_FLOAT_EQ(audio.GetListenerVolume(), 0.8f);
    // A second close has nothing to restore: a volume set since stays.
    audio.SetListenerVolume(0.5f);
    manager->OnCloseRewarededAdvert(MainMenu);
    EXPECT_FLOAT_EQ(audio.GetListenerVolume(), 0.5f);
}

TEST_F(AdvertManagerTest, InterstitialMutesUntilItClosesAndTheNextIsCached) {
    platform::AudioSystem::Instance().SetListenerVolume(0.6f);
    CreateManager();
    InitialiseSdk();
    // The first request only starts the caching; the one 0.2 s later shows the advert.
    AdvertManager::DisplayInterstitialAdvert(MainMenu);
    EXPECT_TRUE(Log().Contains("Interstitial at location: Main Menu was not cached, caching for next time"));
    Pump().StepSeconds(0.2f);
    ASSERT_TRUE(AdvertManager::HasInterstitialAtLocation(MainMenu));
    AdvertManager::DisplayInterstitialAdvert(MainMenu);
    EXPECT_FLOAT_EQ(platform::AudioSystem::Instance().GetListenerVolume(), 0.0f);
    sdk->SetAutoCacheAds(false);
    Pump().StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(platform::AudioSystem::Instance().GetListenerVolume(), 0.6f);
    EXPECT_TRUE(sdk->HasInterstitial(MainMenu));
}

// The first request fails for lack of a cached advert, and after 0.2 s only disableAds keeps the
// rewarded one from showing. The flag is class-wide; the next SetUp clears it.
TEST_F(AdvertManagerTest, UncachedOrDisabledAdvertsShowNothing) {
    CreateManager();
    sdk->Initialize();
    AdvertManager::DisplayRewardedAdvert("Level Complete");
    EXPECT_TRUE(Log().Contains("Rewarded video at location: Level Complete was not cached, caching for next time"));
    Pump().StepSeconds(0.2f);
    AdvertManager::disableAds = true;
    AdvertManager::DisplayRewardedAdvert("Level Complete");
    AdvertManager::DisplayInterstitialAdvert("Level Complete");
    EXPECT_FALSE(sdk->IsShowing());
}

// No SignIn here, so the count rises to 1 while the gems stop before the backend is called.
TEST_F(AdvertManagerTest, WithoutASignedInPlayerAnAdvertCountsButGrantsNothing) {
    AdvertManager* manager = CreateManager();
    InitialiseSdk();
    Watch(MainMenu);
    EXPECT_EQ(manager->gemRewardedVideoAdsWatchedToday, 1);
    EXPECT_TRUE(Log().Contains("No signed-in player record; 2 advert reward gems not granted."));
    EXPECT_EQ(backend.CountCalls("AddUserVirtualCurrency"), 0);
}

TEST_F(AdvertManagerTest, ManagerMadeAfterTheSdkStartedLoadsTheCount) {
    engine::PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, 3);
    // The start is reported and over before the manager exists, so it cannot wait for that event
    // and has to load the count as it is created.
    sdk->Initialize();
    Step();
    AdvertManager* manager = CreateManager();
    EXPECT_EQ(manager->gemRewardedVideoAdsWatchedToday, 3);
    Pump().StepSeconds(0.2f);
    EXPECT_TRUE(AdvertManager::HasRewardedVideoAtLocation(MainMenu));
}

// Counts are compared with those from before the manager, so a listener left behind or one too
// many removed would show. The advert manager's own event is class-wide and outlives each manager.
TEST_F(AdvertManagerTest, DisabledManagerRemovesExactlyItsListeners) {
    const int sdkBefore = sdk->didCompleteRewardedVideo.Count();
    const int ownBefore = AdvertManager::didDisplayInterstitial.Count();
    AdvertManager* manager = CreateManager();
    EXPECT_EQ(sdk->didCompleteRewardedVideo.Count(), sdkBefore + 1);
    EXPECT_EQ(AdvertManager::didDisplayInterstitial.Count(), ownBefore + 1);
    manager->SetEnabled(false);
    EXPECT_EQ(sdk->didCompleteRewardedVideo.Count(), sdkBefore);
    EXPECT_EQ(sdk->didInitialize.Count(), 0);
    EXPECT_EQ(AdvertManager::didDisplayInterstitial.Count(), ownBefore);
}

TEST_F(AdvertManagerTest, AdvertButtonIsPressableOnlyWhileItsAdvertIsReady) {
    CreateManager();
    engine::GameObject* object = Create("WatchAdvert");
    auto* button = object->AddComponent<engine::Button>();
    auto* display = object->AddComponent<DisplayAdvert>();
    display->location = DisplayAdvert::AdvertLocation::MainMenu;
    Step();
    EXPECT_FALSE(button->interactable);
    InitialiseSdk();
    EXPECT_TRUE(button->interactable);
    // Called by name, so the string has to match the registered spelling.
    display->CallOperation("DisplayRewarededAdvert");
    Step();
    EXPECT_TRUE(sdk->IsShowing());
    // The debug reset stores 0 and leaves the count in memory alone.
    engine::PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, 4);
    display->ForceResetGemWatchCount();
    // The default -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdvertManager::DailyGemAdWatchCountKey, -1), 0);
}

} // namespace
} // namespace account_test

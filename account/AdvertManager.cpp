/*
 * Connects the game to the advertising SDK: it caches and shows adverts by placement, silences the
 * game while they play and pays gems for finished main-menu videos. The static methods make
 * requests of the current SDK, and each enabled manager listens for the results through the
 * handlers that SetupDelegates registers and RemoveDelegates takes off. The daily limit and the
 * off switch are static and shared by the managers, while the watched count and saved volume
 * belong to each one. The count is also kept in PlayerPrefs, from which it is read once the SDK is
 * initialised.
 */
#include "account/AdvertManager.hpp"

#include "account/ClientUserDataManager.hpp"
#include "account/DisplayAdvert.hpp"
#include "engine/Debug.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Text.hpp"
#include "platform/ads/AdvertClient.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<AdvertManager>("AdvertManager")
        .Field("_disableAds", &AdvertManager::_disableAds)
        .Field("debugWatchedText", &AdvertManager::debugWatchedText)
        .Field("amountOfAdvertsForBonusDiamonds", &AdvertManager::amountOfAdvertsForBonusDiamonds)
        .Field("diamondRewardForSingleAdvertWatch", &AdvertManager::diamondRewardForSingleAdvertWatch)
        .Field("diamondRewardForDailyAdvertWatchCompletion",
               &AdvertManager::diamondRewardForDailyAdvertWatchCompletion);

// Returns null after logging, so callers must test the result. The text in what has to fit the
// sentence, as in "No advertising SDK is installed; automatic caching skipped." The two
// availability queries ask AdvertClient directly and so answer false without a log line.
platform::AdvertService* Sdk(const char* what) {
    platform::AdvertService* service = platform::AdvertClient::Current();
    if (!service) engine::Debug::LogWarning(std::string("No advertising SDK is installed; ") + what + " skipped.");
    return service;
}

std::string WatchedText(int count, int total) {
    return "Watched " + std::to_string(count) + " out of " + std::to_string(total);
}
} // namespace

void AdvertManager::AutoCacheAdverts(bool autoCache) {
    if (platform::AdvertService* sdk = Sdk("automatic caching")) sdk->SetAutoCacheAds(autoCache);
}

bool AdvertManager::HasRewardedVideoAtLocation(const std::string& location) {
    // The daily limit closes only the main-menu placement; other placements still depend on what
    // the SDK has cached.
    if (location == DisplayAdvert::MainMenuPlacement && dailyMainMenuMaxAdvertReached) return false;
    platform::AdvertService* sdk = platform::AdvertClient::Current();
    return sdk && sdk->HasRewardedVideo(location);
}

bool AdvertManager::HasInterstitialAtLocation(const std::string& location) {
    platform::AdvertService* sdk = platform::AdvertClient::Current();
    return sdk && sdk->HasInterstitial(location);
}

void AdvertManager::CacheRewardedAdvert(const std::string& advertLocation) {
    platform::AdvertService* sdk = Sdk("caching a rewarded video");
    // Asks only when nothing is cached for the placement, so repeated calls do not request a
    // second video.
    if (sdk && !sdk->HasRewardedVideo(advertLocation)) sdk->CacheRewardedVideo(advertLocation);
}

void AdvertManager::CacheInterstitialAdvert(const std::string& advertLocation) {
    platform::AdvertService* sdk = Sdk("caching an interstitial");
    if (sdk && !sdk->HasInterstitial(advertLocation)) sdk->CacheInterstitial(advertLocation);
}

// Shows a video only if one is already cached. Otherwise this call just requests one, and the
// player sees nothing until a later call. The daily limit is not consulted here;
// HasRewardedVideoAtLocation applies it.
void AdvertManager::DisplayRewardedAdvert(const std::string& advertLocation) {
    if (disableAds) return;
    platform::AdvertService* sdk = Sdk("showing a rewarded video");
    if (!sdk) return;
    if (sdk->HasRewardedVideo(advertLocation)) {
        sdk->ShowRewardedVideo(advertLocation);
        return;
    }
    engine::Debug::Log("Rewarded video at location: " + advertLocation + " was not cached, caching for next time");
    sdk->CacheRewardedVideo(advertLocation);
}

void AdvertManager::DisplayInterstitialAdvert(const std::string& advertLocation) {
    if (disableAds) return;
    platform::AdvertService* sdk = Sdk("showing an interstitial");
    if (!sdk) return;
    if (!sdk->HasInterstitial(advertLocation)) {
        engine::Debug::Log("Interstitial at location: " + advertLocation + " was not cached, caching for next time");
        sdk->CacheInterstitial(advertLocation);
        return;
    }
    sdk->ShowInterstitial(advertLocation);
    // This event is what mutes the game for an interstitial, through OnDisplayInterstitialAdvert.
    // Rewarded videos are muted by the SDK's willDisplayVideo instead.
    didDisplayInterstitial.Raise(advertLocation);
}

// Works on memory only and leaves the count stored under DailyGemAdWatchCountKey as it is.
void AdvertManager::ResetDailyCount() {
    dailyMainMenuMaxAdvertReached = false;
    for (AdvertManager* manager : engine::Object::FindObjectsOfType<AdvertManager>(true)) {
        manager->gemRewardedVideoAdsWatchedToday = 0;
        manager->ShowWatchedCount(WatchedText(0, manager->amountOfAdvertsForBonusDiamonds));
    }
}

void AdvertManager::Awake() {
    // Copies this manager's authored option into the flag that the static display methods read, so
    // the manager that wakes last decides for all.
    disableAds = _disableAds;
    AutoCacheAdverts(true);
}

void AdvertManager::OnEnable() {
    SetupDelegates();
    // An SDK that finished initialising before this manager existed (it lives in a later scene) has no event left
    // to send.
    if (subscribedTo_ && subscribedTo_->IsInitialized()) OnAdvertsInitialized(true);
}

void AdvertManager::OnDisable() { RemoveDelegates(); }

void AdvertManager::SetupDelegates() {
    // Taking off earlier handlers first lets this be called again without a handler running twice
    // for one event.
    RemoveDelegates();
    platform::AdvertService* sdk = Sdk("listening to advert events");
    if (!sdk) return;
    subscribedTo_ = sdk;
    // The listeners capture a Ref, not the bare pointer, and test it at each event, so an event
    // that finds no manager is ignored.
    const engine::Ref<AdvertManager> self(this);
    // Turns a member function into a listener, so handlers that take just a placement share one
    // liveness test.
    auto bind = [self](void (AdvertManager::*handler)(const std::string&)) {
        return [self, handler](std::string location) {
            if (AdvertManager* manager = self.Get()) (manager->*handler)(location);
        };
    };
    onInitialized_ = sdk->didInitialize.Add([self](bool ok) {
        if (AdvertManager* manager = self.Get()) manager->OnAdvertsInitialized(ok);
    });
    onWillDisplay_ = sdk->willDisplayVideo.Add(bind(&AdvertManager::OnPlayingRewardedAdvert));
    onInterstitialClosed_ = sdk->didCloseInterstitial.Add(bind(&AdvertManager::OnCloseInterstitialAdvert));
    // Closed and dismissed lead to the same handler. If both arrive for one advert, the second
    // finds no volume to restore, and caching is skipped when a video is already there.
    onInterstitialDismissed_ = sdk->didDismissInterstitial.Add(bind(&AdvertManager::OnCloseInterstitialAdvert));
    onRewardedDismissed_ = sdk->didDismissRewardedVideo.Add(bind(&AdvertManager::OnCloseRewarededAdvert));
    onRewardedClosed_ = sdk->didCloseRewardedVideo.Add(bind(&AdvertManager::OnCloseRewarededAdvert));
    onRewardedCompleted_ = sdk->didCompleteRewardedVideo.Add([self](std::string location, int reward) {
        if (AdvertManager* manager = self.Get()) manager->OnCompletetedRewardedAdvert(location, reward);
    });
    // The manager's own static event, not one of the SDK's. It is joined only when an SDK was
    // found, which keeps subscribedTo_ a true sign that handlers are registered.
    onDisplayedInterstitial_ = didDisplayInterstitial.Add(bind(&AdvertManager::OnDisplayInterstitialAdvert));
}

void AdvertManager::RemoveDelegates() {
    if (!subscribedTo_) return;
    // Removed whichever SDK is current, because this static event outlives a replaced SDK and
    // would keep the old listener.
    didDisplayInterstitial.Remove(onDisplayedInterstitial_);
    // An SDK replaced in the meantime has gone with its listeners.
    if (platform::AdvertService* sdk = platform::AdvertClient::Current(); sdk == subscribedTo_) {
        sdk->didInitialize.Remove(onInitialized_);
        sdk->willDisplayVideo.Remove(onWillDisplay_);
        sdk->didCloseInterstitial.Remove(onInterstitialClosed_);
        sdk->didDismissInterstitial.Remove(onInterstitialDismissed_);
        sdk->didDismissRewardedVideo.Remove(onRewardedDismissed_);
        sdk->didCloseRewardedVideo.Remove(onRewardedClosed_);
        sdk->didCompleteRewardedVideo.Remove(onRewardedCompleted_);
    }
    subscribedTo_ = nullptr;
}

void AdvertManager::OnAdvertsInitialized(bool initilized) {
    // The SDK's event and the direct call in OnEnable can both lead here. The flag lets the first
    // success through, so enabling the manager again does not reload the count or repeat the
    // caching.
    if (!initilized || initialised_) return;
    initialised_ = true;
    CacheRewardedAdvert(DisplayAdvert::MainMenuPlacement);
    CacheRewardedAdvert(DisplayAdvert::GameOverPlacement);
    gemRewardedVideoAdsWatchedToday = engine::PlayerPrefs::GetInt(DailyGemAdWatchCountKey, 0);
    // Raises the shared limit again after a restart: with 5 stored and 5 needed, the main menu
    // offers no more videos. A lower count does not clear the flag, which is left to
    // ResetDailyCount.
    if (gemRewardedVideoAdsWatchedToday >= amountOfAdvertsForBonusDiamonds) dailyMainMenuMaxAdvertReached = true;
    ShowWatchedCount(WatchedText(gemRewardedVideoAdsWatchedToday, amountOfAdvertsForBonusDiamonds));
}

void AdvertManager::MuteForAdvert() {
    platform::AudioSystem& audio = platform::AudioSystem::Instance();
    // With the volume at 0.8, the first mute saves 0.8. Without this test a second mute would save
    // 0, and restoring would leave the game silent.
    if (!mutedByAdvert_) {
        volumeBeforeAdvert = audio.GetListenerVolume();
        mutedByAdvert_ = true;
    }
    audio.SetListenerVolume(0.0f);
}

void AdvertManager::RestoreVolume() {
    if (!mutedByAdvert_) return;
    platform::AudioSystem::Instance().SetListenerVolume(volumeBeforeAdvert);
    // Cleared so that the next advert saves the volume afresh, including a change made in between.
    mutedByAdvert_ = false;
}

void AdvertManager::OnPlayingRewardedAdvert(const std::string&) { MuteForAdvert(); }

void AdvertManager::OnDisplayInterstitialAdvert(const std::string&) { MuteForAdvert(); }

void AdvertManager::OnCloseRewarededAdvert(const std::string&) { RestoreVolume(); }

void AdvertManager::OnCloseInterstitialAdvert(const std::string& advertLocation) {
    RestoreVolume();
    // Fills the placement just used, so that its next display call can find an interstitial ready.
    CacheInterstitialAdvert(advertLocation);
}

// The SDK's reward number is ignored; the gem amounts come from this manager's fields. Volume and
// cache are handled before the placement is checked, so they apply to videos that pay nothing too.
void AdvertManager::OnCompletetedRewardedAdvert(const std::string& advertLocation, int) {
    RestoreVolume();
    CacheRewardedAdvert(advertLocation);
    if (advertLocation != DisplayAdvert::MainMenuPlacement) {
        engine::Debug::Log("Reward not implemented at location " + advertLocation);
        return;
    }
    engine::Debug::Log("Reward player Gems");
    GrantGems(diamondRewardForSingleAdvertWatch);
    ++gemRewardedVideoAdsWatchedToday;
    // Stored after every paid advert, so a restart continues the count from here.
    engine::PlayerPrefs::SetInt(DailyGemAdWatchCountKey, gemRewardedVideoAdsWatchedToday);
    ShowWatchedCount(WatchedText(gemRewardedVideoAdsWatchedToday, amountOfAdvertsForBonusDiamonds));
    // With the default values, adverts 1 to 4 grant 2 gems each and stop here. The fifth grants 2
    // and then the bonus of 5, which makes 15 in all. A sixth, if one was still shown, would grant
    // its 2 and stop at the next test.
    if (gemRewardedVideoAdsWatchedToday < amountOfAdvertsForBonusDiamonds) return;
    dailyMainMenuMaxAdvertReached = true;
    // The bonus comes once, with the advert that reaches the daily number.
    if (gemRewardedVideoAdsWatchedToday != amountOfAdvertsForBonusDiamonds) return;
    GrantGems(diamondRewardForDailyAdvertWatchCompletion);
    ShowWatchedCount(WatchedText(gemRewardedVideoAdsWatchedToday, amountOfAdvertsForBonusDiamonds) + ", extra 5 gems");
}

void AdvertManager::ShowWatchedCount(const std::string& text) {
    // The label is optional; without one the count goes on unseen.
    if (engine::Text* label = debugWatchedText.Get()) label->SetText(text);
}

void AdvertManager::GrantGems(int amount) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // A record with an empty Id counts as nobody signed in. The amount then appears only in the
    // log and is not kept for a later sign-in.
    if (!record || record->MyEntity.Id.empty()) {
        engine::Debug::LogWarning("No signed-in player record; " + std::to_string(amount) +
                                  " advert reward gems not granted.");
        return;
    }
    // Journalled like every currency change, so a kill before the answer loses none.
    record->ModifyPlayerGemCountByValue(amount);
}

} // namespace Tallowick::Wrenfall

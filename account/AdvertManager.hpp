#pragma once
// Rewarded and interstitial video adverts through the process-wide
// advertising SDK: caching and showing by placement, the game's audio muted
// while an advert plays, and a daily number of rewarded main-menu adverts,
// each of which grants gems (and reaching the number grants a bonus).

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/ads/AdvertEvent.hpp"

namespace engine {
class Text;
}

namespace platform {
class AdvertService;
}

namespace Tallowick::Wrenfall {

class AdvertManager : public engine::Behaviour {
public:
    static constexpr const char* DailyGemAdWatchCountKey = "DailyGemAdWatchCount";

    // Developer option: no advert is ever shown (test builds).
    bool _disableAds = false;
    engine::Ref<engine::Text> debugWatchedText;
    int amountOfAdvertsForBonusDiamonds = 5;
    int diamondRewardForSingleAdvertWatch = 2;
    int diamondRewardForDailyAdvertWatchCompletion = 5;
    // The master listener volume saved while an advert plays.
    float volumeBeforeAdvert = 0.0f;
    int gemRewardedVideoAdsWatchedToday = 0;

    // Shared by every manager; cleared by the daily reset (DailyAdvertBonusReset).
    static inline bool dailyMainMenuMaxAdvertReached = false;
    static inline bool disableAds = false;
    // Raised with the placement after an interstitial is shown.
    static inline platform::AdvertEvent<std::string> didDisplayInterstitial;

    // Each does nothing (after a log line) while no advertising SDK is installed.
    static void AutoCacheAdverts(bool autoCache);
    static bool HasRewardedVideoAtLocation(const std::string& location);
    static bool HasInterstitialAtLocation(const std::string& location);
    static void CacheRewardedAdvert(const std::string& advertLocation);
    static void CacheInterstitialAdvert(const std::string& advertLocation);
    static void DisplayRewardedAdvert(const std::string& advertLocation);
    static void DisplayInterstitialAdvert(const std::string& advertLocation);
    // A new day: the limit flag and every manager's count in memory start again.
    static void ResetDailyCount();

    // Handlers of the SDK's events.
    void OnAdvertsInitialized(bool initilized);
    void OnPlayingRewardedAdvert(const std::string& advertLocation);
    void OnCloseRewarededAdvert(const std::string& advertLocation);
    void OnDisplayInterstitialAdvert(const std::string& advertLocation);
    void OnCloseInterstitialAdvert(const std::string& advertLocation);
    void OnCompletetedRewardedAdvert(const std::string& advertLocation, int reward);
    void SetupDelegates();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveDelegates();
    // Saves the volume only when no advert has muted it yet, so a second mute keeps the real volume.
    void MuteForAdvert();
    // Restores only what a mute saved.
    void RestoreVolume();
    void ShowWatchedCount(const std::string& text);
    void GrantGems(int amount);

    bool mutedByAdvert_ = false;
    bool initialised_ = false;
    platform::AdvertService* subscribedTo_ = nullptr;
    int onInitialized_ = 0, onWillDisplay_ = 0, onInterstitialClosed_ = 0, onInterstitialDismissed_ = 0;
    int onRewardedDismissed_ = 0, onRewardedClosed_ = 0, onRewardedCompleted_ = 0, onDisplayedInterstitial_ = 0;
};

} // namespace Tallowick::Wrenfall

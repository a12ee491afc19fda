#pragma once
// Stand-in for the advertising SDK: interstitial and rewarded videos by
// location (placement name), data-use consent and the SDK's events. Caching
// and showing take set times advanced by Update(dt) from the frame loop; a
// show then finishes, is skipped or fails by a setting. Every event is
// raised on the main thread through the main-thread queue.

#include "platform/ads/AdvertEvent.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AdvertOutcome { Complete, Skip, Fail };

enum class DataUseConsent { GdprBehavioral, GdprNonBehavioral, CcpaOptInSale, CcpaOptOutSale };

class AdvertService {
public:
    bool initialiseSucceeds = true;
    float cacheSeconds = 0.5f;
    float showSeconds = 3.0f;
    AdvertOutcome outcome = AdvertOutcome::Complete;
    int rewardAmount = 1;

    AdvertEvent<bool> didInitialize;
    AdvertEvent<std::string> willDisplayVideo;
    AdvertEvent<std::string> didCloseInterstitial;
    AdvertEvent<std::string> didDismissInterstitial;
    AdvertEvent<std::string> didDismissRewardedVideo;
    AdvertEvent<std::string> didCloseRewardedVideo;
    AdvertEvent<std::string, int> didCompleteRewardedVideo;
    // A show that could not start (nothing cached, another advert playing, or the failure setting).
    AdvertEvent<std::string> didFailToDisplay;

    AdvertService();
    ~AdvertService();
    AdvertService(const AdvertService&) = delete;
    AdvertService& operator=(const AdvertService&) = delete;

    void Initialize();
    bool IsInitialized() const;
    // With automatic caching an advert is cached again after each show.
    void SetAutoCacheAds(bool autoCache);
    void AddDataUseConsent(DataUseConsent consent);
    const std::vector<DataUseConsent>& Consents() const;

    bool HasRewardedVideo(const std::string& location) const;
    void CacheRewardedVideo(const std::string& location);
    void ShowRewardedVideo(const std::string& location);
    bool HasInterstitial(const std::string& location) const;
    void CacheInterstitial(const std::string& location);
    void ShowInterstitial(const std::string& location);
    bool IsShowing() const;

    void Update(float deltaTime);

    const std::vector<std::string>& CallLog() const;

private:
    enum class Kind { Rewarded, Interstitial };
    struct Slot {
        bool cached = false;
        bool loading = false;
        float loadTimer = 0;
    };
    struct Showing {
        Kind kind;
        std::string location;
        float remaining;
    };

    std::map<std::string, Slot>& Slots(Kind kind);
    const std::map<std::string, Slot>& Slots(Kind kind) const;
    void Cache(Kind kind, const std::string& location);
    void Show(Kind kind, const std::string& location);
    void Finish(const Showing& showing);
    // Posts the raise; skipped when the service is gone by then.
    template <class Fn>
    void Post(Fn fn);

    bool initialized_ = false;
    bool autoCache_ = false;
    std::vector<DataUseConsent> consents_;
    std::map<std::string, Slot> rewarded_;
    std::map<std::string, Slot> interstitials_;
    std::optional<Showing> showing_;
    std::shared_ptr<bool> alive_;
    std::vector<std::string> callLog_;
};

} // namespace platform

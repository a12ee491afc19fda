/*
 * Simulates an advertising SDK with per-location slots and timers. A cache request starts a slot's
 * load timer, Update turns it into a cached advert, a show uses that advert up, and Update later
 * ends the show through Finish. State changes at once, while events are posted to the main-thread
 * queue, so listeners do not run inside the call that caused them. Initialize must succeed before
 * caching has any effect, and one advert plays at a time across both kinds.
 */
#include "platform/ads/AdvertService.hpp"

#include "engine/MainThread.hpp"

namespace platform {

AdvertService::AdvertService() : alive_(std::make_shared<bool>(true)) {}

AdvertService::~AdvertService() { *alive_ = false; }

template <class Fn>
void AdvertService::Post(Fn fn) {
    // The closure shares ownership of the flag, so it can still be read after the service is
    // destroyed; fn, which holds a raw this, then does not run.
    engine::MainThread::Post([alive = alive_, fn = std::move(fn)] {
        if (*alive) fn();
    });
}

void AdvertService::Initialize() {
    callLog_.push_back("Initialize");
    initialized_ = initialiseSucceeds;
    // Copied so that the event reports this call's result even if the setting changes before the
    // queue runs.
    bool success = initialiseSucceeds;
    Post([this, success] { didInitialize.Raise(success); });
}

bool AdvertService::IsInitialized() const { return initialized_; }

void AdvertService::SetAutoCacheAds(bool autoCache) {
    callLog_.push_back(autoCache ? "SetAutoCacheAds true" : "SetAutoCacheAds false");
    autoCache_ = autoCache;
}

void AdvertService::AddDataUseConsent(DataUseConsent consent) {
    callLog_.push_back("AddDataUseConsent " + std::to_string(static_cast<int>(consent)));
    consents_.push_back(consent);
}

const std::vector<DataUseConsent>& AdvertService::Consents() const { return consents_; }

std::map<std::string, AdvertService::Slot>& AdvertService::Slots(Kind kind) {
    return kind == Kind::Rewarded ? rewarded_ : interstitials_;
}

const std::map<std::string, AdvertService::Slot>& AdvertService::Slots(Kind kind) const {
    return kind == Kind::Rewarded ? rewarded_ : interstitials_;
}

bool AdvertService::HasRewardedVideo(const std::string& location) const {
    // Uses find rather than an index, so asking about an unknown location answers false without
    // creating a slot.
    auto it = rewarded_.find(location);
    return it != rewarded_.end() && it->second.cached;
}

bool AdvertService::HasInterstitial(const std::string& location) const {
    auto it = interstitials_.find(location);
    return it != interstitials_.end() && it->second.cached;
}

void AdvertService::CacheRewardedVideo(const std::string& location) {
    callLog_.push_back("CacheRewardedVideo " + location);
    Cache(Kind::Rewarded, location);
}

void AdvertService::CacheInterstitial(const std::string& location) {
    callLog_.push_back("CacheInterstitial " + location);
    Cache(Kind::Interstitial, location);
}

void AdvertService::Cache(Kind kind, const std::string& location) {
    if (!initialized_) return;
    Slot& slot = Slots(kind)[location];
    // A repeated request neither restarts a running load nor replaces a ready advert.
    if (slot.cached || slot.loading) return;
    slot.loading = true;
    slot.loadTimer = cacheSeconds;
}

void AdvertService::ShowRewardedVideo(const std::string& location) {
    callLog_.push_back("ShowRewardedVideo " + location);
    Show(Kind::Rewarded, location);
}

void AdvertService::ShowInterstitial(const std::string& location) {
    callLog_.push_back("ShowInterstitial " + location);
    Show(Kind::Interstitial, location);
}

bool AdvertService::IsShowing() const { return showing_.has_value(); }

void AdvertService::Show(Kind kind, const std::string& location) {
    // Indexing creates an empty slot for a location never cached, which then fails as uncached. If
    // another advert is playing, this slot keeps its own advert for a later try.
    Slot& slot = Slots(kind)[location];
    if (!slot.cached || showing_ || outcome == AdvertOutcome::Fail) {
        // A failed show uses up the cached advert, as a broken creative would.
        if (!showing_) slot.cached = false;
        Post([this, location] { didFailToDisplay.Raise(location); });
        return;
    }
    slot.cached = false;
    showing_ = Showing{kind, location, showSeconds};
    if (kind == Kind::Rewarded) Post([this, location] { willDisplayVideo.Raise(location); });
}

void AdvertService::Update(float deltaTime) {
    // Loads advance before the show, so a load started by Finish below first counts down in the
    // next Update. With cacheSeconds 0.5 and steps of 0.25, an advert is ready on the second call.
    for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
        for (auto& [location, slot] : Slots(kind)) {
            if (!slot.loading) continue;
            slot.loadTimer -= deltaTime;
            if (slot.loadTimer <= 0) {
                slot.loading = false;
                slot.cached = true;
            }
        }
    }
    if (showing_) {
        showing_->remaining -= deltaTime;
        if (showing_->remaining <= 0) {
            // Copied first, because reset destroys the value that Finish needs.
            Showing finished = *showing_;
            showing_.reset();
            Finish(finished);
        }
    }
}

void AdvertService::Finish(const Showing& showing) {
    const std::string location = showing.location;
    // The outcome is read when the show ends, so a change made during playback decides between
    // skip and completion.
    bool skipped = outcome == AdvertOutcome::Skip;
    if (showing.kind == Kind::Rewarded) {
        if (skipped) {
            Post([this, location] { didDismissRewardedVideo.Raise(location); });
        } else {
            int reward = rewardAmount;
            // One posted closure raises both events, so the reward is reported before the close. A
            // skipped video raises just its dismissal.
            Post([this, location, reward] {
                didCompleteRewardedVideo.Raise(location, reward);
                didCloseRewardedVideo.Raise(location);
            });
        }
    } else if (skipped) {
        Post([this, location] { didDismissInterstitial.Raise(location); });
    } else {
        Post([this, location] { didCloseInterstitial.Raise(location); });
    }
    // Calls Cache directly, so automatic reloads stay out of the call log.
    if (autoCache_) Cache(showing.kind, location);
}

const std::vector<std::string>& AdvertService::CallLog() const { return callLog_; }

} // namespace platform

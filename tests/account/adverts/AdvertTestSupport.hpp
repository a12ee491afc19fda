#pragma once
// The account world with an advertising SDK stand-in installed process-wide
// and ticked by the world (caching 0.1 s, showing 0.5 s), a fresh audio
// system, today set to 3 March 2025, and the advert manager's class-wide
// flags cleared.

#include <memory>

#include "account/AdvertManager.hpp"
#include "account/DisplayAdvert.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/DateClock.hpp"
#include "platform/ads/AdvertClient.hpp"
#include "platform/ads/AdvertService.hpp"
#include "platform/ads/AdvertWorldSystem.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace account_test {

class AdvertFixture : public AccountFixture {
protected:
    static constexpr const char* MainMenu = Tallowick::Wrenfall::DisplayAdvert::MainMenuPlacement;
    static constexpr const char* GameOver = Tallowick::Wrenfall::DisplayAdvert::GameOverPlacement;

    void SetUp() override {
        AccountFixture::SetUp();
        Tallowick::Wrenfall::AdvertManager::dailyMainMenuMaxAdvertReached = false;
        Tallowick::Wrenfall::AdvertManager::disableAds = false;
        platform::AudioSystem::ResetInstance();
        sdk = std::make_unique<platform::AdvertService>();
        sdk->cacheSeconds = 0.1f;
        sdk->showSeconds = 0.5f;
        platform::AdvertClient::Install(sdk.get());
        platform::AdvertWorldSystem::Install(World());
        engine::DateClock::SetToday({2025, 3, 3});
    }

    void TearDown() override {
        AccountFixture::TearDown();
        platform::AdvertClient::Install(nullptr);
        sdk.reset();
        engine::DateClock::Reset();
        Tallowick::Wrenfall::AdvertManager::dailyMainMenuMaxAdvertReached = false;
    }

    Tallowick::Wrenfall::AdvertManager* CreateManager() {
        return Create("Adverts")->AddComponent<Tallowick::Wrenfall::AdvertManager>();
    }

    // The SDK reports its start and caches what the manager asks for.
    void InitialiseSdk() {
        sdk->Initialize();
        Pump().StepSeconds(0.2f);
    }

    // Shows the cached rewarded advert at the placement and plays it to its end.
    void Watch(const char* placement) {
        Tallowick::Wrenfall::AdvertManager::DisplayRewardedAdvert(placement);
        Pump().StepSeconds(0.7f);
    }

    std::unique_ptr<platform::AdvertService> sdk;
};

} // namespace account_test

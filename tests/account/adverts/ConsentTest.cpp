// Consent to targeted adverts: each choice reaches the SDK as its GDPR and
// CCPA values, is stored, and reaches a new SDK after a restart; the switch
// shows it.

#include <gtest/gtest.h>

#include <vector>

#include "account/GDPRTargetingAdsOptIn.hpp"
#include "account/adverts/AdvertTestSupport.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Toggle.hpp"

namespace account_test {
namespace {

using platform::DataUseConsent;
using Tallowick::Wrenfall::GDPRTargetingAdsOptIn;

class ConsentTest : public AdvertFixture {};

TEST_F(ConsentTest, ChoiceReachesTheSdkAndANewSdkAfterARestart) {
    struct Case {
        bool consents;
        std::vector<DataUseConsent> passed;
    };
    const Case cases[] = {
        {true, {DataUseConsent::GdprBehavioral, DataUseConsent::CcpaOptInSale}},
        {false, {DataUseConsent::GdprNonBehavioral, DataUseConsent::CcpaOptOutSale}},
    };
    for (const Case& c : cases) {
        // Each choice gets its own service, so the list compared below holds what this case passed
        // and nothing from the case before. Install takes a raw pointer, so it has to run again
        // once the old service has been replaced.
        SCOPED_TRACE(c.consents);
        sdk = std::make_unique<platform::AdvertService>();
        platform::AdvertClient::Install(sdk.get());
        auto* optIn = Create("Consent")->AddComponent<GDPRTargetingAdsOptIn>();
        // Called by name with a wrapped argument, so the operation's registration is covered too;
        // the last test calls the method directly.
        optIn->CallOperation("SetOptInForTargetedAdverts", engine::OperationArgument(c.consents));
        EXPECT_EQ(sdk->Consents(), c.passed);
        EXPECT_EQ(engine::PlayerPrefs::GetString(GDPRTargetingAdsOptIn::TargetedAdvertsConsentKey),
                  c.consents ? "On" : "Off");

        // The next start makes a new SDK and passes the stored choice before it starts.
        platform::AdvertService restarted;
        // This service is never installed in AdvertClient, so its values can come only from the
        // stored string. True means that a choice was stored, not that the player agreed: "Off"
        // also returns true and passes the non-behavioral and opt-out pair.
        EXPECT_TRUE(GDPRTargetingAdsOptIn::PassStoredConsent(restarted));
        EXPECT_EQ(restarted.Consents(), c.passed);
    }
}

TEST_F(ConsentTest, NothingIsPassedBeforeThePlayerChose) {
    platform::AdvertService fresh;
    EXPECT_FALSE(GDPRTargetingAdsOptIn::PassStoredConsent(fresh));
    EXPECT_TRUE(fresh.Consents().empty());
}

TEST_F(ConsentTest, SwitchShowsTheStoredChoiceWithoutPassingItAgain) {
    engine::PlayerPrefs::SetString(GDPRTargetingAdsOptIn::TargetedAdvertsConsentKey, "On");
    engine::GameObject* object = Create("Consent");
    auto* toggle = object->AddComponent<engine::Toggle>();
    // The switch starts opposite to the stored "On", so it can end up on only if the component
    // sets it.
    toggle->SetIsOnWithoutNotify(false);
    auto* optIn = object->AddComponent<GDPRTargetingAdsOptIn>();
    // The link has to be in place before Step runs the frame in which the switch is brought up to
    // date.
    optIn->consentToggle = toggle;
    Step();
    EXPECT_TRUE(toggle->GetIsOn());
    EXPECT_TRUE(sdk->Consents().empty());
}

TEST_F(ConsentTest, ChoiceWithoutAnSdkIsStoredForItsNextStart) {
    platform::AdvertClient::Install(nullptr);
    auto* optIn = Create("Consent")->AddComponent<GDPRTargetingAdsOptIn>();
    optIn->SetOptInForTargetedAdverts(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GDPRTargetingAdsOptIn::TargetedAdvertsConsentKey), "On");
}

} // namespace
} // namespace account_test

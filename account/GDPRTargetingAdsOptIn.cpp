/*
 * Records the player's choice on targeted adverts and hands it to the advertising SDK. Start shows
 * a stored choice on the toggle, and SetOptInForTargetedAdverts stores a new one and passes it on
 * if an SDK is present. PassStoredConsent covers the other order, where the SDK arrives after the
 * choice was made.
 */
#include "account/GDPRTargetingAdsOptIn.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/ads/AdvertClient.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GDPRTargetingAdsOptIn>("GDPRTargetingAdsOptIn")
                              .Field("consentToggle", &GDPRTargetingAdsOptIn::consentToggle);

// These words are the stored format: changing them would make choices already saved as "On" read
// as a refusal.
constexpr const char* On = "On";
constexpr const char* Off = "Off";
} // namespace

void GDPRTargetingAdsOptIn::Awake() {
    RegisterOperation("SetOptInForTargetedAdverts", [this](bool consents) { SetOptInForTargetedAdverts(consents); });
}

void GDPRTargetingAdsOptIn::Start() {
    engine::Toggle* toggle = consentToggle.Get();
    if (!toggle || !engine::PlayerPrefs::HasKey(TargetedAdvertsConsentKey)) return;
    // Set without notifying, so that showing the stored choice does not raise the toggle's change
    // event as if the player had just pressed it.
    toggle->SetIsOnWithoutNotify(engine::PlayerPrefs::GetString(TargetedAdvertsConsentKey) == On);
}

void GDPRTargetingAdsOptIn::SetOptInForTargetedAdverts(bool doesConsentForTargetedAdverts) {
    // Stored before the SDK is looked up, so the choice is kept even when there is none to tell.
    engine::PlayerPrefs::SetString(TargetedAdvertsConsentKey, doesConsentForTargetedAdverts ? On : Off);
    if (platform::AdvertService* sdk = platform::AdvertClient::Current()) {
        PassConsent(*sdk, doesConsentForTargetedAdverts);
    } else {
        engine::Debug::LogWarning("No advertising SDK is installed; the consent is stored for its next start.");
    }
}

bool GDPRTargetingAdsOptIn::PassStoredConsent(platform::AdvertService& sdk) {
    // No key means no choice has been made; the SDK is told nothing and the caller learns this
    // from false.
    if (!engine::PlayerPrefs::HasKey(TargetedAdvertsConsentKey)) return false;
    PassConsent(sdk, engine::PlayerPrefs::GetString(TargetedAdvertsConsentKey) == On);
    return true;
}

void GDPRTargetingAdsOptIn::PassConsent(platform::AdvertService& sdk, bool consents) {
    using platform::DataUseConsent;
    // One answer sets both the GDPR and the CCPA consent, so the two always agree.
    sdk.AddDataUseConsent(consents ? DataUseConsent::GdprBehavioral : DataUseConsent::GdprNonBehavioral);
    sdk.AddDataUseConsent(consents ? DataUseConsent::CcpaOptInSale : DataUseConsent::CcpaOptOutSale);
}

} // namespace Tallowick::Wrenfall

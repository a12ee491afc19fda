#pragma once
// The player's consent to targeted adverts: passed to the advertising SDK
// when chosen, stored, and passed again when the SDK is created on a later
// start (PassStoredConsent). The consent switch shows the stored choice.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Toggle;
}

namespace platform {
class AdvertService;
}

namespace Tallowick::Wrenfall {

class GDPRTargetingAdsOptIn : public engine::Behaviour {
public:
    // "On" or "Off"; missing until the player has chosen.
    static constexpr const char* TargetedAdvertsConsentKey = "TargetedAdvertsConsent";

    // The consent switch, set to the stored choice when this starts.
    engine::Ref<engine::Toggle> consentToggle;

    // Bound to the consent switch.
    void SetOptInForTargetedAdverts(bool doesConsentForTargetedAdverts);
    // The stored choice to a newly made SDK; false (nothing passed) when the player has not chosen.
    static bool PassStoredConsent(platform::AdvertService& sdk);

    void Awake() override;
    void Start() override;

private:
    static void PassConsent(platform::AdvertService& sdk, bool consents);
};

} // namespace Tallowick::Wrenfall

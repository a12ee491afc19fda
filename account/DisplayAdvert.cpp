/*
 * Ties a button to one advert placement chosen by the location field. Awake registers the
 * operations and finds the button on the same object; Update then sets whether it can be pressed
 * from the advert manager's answer for that placement. PlacementOf is the shared step: both the
 * check and the display go through it and do nothing when it returns null.
 */
#include "account/DisplayAdvert.hpp"

#include "account/AdvertManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto locations = engine::RegisterEnum<DisplayAdvert::AdvertLocation>(
    {{"MainMenu", DisplayAdvert::AdvertLocation::MainMenu}, {"GameOver", DisplayAdvert::AdvertLocation::GameOver}});

const auto registration = engine::Register<DisplayAdvert>("DisplayAdvert").Field("location", &DisplayAdvert::location);
} // namespace

const char* DisplayAdvert::PlacementOf(AdvertLocation location) {
    switch (location) {
        case AdvertLocation::MainMenu:
            return MainMenuPlacement;
        case AdvertLocation::GameOver:
            return GameOverPlacement;
    }
    // Reached only by a value outside the enumerators, such as 0, since they start at 1.
    return nullptr;
}

void DisplayAdvert::Awake() {
    RegisterOperation("DisplayRewarededAdvert", [this] { DisplayRewarededAdvert(); });
    RegisterOperation("ForceResetGemWatchCount", [this] { ForceResetGemWatchCount(); });
    watchAdButton = gameObject->GetComponent<engine::Button>();
}

void DisplayAdvert::Update() { PreventAdvertButtonPressIfNoAdvert(); }

void DisplayAdvert::PreventAdvertButtonPressIfNoAdvert() {
    const char* placement = PlacementOf(location);
    engine::Button* button = watchAdButton.Get();
    // Without a placement or a button nothing is written, so the button keeps its last state.
    if (!placement || !button) return;
    // Asked again on every update, because an advert can become ready or be used up while the
    // button is on screen.
    button->interactable = AdvertManager::HasRewardedVideoAtLocation(placement);
}

void DisplayAdvert::DisplayRewarededAdvert() {
    if (const char* placement = PlacementOf(location)) AdvertManager::DisplayRewardedAdvert(placement);
}

void DisplayAdvert::ForceResetGemWatchCount() {
    engine::PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, 0);
}

} // namespace Tallowick::Wrenfall

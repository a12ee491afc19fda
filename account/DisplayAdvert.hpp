#pragma once
// The button that plays a rewarded advert at its placement: pressable only
// while an advert is ready there (for the main menu, also only while the
// daily number has not been reached).

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
}

namespace Tallowick::Wrenfall {

class DisplayAdvert : public engine::Behaviour {
public:
    // The advertising SDK's placements for the main menu and the game-over screen.
    enum class AdvertLocation { MainMenu = 1, GameOver = 2 };
    static constexpr const char* MainMenuPlacement = "Main Menu";
    static constexpr const char* GameOverPlacement = "Game Over";

    AdvertLocation location = AdvertLocation::MainMenu;
    // The button on the same object.
    engine::Ref<engine::Button> watchAdButton;

    // The SDK placement of a location; null for any other value.
    static const char* PlacementOf(AdvertLocation location);

    void Awake() override;
    void Update() override;

    void PreventAdvertButtonPressIfNoAdvert();
    void DisplayRewarededAdvert();
    // Debug button: stores a count of 0; the count and limit in memory stay until the next start.
    void ForceResetGemWatchCount();
};

} // namespace Tallowick::Wrenfall

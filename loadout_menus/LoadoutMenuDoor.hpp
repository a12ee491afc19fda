#pragma once
// Opens a loadout menu over the main menu and closes it again. In the main
// menu, "OpenMenu" loads the named menu scene beside it; in a menu scene,
// onOpened runs its authored calls when the menu starts (show the stored
// loadouts), and "CloseMenu" unloads the menu, or opens the main menu when
// the menu was started alone.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class LoadoutMenuDoor : public engine::Behaviour {
public:
    std::string mainMenuScene = "FinalMainMenu";
    engine::Event<> onOpened;

    // Loads the menu scene additively; nothing when it is open already.
    void OpenMenu(const std::string& sceneName);
    void CloseMenu();

    void Awake() override;
    void Start() override;
};

} // namespace Tallowick::Wrenfall

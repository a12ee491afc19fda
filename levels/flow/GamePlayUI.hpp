#pragma once
// The persistent in-game canvas: HUD, pause and settings menus, menu holders,
// the demo-completed pop-up and the on-screen control buttons. In the menu it
// shows only its menu holders, in a level all its children. The match screen
// derives from it and replaces its creation, start and per-frame hooks.

#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class LevelLoader;
class PlayerController;

class GamePlayUI : public engine::Behaviour {
public:
    GamePlayUI();

    // The canvas that won creation; null when there is none.
    static GamePlayUI* Instance();

    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> settingsMenu;
    engine::Ref<engine::GameObject> menuHolders;
    engine::Ref<engine::GameObject> demoPopup;
    engine::Ref<engine::GameObject> socialMediaPopup;
    // The player character drives the "Normal"/"Disabled" triggers of this button's animator.
    engine::Ref<engine::Button> jump;
    engine::Ref<engine::Button> melee;
    // ShowUI presses it, which picks the first weapon through its authored binding.
    engine::Ref<engine::Button> loadout1;
    engine::Ref<engine::Button> loadout2;
    engine::Ref<PlayerController> _player;
    engine::Ref<LevelLoader> levelLoader;
    bool _setButtons = false;
    bool _setListeners = false;
    std::string mainMenuName = "FinalMainMenu";
    engine::Ref<engine::Button> _buttonMoveRight;
    engine::Ref<engine::Button> _buttonShoot;
    engine::Ref<engine::Button> _buttonMoveLeft;
    engine::Ref<engine::Button> _buttonJump;
    engine::Ref<engine::Button> _buttonSpecialJump;
    engine::Ref<engine::Button> _buttonMelee;
    engine::Ref<engine::Button> _buttonSpecialMelee;
    engine::Ref<engine::Button> _buttonLoadout1;
    engine::Ref<engine::Button> _buttonLoadout2;

    // The hooks the match screen replaces, in this order.
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowUI();
    void HideUI();
    void ShowHUD();
    void HideHUD();
    void Pausetime();
    void UnpauseTime();
    void CloseSettings();
    // Only http and https addresses, through the platform's browser.
    void WebLink(const std::string& link);
    void DemoCompleted();

protected:
    // The cached player character, else the one on the object tagged "Player".
    PlayerController* player();
    // A known loader showing the menu while the canvas's first child is up.
    bool MenuShownWithLevelUI() const;

private:
    static inline engine::Ref<GamePlayUI> instance_;
};

} // namespace Tallowick::Wrenfall

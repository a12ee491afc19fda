/*
 * Connects the match screen to the player's avatar in two stages. Awake claims the shared
 * instance, switches the weapon panel off and turns the joystick on; the init call later hands the
 * avatar to the input manager, weapon panel and camera, then shows the input canvas. Start and
 * Update both poll for the avatar, so the control flags are set whether it arrives before or after
 * the first frame.
 */
#include "multiplayer/NetworkedGamePlayUI.hpp"

#include <string>

#include "core/camera/SimplePlayerFollowCamera.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientInputManager.hpp"
#include "multiplayer/ClientPanelInventoryScript.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Self = NetworkedGamePlayUI;
const auto registration = engine::Register<Self>("NetworkedGamePlayUI")
                              .Base<GamePlayUI>()
                              .Field("clientPanelInventoryScript", &Self::clientPanelInventoryScript)
                              .Field("inputCanvas", &Self::inputCanvas)
                              .Field("playerObj", &Self::playerObj)
                              .Field("simplePlayerFollowCamera", &Self::simplePlayerFollowCamera)
                              .Field("clientInputManager", &Self::clientInputManager)
                              .Field("energyText", &Self::energyText)
                              .Field("coinText", &Self::coinText);
} // namespace

NetworkedGamePlayUI* NetworkedGamePlayUI::Instance() { return instance_.Get(); }

void NetworkedGamePlayUI::Awake() {
    // The first screen keeps the instance; a later copy destroys its own object and leaves before
    // touching the panel or joystick.
    if (instance_ && instance_.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance_ = this;
    // Stays off until the init call has given the panel its player object.
    if (clientPanelInventoryScript) clientPanelInventoryScript->SetEnabled(false);
    // A missing canvas and a canvas without a child named Joystick both end in the error below.
    engine::Transform* joystick = inputCanvas ? inputCanvas->transform->Find("Joystick") : nullptr;
    if (!joystick) {
        engine::Debug::LogError("Input JoyStick is missing!");
        return;
    }
    joystick->gameObject->SetActive(true);
}

void NetworkedGamePlayUI::Start() { NoteControlsSet(); }

void NetworkedGamePlayUI::Update() { NoteControlsSet(); }

void NetworkedGamePlayUI::OnDestroy() {
    // A rejected copy is destroyed too, and must not clear the reference to the screen that stays.
    if (instance_.Get() == this) instance_ = nullptr;
}

void NetworkedGamePlayUI::NoteControlsSet() {
    // Latches once: after the first pass with an avatar, later frames change nothing.
    if (playerObj && !_setButtons) {
        _setButtons = true;
        _setListeners = true;
    }
}

void NetworkedGamePlayUI::InitGamePlayUIToBeReadyForMultiplayer(engine::GameObject* player) {
    if (!player) return;
    auto* avatar = player->GetComponent<ClientPlayerController>();
    // A player without a controller or identity is still bound; the log then shows id 0 and False.
    const NetworkIdentity* identity = avatar ? avatar->Identity() : nullptr;
    engine::Debug::Log("set initial player with id " + std::to_string(identity ? identity->Id() : 0) +
                       " ,isControlling is " + (identity && identity->IsControlling() ? "True" : "False"));
    playerObj = player;
    if (InputManager* input = InputManager::instance.Get()) {
        input->_playerObject = player;
        input->_playerControllerReference = avatar;
    }
    if (clientPanelInventoryScript) {
        // The player is set before the panel is enabled, so the panel does not start running
        // without one.
        clientPanelInventoryScript->SetPlayerObject(player);
        clientPanelInventoryScript->SetEnabled(true);
    }
    if (simplePlayerFollowCamera) {
        simplePlayerFollowCamera->playerTransfom = player->transform;
        simplePlayerFollowCamera->isInit = true;
    }
    if (inputCanvas) inputCanvas->SetActive(true);
}

} // namespace Tallowick::Wrenfall

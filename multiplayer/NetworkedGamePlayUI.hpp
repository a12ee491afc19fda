#pragma once
// The match screen: binds the match's input manager, the weapon panel and the
// follow camera to the local avatar once it exists, and holds the energy and
// coin texts the avatar writes. It replaces the story canvas's creation,
// start and per-frame steps, which keep it across scenes and hide it in menus.

#include "engine/Ref.hpp"
#include "levels/flow/GamePlayUI.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class ClientInputManager;
class ClientPanelInventoryScript;
class SimplePlayerFollowCamera;

class NetworkedGamePlayUI : public GamePlayUI {
public:
    // The first match screen; null once it is destroyed.
    static NetworkedGamePlayUI* Instance();

    engine::Ref<ClientPanelInventoryScript> clientPanelInventoryScript;
    engine::Ref<engine::GameObject> inputCanvas;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<SimplePlayerFollowCamera> simplePlayerFollowCamera;
    engine::Ref<ClientInputManager> clientInputManager;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> coinText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitGamePlayUIToBeReadyForMultiplayer(engine::GameObject* player);

private:
    static inline engine::Ref<NetworkedGamePlayUI> instance_;
    void NoteControlsSet();
};

} // namespace Tallowick::Wrenfall

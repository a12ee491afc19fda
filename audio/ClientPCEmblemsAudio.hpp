#pragma once
// A match avatar's emblem sound: the newly active emblem's sound by keyword,
// with "MPEmblemProgress" carrying a countdown in seconds. The countdown runs
// once any emblem has been voiced, restarts at 12.5 only for a shield (or on
// enabling) and is not held at 0. The networked shield starts and stops its
// sound here directly.

#include "audio/BasePCAudioScript.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class ClientGameManager;
class ClientPlayerController;

class ClientPCEmblemsAudio : public BasePCAudioScript {
public:
    static constexpr float COUNTDOWN_MAX_VALUE = 12.5f;

    ClientPCEmblemsAudio();

    void StartUp() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Stops the sound playing, then starts the shield's.
    void MPPCEmblemsEnergyShield();
    void PCEmblemsRicochet();
    void PCEmblemsBrawler();
    void PCEmblemsDoubleTime();
    void PCEmblemsDJetpack();
    void StopEmblem();

    // ---- fields, in declaration order
    engine::Ref<ClientPlayerController> _playerController;
    engine::Ref<engine::GameObject> _emblem;
    engine::Ref<ClientGameManager> _clientGameManager;
    bool _playEmblemOnce = false;
    bool _isNullOnce = true;
    bool _isShieldOn = false;
    float _MPEmblemFloat = COUNTDOWN_MAX_VALUE;
};

} // namespace Tallowick::Wrenfall

#pragma once
// The sound of a newly active power-up emblem, chosen by a keyword in the
// emblem object's name; its "EmblemProgress" follows the HUD's emblem timer
// ("Timer_Fill"). An emblem is voiced only after a frame without any, so a
// second pick-up while one is active stays silent.

#include "audio/BasePCAudioScript.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class PlayerController;

class PCEmblemsAudio : public BasePCAudioScript {
public:
    PCEmblemsAudio();

    void StartUp() override;
    void Start() override;
    void Update() override;

    void PCEmblemsEnergyShield();
    void PCEmblemsRicochet();
    void PCEmblemsBrawler();
    void PCEmblemsDoubleTime();
    void PCEmblemsDJetpack();
    void MPPCEmblemsEnergyShield();

    // ---- fields, in declaration order
    engine::Ref<PlayerController> _playerController;
    engine::Ref<engine::GameObject> _emblem;
    bool _playEmblemOnce = false;
    bool _isNullOnce = true;
    float _emblemFloat = 1.0f;

private:
    void EmblemRule();
};

} // namespace Tallowick::Wrenfall

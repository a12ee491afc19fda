#pragma once
// Panel open and close one-shots, the UI emitter bus muted while the settings
// panel is open, the match-complete sound with its music intensity, and the
// panel-mix snapshots. Every operation is called by name from the panels.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "platform/audio/Bus.hpp"

namespace Tallowick::Wrenfall {

class UIAudioPanels : public engine::Behaviour {
public:
    struct OneShot {
        std::string operation;
        std::string path;
    };
    // The plain panel one-shots by operation name (the settings panel and the
    // match-complete sound, which do more, are not among them).
    static const std::vector<OneShot>& OneShots();

    platform::Bus _UIEmitterBus;

    UIAudioPanels();

    void PlaySettingsPanelIn();
    void PlaySettingsPanelOut();
    void MuteUIEmitters();
    void UnMuteUIEmitters();
    // Intensity 0.7 when the player character is dead, else 0.5; nothing without one.
    void PlayMatchComplete();
    void PanelMixIn();
    void PanelMixOut();

    // A one-shot at the panel component's position.
    void Play(const std::string& path);

private:
    void SetUIEmittersMuted(bool muted);
};

} // namespace Tallowick::Wrenfall

#pragma once
// The glow loop of a newly unlocked level on the level map: enabling starts
// the glow, disabling plays the unlock-disable snapshot. A new instance never
// stops the one before it.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/audio/EventInstance.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class UIAudioMapParticles : public engine::Behaviour {
public:
    static constexpr const char* GlowEvent = "event:/SFX/UI/SFX_UI_Map_New_Level_Glow";
    static constexpr const char* DisableEvent = "event:/SFX/UI/Snapshot Events/UI_Map_New_Level_Unlock_Disable";

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::string _eventPath;
    platform::EventInstance _instance;
    platform::EventInstance _currentInstance;

    UIAudioMapParticles();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void PlayEvent();
};

} // namespace Tallowick::Wrenfall

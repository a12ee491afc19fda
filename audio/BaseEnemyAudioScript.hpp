#pragma once
// The base of the enemy and hazard sound emitters: one voice at a time,
// attached to the emitter's transform. A new sound fades out the one before
// it only while that one is already playing; one still starting goes on.
// Kinds register one parameterless operation per sound, which their
// animation clips call by name.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "platform/audio/EventDescription.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterDescription.hpp"
#include "platform/audio/ParameterId.hpp"

namespace Tallowick::Wrenfall {

class BaseEnemyScript;

class BaseEnemyAudioScript : public engine::Behaviour {
public:
    // An operation name and the end of its event's path.
    struct Sound {
        const char* operation;
        const char* event;
    };

    // ---- fields, in declared order
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::string _eventPath;
    std::string _parameterName;
    platform::EventInstance _instance;
    platform::EventInstance _currentInstance;
    platform::EventDescription _InstanceDescription;
    platform::ParameterDescription _parameterDescription;
    platform::ParameterId _parameterID;

    // ---- virtual operations, in slot order (the start-up step is Start)
    virtual void PlayEvent(bool hasParameter);
    virtual void _SetParameterByID(float value);

    bool IsPlaying(const platform::EventInstance& instance) const;
    void StopEvent();
    void _GetEvent(const std::string& eventPath);
    void _GetParameterDescriptionByName();
    void _AssignParemeterID();

protected:
    void Awake() override;
    void Start() override;

    // Registers each sound as an operation playing `folder` + its event.
    void RegisterSounds(std::string_view folder, std::initializer_list<Sound> sounds);
    void PlaySound(std::string eventPath);
    // The newest sound's pitch: `slowedPitch` while the enemy is slowed, else 1.
    void FollowSlow(const BaseEnemyScript& enemy, float slowedPitch);
    // True when health dropped below the remembered value (and was not a kill); remembers it.
    static bool HealthDropped(float health, float& remembered);
};

} // namespace Tallowick::Wrenfall

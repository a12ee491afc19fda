#pragma once
// Base of the player character's sound emitters: one main instance that a new
// main sound replaces (fading the old one out while it plays) and fire-and-forget
// sounds that run on beside it, all attached to the emitter's object. The
// networked avatar emitters derive from it and replace the virtual operations
// below, in this slot order.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/audio/EventDescription.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterDescription.hpp"
#include "platform/audio/ParameterId.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class BasePCAudioScript : public engine::Behaviour {
public:
    // The world's frame loop drives the audio system.
    void Awake() override;

    // ---- virtual operations, in slot order
    // Takes the emitter's transform and the nearest 2D body on its object or above.
    virtual void StartUp();
    // A main sound: stops the playing one, then plays _eventPath on _instance;
    // with hasParameter it first looks up _parameterName's id.
    virtual void PlayEvent(bool hasParameter);
    // A fire-and-forget sound of _eventPath; nothing is stopped.
    virtual void PlayEvent();
    // Fades the main instance out (never the fire-and-forget one).
    virtual void StopEvent();
    // Seeks the main instance's looked-up parameter to value.
    virtual void _SetParameterByID(float value);

    // True only in the playing state (not starting, sustaining, stopping or stopped).
    bool IsPlaying(const platform::EventInstance& instance) const;
    void _GetEvent(const std::string& eventPath);
    void _GetParameterDescriptionByName();
    void _AssignParemeterID();

    // ---- fields, in declaration order
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::string _eventPath;
    std::string _parameterName;
    platform::EventInstance _instance;
    platform::EventInstance _nonStopInstance;
    platform::EventDescription _InstanceDescription;
    platform::ParameterDescription _parameterDescription;
    platform::ParameterId _parameterID;

protected:
    // Sets _eventPath and plays it as a main sound.
    void PlayMain(const char* eventPath, bool hasParameter = false);
    // Sets _eventPath and plays it fire-and-forget.
    void PlayLoose(const char* eventPath);
    // A new instance of eventPath attached to this emitter, started and released.
    platform::EventInstance StartAttached(const std::string& eventPath);
};

} // namespace Tallowick::Wrenfall

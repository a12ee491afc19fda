#pragma once
// Handle to one playing (or playable) copy of an event. Copies refer to the
// same instance. A released instance is freed by the audio system once it has
// stopped; until then every handle still reaches it. Calls on an invalid
// handle do nothing and return false.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/Audio3DAttributes.hpp"
#include "platform/audio/AudioPositionSource.hpp"
#include "platform/audio/ParameterId.hpp"
#include "platform/audio/PlaybackState.hpp"
#include "platform/audio/StopMode.hpp"

namespace platform {

class AudioSystem;
class EventDescription;

class EventInstance {
public:
    EventInstance() = default;

    bool IsValid() const;
    // Starting again restarts from the beginning.
    bool Start();
    bool Stop(StopMode mode);
    bool Release();
    // STOPPED for an invalid handle.
    PlaybackState GetPlaybackState() const;

    bool SetPitch(float pitch);
    float GetPitch() const;
    bool SetVolume(float volume);
    float GetVolume() const;

    // Seeks at the parameter's authored speed unless told to ignore it; the value is clamped to its range.
    bool SetParameterByName(std::string_view name, float value, bool ignoreSeekSpeed = false);
    bool SetParameterByID(ParameterId id, float value, bool ignoreSeekSpeed = false);
    // value: the last value set; finalValue: where seeking has brought it.
    bool GetParameterByName(std::string_view name, float* value, float* finalValue = nullptr) const;

    bool Set3DAttributes(const Audio3DAttributes& attributes);
    Audio3DAttributes Get3DAttributes() const;
    // Follows the source every update (velocity from the movement) until the source reports nothing.
    bool AttachTo(AudioPositionSource source);

    EventDescription GetDescription() const;
    std::uint32_t Id() const { return id_; }

    friend bool operator==(const EventInstance& a, const EventInstance& b) {
        return a.id_ == b.id_ && !a.system_.owner_before(b.system_) && !b.system_.owner_before(a.system_);
    }

private:
    friend class AudioSystem;
    EventInstance(std::weak_ptr<AudioSystem> system, std::uint32_t id) : system_(std::move(system)), id_(id) {}

    std::weak_ptr<AudioSystem> system_;
    std::uint32_t id_ = 0;
};

} // namespace platform

#pragma once
// Handle to a mixer bus of the bank. Volume, mute and pause of a bus apply to
// every bus below it; they live in the audio system, not in the handle.

#include <memory>
#include <string>

#include "platform/audio/StopMode.hpp"

namespace platform {

class AudioSystem;

class Bus {
public:
    Bus() = default;

    bool IsValid() const;
    const std::string& GetPath() const { return path_; }
    bool SetVolume(float volume);
    float GetVolume() const;
    bool SetPaused(bool paused);
    bool GetPaused() const;
    bool SetMute(bool mute);
    bool GetMute() const;
    // Stops every instance routed to this bus or a bus below it.
    bool StopAllEvents(StopMode mode);

private:
    friend class AudioSystem;
    Bus(std::weak_ptr<AudioSystem> system, std::string path) : system_(std::move(system)), path_(std::move(path)) {}

    std::weak_ptr<AudioSystem> system_;
    std::string path_;
};

} // namespace platform

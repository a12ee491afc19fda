/*
 * Forwards bus calls to the audio system by path. Each method locks the weak reference first, so a
 * handle may outlive its system: after that, setters return false and getters give 0 or false.
 */
#include "platform/audio/Bus.hpp"

#include "platform/audio/AudioSystem.hpp"

namespace platform {

bool Bus::IsValid() const {
    auto system = system_.lock();
    return system && system->FindBus(path_);
}

bool Bus::SetVolume(float volume) {
    auto system = system_.lock();
    return system && system->SetBusVolume(path_, volume);
}

float Bus::GetVolume() const {
    auto system = system_.lock();
    // Looked up on every call and never kept, since loading a bank replaces the buses. A missing
    // bus reads as 0, the same as a silent one; IsValid tells them apart.
    const auto* bus = system ? system->FindBus(path_) : nullptr;
    return bus ? bus->volume : 0.0f;
}

bool Bus::SetPaused(bool paused) {
    auto system = system_.lock();
    return system && system->SetBusPaused(path_, paused);
}

bool Bus::GetPaused() const {
    auto system = system_.lock();
    const auto* bus = system ? system->FindBus(path_) : nullptr;
    return bus && bus->paused;
}

bool Bus::SetMute(bool mute) {
    auto system = system_.lock();
    return system && system->SetBusMute(path_, mute);
}

bool Bus::GetMute() const {
    auto system = system_.lock();
    const auto* bus = system ? system->FindBus(path_) : nullptr;
    return bus && bus->muted;
}

bool Bus::StopAllEvents(StopMode mode) {
    auto system = system_.lock();
    return system && system->StopBus(path_, mode);
}

} // namespace platform

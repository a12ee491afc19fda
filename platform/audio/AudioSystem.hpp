#pragma once
// The event-based audio middleware: loads the sound bank, creates event
// instances, owns buses, global parameters and snapshots, and once per frame
// (Update) moves seeking parameters, fades and attached positions and hands
// the voices to its back end. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio3DAttributes.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioPositionSource.hpp"
#include "platform/audio/Bus.hpp"
#include "platform/audio/ClipPlayback.hpp"
#include "platform/audio/EventDescription.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterDescription.hpp"
#include "platform/audio/SoundBank.hpp"

namespace platform {

class RecordingAudioBackend;

class AudioSystem : public std::enable_shared_from_this<AudioSystem> {
public:
    // A system with no bank loaded; the recording back end when none is given.
    static std::shared_ptr<AudioSystem> Create(std::unique_ptr<AudioBackend> backend = nullptr);
    // The process-wide system, made on first use with the recording back end and the content bank.
    static AudioSystem& Instance();
    // Replaces the process-wide system (a fresh world in tests, the window's device output).
    static AudioSystem& ResetInstance(std::unique_ptr<AudioBackend> backend = nullptr);
    static std::filesystem::path DefaultBankFile();

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A bank that fails to load (logged) leaves the current one in place. Loading
    // replaces events, buses, global parameters and snapshots; live instances play on.
    bool LoadBank(const std::filesystem::path& file);
    void LoadBank(SoundBank bank);
    const SoundBank& Bank() const { return bank_; }

    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    // The recording back end when that is the one in use, else null.
    RecordingAudioBackend* Recorder();
    // Switches to the SDL device; keeps recording (after a log line) when it cannot be opened.
    bool UseDeviceOutput();

    // A path not beginning "event:/" or not in the bank logs one line and gives an invalid handle.
    EventDescription GetEvent(std::string_view path);
    EventInstance CreateInstance(std::string_view path);
    void PlayOneShot(std::string_view path, AudioVector3 position = {});
    void PlayOneShotAttached(std::string_view path, AudioPositionSource source);

    // A path the bank lacks logs one line and gives an invalid handle.
    Bus GetBus(std::string_view path);

    bool SetParameterByName(std::string_view name, float value, bool ignoreSeekSpeed = false);
    bool SetParameterByID(ParameterId id, float value, bool ignoreSeekSpeed = false);
    bool GetParameterByName(std::string_view name, float* value, float* finalValue = nullptr) const;
    std::optional<ParameterDescription> GetParameterDescriptionByName(std::string_view name);

    bool StartSnapshot(std::string_view path);
    bool StopSnapshot(std::string_view path);
    bool IsSnapshotActive(std::string_view path) const;
    float GetSnapshotIntensity(std::string_view path) const;

    void SetListenerPosition(AudioVector3 position) { listener_ = position; }
    AudioVector3 GetListenerPosition() const { return listener_; }
    // The master volume of everything the listener hears (0..1), events and clips alike.
    void SetListenerVolume(float volume);
    float GetListenerVolume() const { return listenerVolume_; }

    // Clip voices of the clip player; they sound on the master bus. Ids are never 0.
    std::uint32_t PlayClip(std::shared_ptr<const AudioClip> clip, const ClipPlayback& playback);
    void StopClip(std::uint32_t voice);
    void UpdateClip(std::uint32_t voice, const ClipPlayback& playback);
    bool IsClipPlaying(std::uint32_t voice) const;
    // Seconds into the clip; 0 for a voice that is not playing.
    float GetClipTime(std::uint32_t voice) const;

    // Seconds of real (unscaled) time since the last update.
    void Update(float deltaTime);

    int InstanceCount() const { return static_cast<int>(instances_.size()); }

private:
    friend class EventInstance;
    friend class EventDescription;
    friend class Bus;

    struct ParameterState {
        float value = 0.0f;
        float finalValue = 0.0f;
    };
    struct InstanceRecord {
        std::shared_ptr<const EventDefinition> event;
        PlaybackState state = PlaybackState::STOPPED;
        bool released = false;
        std::uint32_t voice = 0;
        float pitch = 1.0f;
        float volume = 1.0f;
        float fade = 1.0f;
        float timeline = 0.0f;
        std::shared_ptr<const AudioClip> clip;
        // The event's track that sounds, -1 for none (or an event without tracks).
        int track = -1;
        std::vector<ParameterState> parameters;
        Audio3DAttributes attributes;
        AudioPositionSource source;
    };
    struct BusState {
        float volume = 1.0f;
        bool paused = false;
        bool muted = false;
    };
    struct SnapshotState {
        bool active = false;
        float intensity = 0.0f;
    };
    struct ClipRecord {
        std::shared_ptr<const AudioClip> clip;
        ClipPlayback playback;
        float time = 0.0f;
    };

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    void Record(AudioCall call);
    void LogOnce(const std::string& key, const std::string& text);
    InstanceRecord* FindInstance(std::uint32_t id);
    const InstanceRecord* FindInstance(std::uint32_t id) const;
    EventInstance NewInstance(std::shared_ptr<const EventDefinition> event);
    bool StartInstance(std::uint32_t id);
    bool StopInstance(std::uint32_t id, StopMode mode);
    bool SetInstanceParameter(std::uint32_t id, int index, float value, bool ignoreSeekSpeed);
    // Pitch or volume: emitters set them every frame, so only a change is recorded.
    bool SetInstanceLevel(std::uint32_t id, float InstanceRecord::*level, AudioCallKind kind, float value);
    void SetGlobal(const ParameterDescription& parameter, float value, bool ignoreSeekSpeed);
    // The first track whose conditions the global parameters meet now, or -1.
    int MatchingTrack(const EventDefinition& event) const;
    // A random clip of the event, or of its matching track.
    void PickClip(InstanceRecord& record);
    // The product of the event's parameter effects on volume (or pitch) for this instance.
    float ShapedLevel(const InstanceRecord& record, bool pitch) const;

    BusState* FindBus(std::string_view path);
    bool BusPaused(const std::string& path) const;
    // The gain a voice routed to this bus gets from the bus chain and the snapshots.
    float BusGain(const std::string& path) const;
    bool IsOnBusOrBelow(const std::string& eventBus, const std::string& bus) const;
    bool SetBusVolume(const std::string& path, float volume);
    bool SetBusPaused(const std::string& path, bool paused);
    bool SetBusMute(const std::string& path, bool mute);
    bool StopBus(const std::string& path, StopMode mode);

    std::vector<AudioVoice> Voices() const;

    std::unique_ptr<AudioBackend> backend_;
    SoundBank bank_;
    std::map<std::uint32_t, InstanceRecord> instances_;
    std::map<std::string, BusState, std::less<>> buses_;
    std::map<std::string, ParameterState, std::less<>> globals_;
    std::map<std::string, SnapshotState, std::less<>> snapshots_;
    std::map<std::uint32_t, ClipRecord> clips_;
    std::set<std::string> loggedOnce_;
    AudioVector3 listener_;
    float listenerVolume_ = 1.0f;
    std::uint32_t nextId_ = 1;
    std::minstd_rand random_{20240611u};
};

} // namespace platform

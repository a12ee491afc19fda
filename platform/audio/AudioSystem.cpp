/*
 * Keeps the state of event instances, plain clips, buses, global parameters and snapshots, and
 * turns it into one voice list per Update. Starting, stopping or setting something changes that
 * state and usually sends an AudioCall to the back end. Update then moves time, fades and seeking
 * values forward and ends by giving Voices() to Render. Gains are computed while the list is
 * built, so a bus or snapshot change also reaches sounds already playing. Instance and bus handles
 * are made from a weak pointer plus an id or path, which is looked up again on use.
 */
#include "platform/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Debug.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "platform/audio/SdlAudioBackend.hpp"

namespace platform {

namespace {

// Holds the process-wide system; empty until Instance or ResetInstance first fills it.
std::shared_ptr<AudioSystem>& ProcessSystem() {
    static std::shared_ptr<AudioSystem> system;
    return system;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Steps towards the target without passing it: from 0.2 to 1 with maxDelta 0.5 gives 0.7, then
// exactly 1. A maxDelta of 0 leaves the value where it is.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace

// The system must be owned by a shared_ptr, because its handles are made with weak_from_this.
std::shared_ptr<AudioSystem> AudioSystem::Create(std::unique_ptr<AudioBackend> backend) {
    return std::shared_ptr<AudioSystem>(new AudioSystem(std::move(backend)));
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) {
        // backend_ is never null after construction; Record and Render calls rely on that without
        // a check.
        backend_ = std::make_unique<RecordingAudioBackend>();
    }
    LoadBank(SoundBank());
}

AudioSystem& AudioSystem::Instance() {
    if (!ProcessSystem()) {
        return ResetInstance();
    }
    return *ProcessSystem();
}

// Replaces the whole system, so references from an earlier Instance call must not be kept across
// this. If the default bank cannot be loaded, the system stays usable with the empty bank from its
// constructor.
AudioSystem& AudioSystem::ResetInstance(std::unique_ptr<AudioBackend> backend) {
    ProcessSystem() = Create(std::move(backend));
    ProcessSystem()->LoadBank(DefaultBankFile());
    return *ProcessSystem();
}

std::filesystem::path AudioSystem::DefaultBankFile() { return AudioClip::ContentFolder() / "bank.json"; }

bool AudioSystem::LoadBank(const std::filesystem::path& file) {
    // The file is read before anything changes, so a failed load leaves the current bank and its
    // state in place.
    auto bank = SoundBank::LoadFile(file);
    if (!bank) {
        return false;
    }
    LoadBank(std::move(*bank));
    return true;
}

// Resets buses, globals and snapshots to the new bank's defaults. Instances and clips are not
// cleared: an instance shares ownership of its event definition, so it can play on after its bank
// has been replaced.
void AudioSystem::LoadBank(SoundBank bank) {
    bank_ = std::move(bank);
    buses_.clear();
    for (const auto& [path, volume] : bank_.BusVolumes()) {
        buses_[path].volume = volume;
    }
    globals_.clear();
    for (const auto& [name, parameter] : bank_.GlobalParameters()) {
        globals_[name] = ParameterState{parameter.defaultValue, parameter.defaultValue};
    }
    snapshots_.clear();
    // A name missing from the old bank may warn once more for the new one.
    loggedOnce_.clear();
}

// Null selects the recording back end. A new back end needs no replay of earlier calls to know
// what sounds, since the next Update hands it the full voice list with current times.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

// Null whenever another kind of back end is in use.
RecordingAudioBackend* AudioSystem::Recorder() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

bool AudioSystem::UseDeviceOutput() {
    // The device is opened first, so on failure the present back end stays.
    auto device = SdlAudioBackend::Open();
    if (!device) {
        return false;
    }
    backend_ = std::move(device);
    return true;
}

void AudioSystem::Record(AudioCall call) { backend_->Record(call); }

// insert reports whether the key was new, which makes the set the memory of what was logged. Keys
// carry a prefix such as "global:" or "snapshot:", so equal names of different kinds each get
// their warning.
void AudioSystem::LogOnce(const std::string& key, const std::string& text) {
    if (loggedOnce_.insert(key).second) {
        engine::Debug::LogWarning(text);
    }
}

EventDescription AudioSystem::GetEvent(std::string_view path) {
    if (!StartsWith(path, "event:/")) {
        engine::Debug::LogWarning("Audio: \"" + std::string(path) + "\" is not an event path (it must begin with \"event:/\")");
        return {};
    }
    auto event = bank_.FindEvent(path);
    if (!event) {
        engine::Debug::LogWarning("Audio: the sound bank has no event \"" + std::string(path) + "\"");
        return {};
    }
    return EventDescription(weak_from_this(), std::move(event));
}

EventInstance AudioSystem::CreateInstance(std::string_view path) { return GetEvent(path).CreateInstance(); }

EventInstance AudioSystem::NewInstance(std::shared_ptr<const EventDefinition> event) {
    InstanceRecord record;
    // record.parameters runs parallel to event->parameters: the same index means the same
    // parameter in both. SetInstanceParameter, ShapedLevel and Update depend on this. The loop
    // must come before event is moved from.
    for (const auto& parameter : event->parameters) {
        record.parameters.push_back(ParameterState{parameter.defaultValue, parameter.defaultValue});
    }
    record.event = std::move(event);
    // Instances, their voices and plain clips all draw from one counter, so an event voice and a
    // clip voice do not share an id in the mixer.
    const std::uint32_t id = nextId_++;
    instances_.emplace(id, std::move(record));
    return EventInstance(weak_from_this(), id);
}

void AudioSystem::PlayOneShot(std::string_view path, AudioVector3 position) {
    EventInstance instance = CreateInstance(path);
    if (!instance.IsValid()) {
        return;
    }
    // The position is set before Start because the start record carries it.
    instance.Set3DAttributes(Audio3DAttributes{position, {}});
    instance.Start();
    // Release marks the instance for removal; Update erases it once it has stopped, so the caller
    // has nothing to clean up.
    instance.Release();
}

void AudioSystem::PlayOneShotAttached(std::string_view path, AudioPositionSource source) {
    EventInstance instance = CreateInstance(path);
    if (!instance.IsValid()) {
        return;
    }
    instance.AttachTo(std::move(source));
    instance.Start();
    instance.Release();
}

AudioSystem::InstanceRecord* AudioSystem::FindInstance(std::uint32_t id) {
    auto found = instances_.find(id);
    return found == instances_.end() ? nullptr : &found->second;
}

const AudioSystem::InstanceRecord* AudioSystem::FindInstance(std::uint32_t id) const {
    auto found = instances_.find(id);
    return found == instances_.end() ? nullptr : &found->second;
}

bool AudioSystem::StartInstance(std::uint32_t id) {
    InstanceRecord* record = FindInstance(id);
    if (!record) {
        return false;
    }
    const EventDefinition& event = *record->event;
    record->state = PlaybackState::STARTING;
    // Each start gets a new voice id. With the old id, a mixer still holding the same clip would
    // keep its old cursor instead of starting over.
    record->voice = nextId_++;
    record->fade = 1.0f;
    record->timeline = 0.0f;
    // The clip is chosen before the event's own global parameters are applied below. If those make
    // another track match, the next Update switches to it.
    PickClip(*record);
    Record(AudioCall{AudioCallKind::EventStart, id, event.path, {}, 0.0f, false, record->attributes.position});
    // The mix changes authored on the event take effect as it starts.
    for (const auto& snapshot : event.startSnapshots) {
        StartSnapshot(snapshot);
    }
    for (const auto& snapshot : event.stopSnapshots) {
        StopSnapshot(snapshot);
    }
    for (const auto& [name, value] : event.globalParameters) {
        SetParameterByName(name, value, true);
    }
    for (const auto& stopped : event.stopEvents) {
        // StopInstance only changes states and erases nothing, so calling it while walking
        // instances_ does not disturb the loop.
        for (auto& [other, instance] : instances_) {
            if (instance.event->path == stopped) {
                StopInstance(other, StopMode::ALLOW_FADEOUT);
            }
        }
    }
    return true;
}

// Returns the first track whose conditions all hold, or -1, so order matters and a track without
// conditions hides those after it. The test uses the seeking value and a margin of 0.5: a wanted 2
// matches 1.6 and 2.4 but not 2.5. An unknown global never matches.
int AudioSystem::MatchingTrack(const EventDefinition& event) const {
    for (std::size_t i = 0; i < event.tracks.size(); ++i) {
        bool matches = true;
        for (const auto& [name, wanted] : event.tracks[i].when) {
            auto found = globals_.find(name);
            matches = matches && found != globals_.end() && std::fabs(found->second.finalValue - wanted) < 0.5f;
        }
        if (matches) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AudioSystem::PickClip(InstanceRecord& record) {
    const EventDefinition& event = *record.event;
    record.track = MatchingTrack(event);
    // Stands in when an event has tracks but none matches; the clip is then null and Voices leaves
    // the instance out.
    static const ClipList none;
    const auto& clips = (event.tracks.empty() ? event.clips
                         : record.track >= 0  ? event.tracks[static_cast<std::size_t>(record.track)].clips
                                              : none)
                            .Clips();
    record.clip = nullptr;
    if (!clips.empty()) {
        // The bounds are inclusive, hence size minus one; an empty list must not get here, as the
        // subtraction would wrap round.
        std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
        record.clip = clips[pick(random_)];
    }
}

// Multiplies the curves of all the event's effects, for pitch or for volume. An index of 0 or more
// reads the instance's own parameter, a negative one reads a global, and a global that is not
// found counts as 0. Without effects the level is 1.
float AudioSystem::ShapedLevel(const InstanceRecord& record, bool pitch) const {
    float level = 1.0f;
    for (const ParameterEffect& effect : record.event->effects) {
        float value = 0.0f;
        if (effect.parameterIndex >= 0) {
            value = record.parameters[static_cast<std::size_t>(effect.parameterIndex)].finalValue;
        } else if (auto found = globals_.find(effect.global); found != globals_.end()) {
            value = found->second.finalValue;
        }
        level *= (pitch ? effect.pitch : effect.volume).At(value);
    }
    return level;
}

bool AudioSystem::StopInstance(std::uint32_t id, StopMode mode) {
    InstanceRecord* record = FindInstance(id);
    if (!record) {
        return false;
    }
    // The stop is recorded even if the instance has already stopped, so a recorder sees each
    // request on a known instance.
    Record(AudioCall{AudioCallKind::EventStop, id, record->event->path, {}, 0.0f, mode == StopMode::IMMEDIATE, {}});
    if (record->state == PlaybackState::STOPPED) {
        return true;
    }
    // Without a fade the instance stops here. Otherwise STOPPING leaves the rest to Update, which
    // divides by fadeOut; that state must therefore be entered only with a fadeOut above 0.
    if (mode == StopMode::IMMEDIATE || record->event->fadeOut <= 0.0f) {
        record->state = PlaybackState::STOPPED;
    } else if (record->state != PlaybackState::STOPPING) {
        record->state = PlaybackState::STOPPING;
    }
    return true;
}

// The id must be live and the index must lie within the event's parameters. The value is clamped
// to the parameter's range, and finalValue follows at once or is moved there by Update at the seek
// speed.
bool AudioSystem::SetInstanceParameter(std::uint32_t id, int index, float value, bool ignoreSeekSpeed) {
    InstanceRecord* record = FindInstance(id);
    const ParameterDescription& parameter = record->event->parameters[static_cast<std::size_t>(index)];
    ParameterState& state = record->parameters[static_cast<std::size_t>(index)];
    state.value = std::clamp(value, parameter.minimum, parameter.maximum);
    if (ignoreSeekSpeed || parameter.seekSpeed <= 0.0f) {
        state.finalValue = state.value;
    }
    Record(AudioCall{AudioCallKind::EventParameter, id, record->event->path, parameter.name, state.value,
                     ignoreSeekSpeed, {}});
    return true;
}

// The pointer to member selects which float of the record to set, so several levels can share this
// code. Setting the same value again succeeds without a record.
bool AudioSystem::SetInstanceLevel(std::uint32_t id, float InstanceRecord::*level, AudioCallKind kind, float value) {
    InstanceRecord* record = FindInstance(id);
    if (!record) {
        return false;
    }
    if (record->*level != value) {
        record->*level = value;
        Record(AudioCall{kind, id, record->event->path, {}, value, false, {}});
    }
    return true;
}

// False means the bank has no such global. The warning appears once per name, sharing its key with
// GetParameterDescriptionByName.
bool AudioSystem::SetParameterByName(std::string_view name, float value, bool ignoreSeekSpeed) {
    const ParameterDescription* parameter = bank_.FindGlobalParameter(name);
    if (!parameter) {
        LogOnce("global:" + std::string(name),
                "Audio: the sound bank has no global parameter \"" + std::string(name) + "\"");
        return false;
    }
    SetGlobal(*parameter, value, ignoreSeekSpeed);
    return true;
}

bool AudioSystem::SetParameterByID(ParameterId id, float value, bool ignoreSeekSpeed) {
    const ParameterDescription* parameter = bank_.FindGlobalParameter(id);
    if (!parameter) {
        return false;
    }
    SetGlobal(*parameter, value, ignoreSeekSpeed);
    return true;
}

void AudioSystem::SetGlobal(const ParameterDescription& parameter, float value, bool ignoreSeekSpeed) {
    ParameterState& state = globals_[parameter.name];
    const float clamped = std::clamp(value, parameter.minimum, parameter.maximum);
    const bool immediate = ignoreSeekSpeed || parameter.seekSpeed <= 0.0f;
    // Callers set some globals every frame; only a change is worth a record.
    const bool changed = clamped != state.value || (immediate && state.finalValue != clamped);
    state.value = clamped;
    if (immediate) {
        state.finalValue = clamped;
    }
    if (changed) {
        Record(AudioCall{AudioCallKind::GlobalParameter, 0, {}, parameter.name, clamped, ignoreSeekSpeed, {}});
    }
}

// Gives the target and the value reached so far; either pointer may be null if it is not wanted.
bool AudioSystem::GetParameterByName(std::string_view name, float* value, float* finalValue) const {
    auto found = globals_.find(name);
    if (found == globals_.end()) {
        return false;
    }
    if (value) {
        *value = found->second.value;
    }
    if (finalValue) {
        *finalValue = found->second.finalValue;
    }
    return true;
}

std::optional<ParameterDescription> AudioSystem::GetParameterDescriptionByName(std::string_view name) {
    if (const ParameterDescription* parameter = bank_.FindGlobalParameter(name)) {
        return *parameter;
    }
    LogOnce("global:" + std::string(name), "Audio: the sound bank has no global parameter \"" + std::string(name) + "\"");
    return std::nullopt;
}

bool AudioSystem::StartSnapshot(std::string_view path) {
    const SnapshotDefinition* snapshot = bank_.FindSnapshot(path);
    if (!snapshot) {
        LogOnce("snapshot:" + std::string(path), "Audio: the sound bank has no snapshot \"" + std::string(path) + "\"");
        return false;
    }
    // Keyed by the bank's own path; the entry is created on first use. With a fade-in, only active
    // changes here and Update raises the intensity from wherever it stands, so restarting during a
    // fade-out does not jump.
    SnapshotState& state = snapshots_[snapshot->path];
    state.active = true;
    if (snapshot->fadeIn <= 0.0f) {
        state.intensity = 1.0f;
    }
    Record(AudioCall{AudioCallKind::SnapshotStart, 0, snapshot->path, {}, 0.0f, false, {}});
    return true;
}

bool AudioSystem::StopSnapshot(std::string_view path) {
    const SnapshotDefinition* snapshot = bank_.FindSnapshot(path);
    if (!snapshot) {
        LogOnce("snapshot:" + std::string(path), "Audio: the sound bank has no snapshot \"" + std::string(path) + "\"");
        return false;
    }
    // The entry stays after stopping, since its remaining intensity still shapes BusGain while
    // Update fades it out.
    SnapshotState& state = snapshots_[snapshot->path];
    state.active = false;
    if (snapshot->fadeOut <= 0.0f) {
        state.intensity = 0.0f;
    }
    Record(AudioCall{AudioCallKind::SnapshotStop, 0, snapshot->path, {}, 0.0f, false, {}});
    return true;
}

bool AudioSystem::IsSnapshotActive(std::string_view path) const {
    auto found = snapshots_.find(path);
    return found != snapshots_.end() && found->second.active;
}

float AudioSystem::GetSnapshotIntensity(std::string_view path) const {
    auto found = snapshots_.find(path);
    return found == snapshots_.end() ? 0.0f : found->second.intensity;
}

Bus AudioSystem::GetBus(std::string_view path) {
    if (!FindBus(path)) {
        engine::Debug::LogWarning("Audio: the sound bank has no bus \"" + std::string(path) + "\"");
        return {};
    }
    return Bus(weak_from_this(), std::string(path));
}

AudioSystem::BusState* AudioSystem::FindBus(std::string_view path) {
    auto found = buses_.find(path);
    return found == buses_.end() ? nullptr : &found->second;
}

bool AudioSystem::BusPaused(const std::string& path) const {
    // A bus counts as paused if it or any parent is. The walk ends when ParentBus gives an empty
    // path, and buses without state are passed over.
    for (std::string bus = path; !bus.empty(); bus = SoundBank::ParentBus(bus)) {
        auto found = buses_.find(bus);
        if (found != buses_.end() && found->second.paused) {
            return true;
        }
    }
    return false;
}

// Multiplies the volumes from this bus up through its parents, with a mute anywhere on the way
// giving 0, then applies every snapshot that still has intensity.
float AudioSystem::BusGain(const std::string& path) const {
    float gain = 1.0f;
    for (std::string bus = path; !bus.empty(); bus = SoundBank::ParentBus(bus)) {
        auto found = buses_.find(bus);
        if (found == buses_.end()) {
            continue;
        }
        if (found->second.muted) {
            return 0.0f;
        }
        gain *= found->second.volume;
    }
    for (const auto& [snapshotPath, state] : snapshots_) {
        const SnapshotDefinition* snapshot = bank_.FindSnapshot(snapshotPath);
        if (!snapshot || state.intensity <= 0.0f) {
            continue;
        }
        for (const auto& [bus, volume] : snapshot->busVolumes) {
            if (IsOnBusOrBelow(path, bus)) {
                // Blends from no effect to the snapshot's volume: volume 0.25 at intensity 0.5
                // gives 1 - 0.75 * 0.5 = 0.625. Several snapshots on the same bus multiply.
                gain *= 1.0f + (volume - 1.0f) * state.intensity;
            }
        }
    }
    return gain;
}

// Climbs from the event's bus towards the root, so a bus includes itself and everything beneath
// it.
bool AudioSystem::IsOnBusOrBelow(const std::string& eventBus, const std::string& bus) const {
    for (std::string current = eventBus; !current.empty(); current = SoundBank::ParentBus(current)) {
        if (current == bus) {
            return true;
        }
    }
    return false;
}

bool AudioSystem::SetBusVolume(const std::string& path, float volume) {
    BusState* bus = FindBus(path);
    if (!bus) {
        return false;
    }
    // Negative volumes become 0 before the comparison, so repeating one is not recorded as a
    // change. There is no upper limit here.
    volume = std::max(0.0f, volume);
    if (bus->volume != volume) {
        bus->volume = volume;
        Record(AudioCall{AudioCallKind::BusVolume, 0, path, {}, volume, false, {}});
    }
    return true;
}

bool AudioSystem::SetBusPaused(const std::string& path, bool paused) {
    BusState* bus = FindBus(path);
    if (!bus) {
        return false;
    }
    if (bus->paused != paused) {
        bus->paused = paused;
        Record(AudioCall{AudioCallKind::BusPaused, 0, path, {}, 0.0f, paused, {}});
    }
    return true;
}

bool AudioSystem::SetBusMute(const std::string& path, bool mute) {
    BusState* bus = FindBus(path);
    if (!bus) {
        return false;
    }
    if (bus->muted != mute) {
        bus->muted = mute;
        Record(AudioCall{AudioCallKind::BusMute, 0, path, {}, 0.0f, mute, {}});
    }
    return true;
}

bool AudioSystem::StopBus(const std::string& path, StopMode mode) {
    if (!FindBus(path)) {
        return false;
    }
    // One record stands for the whole bus; the instances stopped below get no EventStop of their
    // own.
    Record(AudioCall{AudioCallKind::BusStopAll, 0, path, {}, 0.0f, mode == StopMode::IMMEDIATE, {}});
    for (auto& [id, record] : instances_) {
        if (record.state == PlaybackState::STOPPED || !IsOnBusOrBelow(record.event->bus, path)) {
            continue;
        }
        // Same rule as StopInstance: STOPPING needs a fadeOut above 0.
        if (mode == StopMode::IMMEDIATE || record.event->fadeOut <= 0.0f) {
            record.state = PlaybackState::STOPPED;
        } else {
            record.state = PlaybackState::STOPPING;
        }
    }
    return true;
}

std::uint32_t AudioSystem::PlayClip(std::shared_ptr<const AudioClip> clip, const ClipPlayback& playback) {
    if (!clip) {
        return 0;
    }
    const std::uint32_t id = nextId_++;
    // Recorded before the clip is moved into its record, because the name is read through it. The
    // flag carries loop for this kind.
    Record(AudioCall{AudioCallKind::ClipPlay, id, clip->name, {}, playback.volume, playback.loop, playback.position});
    // The record keeps its own time, which begins at the start time and is never negative.
    clips_.emplace(id, ClipRecord{std::move(clip), playback, std::clamp(playback.startTime, 0.0f, 1e9f)});
    return id;
}

void AudioSystem::StopClip(std::uint32_t voice) {
    auto found = clips_.find(voice);
    if (found == clips_.end()) {
        return;
    }
    Record(AudioCall{AudioCallKind::ClipStop, voice, found->second.clip->name, {}, 0.0f, false, {}});
    clips_.erase(found);
}

// Replaces the settings but not the record's time, so playback.startTime has no effect here. An
// unknown voice is ignored.
void AudioSystem::UpdateClip(std::uint32_t voice, const ClipPlayback& playback) {
    if (auto found = clips_.find(voice); found != clips_.end()) {
        found->second.playback = playback;
    }
}

bool AudioSystem::IsClipPlaying(std::uint32_t voice) const { return clips_.count(voice) != 0; }

float AudioSystem::GetClipTime(std::uint32_t voice) const {
    auto found = clips_.find(voice);
    return found == clips_.end() ? 0.0f : found->second.time;
}

// Globals move first because track choice and effects read them, and rendering comes last so the
// list shows this step's state. A negative deltaTime counts as 0.
void AudioSystem::Update(float deltaTime) {
    const float dt = std::max(0.0f, deltaTime);

    for (const auto& [name, parameter] : bank_.GlobalParameters()) {
        ParameterState& state = globals_[name];
        state.finalValue = MoveTowards(state.finalValue, state.value, parameter.seekSpeed * dt);
    }
    for (auto& [path, state] : snapshots_) {
        const SnapshotDefinition* snapshot = bank_.FindSnapshot(path);
        if (!snapshot) {
            continue;
        }
        const float fade = state.active ? snapshot->fadeIn : snapshot->fadeOut;
        // A fade of 0 or less sets the end value directly, which also avoids dividing by it.
        // Otherwise a 2-second fade moves the intensity by 0.05 for a dt of 0.1.
        state.intensity = fade <= 0.0f ? (state.active ? 1.0f : 0.0f)
                                       : MoveTowards(state.intensity, state.active ? 1.0f : 0.0f, dt / fade);
    }

    for (auto& [id, record] : instances_) {
        const EventDefinition& event = *record.event;
        if (record.source) {
            if (auto position = record.source()) {
                const AudioVector3 previous = record.attributes.position;
                record.attributes.position = *position;
                // Velocity is the distance moved over the step; a zero dt gives zero velocity
                // instead of a division by zero.
                record.attributes.velocity =
                    dt > 0.0f ? AudioVector3{(position->x - previous.x) / dt, (position->y - previous.y) / dt,
                                             (position->z - previous.z) / dt}
                              : AudioVector3{};
            } else {
                // The followed object is gone: the source is dropped so it is not asked again, and
                // the last position stays.
                record.source = nullptr;
                record.attributes.velocity = {};
            }
        }
        for (std::size_t i = 0; i < record.parameters.size(); ++i) {
            ParameterState& state = record.parameters[i];
            state.finalValue = MoveTowards(state.finalValue, state.value, event.parameters[i].seekSpeed * dt);
        }
        // A new track starts over as a new voice, so the back end plays it from its beginning.
        if (!event.tracks.empty() && record.state != PlaybackState::STOPPED && MatchingTrack(event) != record.track) {
            PickClip(record);
            record.voice = nextId_++;
            record.timeline = 0.0f;
        }
        // A paused bus freezes its events where they are, fades included.
        if (BusPaused(event.bus)) {
            continue;
        }
        const float length = record.clip ? record.clip->Length() : 0.0f;
        const float pitch = std::max(0.0f, record.pitch * ShapedLevel(record, true));
        switch (record.state) {
        case PlaybackState::STARTING:
            // The first step only changes the state, so the new voice is first rendered from
            // timeline 0.
            record.state = PlaybackState::PLAYING;
            break;
        case PlaybackState::PLAYING:
            record.timeline += dt * pitch;
            // Without a clip the length is 0, so an event that does not loop ends at this step. A
            // sustaining event falls silent but stays alive until it is stopped.
            if (!event.loop && record.timeline >= length) {
                record.state = event.sustain ? PlaybackState::SUSTAINING : PlaybackState::STOPPED;
            }
            break;
        case PlaybackState::STOPPING:
            record.timeline += dt * pitch;
            record.fade = MoveTowards(record.fade, 0.0f, dt / event.fadeOut);
            if (record.fade <= 0.0f || (!event.loop && record.timeline >= length)) {
                record.state = PlaybackState::STOPPED;
            }
            break;
        case PlaybackState::SUSTAINING:
        case PlaybackState::STOPPED:
            break;
        }
    }
    // Erased after the loop, because removing entries inside it would invalidate its iterator.
    // Instances that are not released stay, so their handles can start them again.
    std::erase_if(instances_, [](const auto& entry) {
        return entry.second.released && entry.second.state == PlaybackState::STOPPED;
    });

    // Plain clips play on the master bus, so only its pause holds them.
    if (!BusPaused(std::string(SoundBank::kMasterBus))) {
        for (auto entry = clips_.begin(); entry != clips_.end();) {
            ClipRecord& record = entry->second;
            const float length = record.clip->Length();
            record.time += dt * std::max(0.0f, record.playback.pitch);
            // A looping clip keeps its overshoot: 2.5 seconds into a 2-second clip becomes 0.5. A
            // clip of zero length skips this and is removed below even when looping.
            if (record.time >= length && record.playback.loop && length > 0.0f) {
                record.time = std::fmod(record.time, length);
            }
            entry = record.time >= length ? clips_.erase(entry) : std::next(entry);
        }
    }

    backend_->Render(Voices());
}

void AudioSystem::SetListenerVolume(float volume) {
    // NaN from bad input reads as silence.
    listenerVolume_ = volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// Builds the list from scratch out of current state and changes nothing. Sustaining and stopped
// instances are left out, which ends their voices in the mixer; paused ones stay listed with a
// flag so that they keep their place.
std::vector<AudioVoice> AudioSystem::Voices() const {
    std::vector<AudioVoice> voices;
    for (const auto& [id, record] : instances_) {
        const bool sounding = record.state == PlaybackState::STARTING || record.state == PlaybackState::PLAYING ||
                              record.state == PlaybackState::STOPPING;
        if (!sounding || !record.clip) {
            continue;
        }
        const EventDefinition& event = *record.event;
        AudioVoice voice;
        voice.id = record.voice;
        // The owner is the instance's id, which stays the same across restarts and track changes
        // while the voice id changes.
        voice.owner = id;
        voice.clip = record.clip;
        voice.gain = std::max(0.0f, record.volume) * event.volume * ShapedLevel(record, false) * record.fade *
                     BusGain(event.bus) * listenerVolume_;
        if (event.is3D) {
            const AudioVector3& p = record.attributes.position;
            const float dx = p.x - listener_.x, dy = p.y - listener_.y, dz = p.z - listener_.z;
            const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
            const float falloff =
                std::clamp(1.0f - (distance - event.minDistance) / (event.maxDistance - event.minDistance), 0.0f, 1.0f);
            voice.gain *= falloff;
            voice.pan = std::clamp(dx / event.maxDistance, -1.0f, 1.0f);
        }
        voice.pitch = std::max(0.0f, record.pitch * ShapedLevel(record, true));
        voice.loop = event.loop;
        voice.paused = BusPaused(event.bus);
        // This is the system's own clock; the mixer uses it only to place a voice it does not know
        // yet.
        voice.startTime = record.timeline;
        voices.push_back(std::move(voice));
    }
    const std::string master(SoundBank::kMasterBus);
    for (const auto& [id, record] : clips_) {
        AudioVoice voice;
        voice.id = id;
        voice.owner = id;
        voice.clip = record.clip;
        voice.gain = record.playback.mute
                         ? 0.0f
                         : std::clamp(record.playback.volume, 0.0f, 1.0f) * BusGain(master) * listenerVolume_;
        if (record.playback.spatialBlend > 0.0f) {
            const float dx = record.playback.position.x - listener_.x;
            // Clips are panned but not weakened by distance. With a blend of 0.5, a source 10
            // units to the right gets 0.5 * 0.5 = 0.25.
            voice.pan = std::clamp(dx / 20.0f, -1.0f, 1.0f) * std::min(1.0f, record.playback.spatialBlend);
        }
        voice.pitch = std::max(0.0f, record.playback.pitch);
        voice.loop = record.playback.loop;
        voice.paused = BusPaused(master);
        voice.startTime = record.time;
        voices.push_back(std::move(voice));
    }
    return voices;
}

} // namespace platform

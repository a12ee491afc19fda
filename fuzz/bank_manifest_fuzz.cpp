// Sound bank manifests on arbitrary bytes: a manifest loads as a whole or is
// refused with a log line. One that loads is installed in an audio system
// (recording back end), and every event, bus, snapshot and parameter it names
// is played through a few updates.

#include "fuzz/FuzzScratchFolder.hpp"
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/Bus.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/SoundBank.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Keys(const nlohmann::json& root, const char* section) {
    std::vector<std::string> keys;
    auto found = root.find(section);
    if (found == root.end() || !found->is_object()) return keys;
    for (const auto& [key, value] : found->items()) keys.push_back(key);
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::Debug::SetEchoToStderr(false);
        // An empty audio folder: clip paths in the input find nothing.
        platform::AudioClip::SetContentFolder(FuzzScratchFolder());
        return true;
    }();
    (void)once;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto bank = platform::SoundBank::Parse(text, "fuzz input");
    if (!bank) return 0;
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) __builtin_trap();

    auto system = platform::AudioSystem::Create();
    system->LoadBank(std::move(*bank));
    for (const auto& path : Keys(root, "buses")) {
        auto bus = system->GetBus(path);
        bus.SetVolume(0.5f);
        bus.SetPaused(false);
    }
    for (const auto& name : Keys(root, "globalParameters")) {
        system->SetParameterByName(name, 0.5f);
        system->SetParameterByName(name, 1e30f, true);
    }
    for (const auto& path : Keys(root, "snapshots")) system->StartSnapshot(path);
    std::vector<platform::EventInstance> playing;
    for (const auto& path : Keys(root, "events")) {
        auto instance = system->CreateInstance(path);
        instance.Set3DAttributes({{1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 0.0f}});
        instance.Start();
        const auto& events = root["events"][path];
        if (auto parameters = events.find("parameters"); parameters != events.end() && parameters->is_object()) {
            for (const auto& [name, value] : parameters->items()) instance.SetParameterByName(name, 0.25f);
        }
        playing.push_back(instance);
        system->PlayOneShot(path, {0.0f, 0.0f, 0.0f});
    }
    for (int frame = 0; frame < 4; ++frame) system->Update(0.05f);
    for (auto& instance : playing) {
        instance.Stop(platform::StopMode::ALLOW_FADEOUT);
        instance.Release();
    }
    for (const auto& path : Keys(root, "snapshots")) system->StopSnapshot(path);
    for (int frame = 0; frame < 4; ++frame) system->Update(0.5f);
    return 0;
}

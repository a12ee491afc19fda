#pragma once
// The designer-authored bank manifest (content/audio/bank.json): events by
// "event:/..." path, buses by "bus:/..." path forming a tree under "bus:/",
// global parameters and snapshots. A manifest loads as a whole or not at all.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/EventDefinition.hpp"
#include "platform/audio/ParameterDescription.hpp"
#include "platform/audio/SnapshotDefinition.hpp"

namespace platform {

class SoundBank {
public:
    static constexpr std::string_view kMasterBus = "bus:/";

    // Logs one line and gives nothing when the file is missing, not JSON or malformed.
    static std::optional<SoundBank> LoadFile(const std::filesystem::path& file);
    static std::optional<SoundBank> Parse(std::string_view text, std::string_view sourceName);

    // A bank with only the master bus.
    SoundBank();

    static ParameterId MakeParameterId(std::string_view owner, std::string_view name);
    // "bus:/SFX/Ducking" -> "bus:/SFX"; the master bus has no parent (empty).
    static std::string ParentBus(std::string_view busPath);

    std::shared_ptr<const EventDefinition> FindEvent(std::string_view path) const;
    const SnapshotDefinition* FindSnapshot(std::string_view path) const;
    const ParameterDescription* FindGlobalParameter(std::string_view name) const;
    const ParameterDescription* FindGlobalParameter(ParameterId id) const;
    bool HasBus(std::string_view path) const;

    const std::map<std::string, float, std::less<>>& BusVolumes() const { return buses_; }
    const std::map<std::string, ParameterDescription, std::less<>>& GlobalParameters() const { return globals_; }
    std::size_t EventCount() const { return events_.size(); }

private:
    std::map<std::string, std::shared_ptr<const EventDefinition>, std::less<>> events_;
    std::map<std::string, float, std::less<>> buses_;
    std::map<std::string, ParameterDescription, std::less<>> globals_;
    std::map<std::string, SnapshotDefinition, std::less<>> snapshots_;
};

} // namespace platform

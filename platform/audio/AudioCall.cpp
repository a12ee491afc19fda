/*
 * Turns an audio call into one line of text, choosing by kind which fields to print. The flag
 * reads differently per kind: immediate or fade for stops, at once or seek for parameters, on or
 * off for buses.
 */
#include "platform/audio/AudioCall.hpp"

#include <cstdio>

namespace platform {

namespace {

// %g drops trailing zeros, so 1.0f prints as "1" and 0.5f as "0.5"; at its default six significant
// digits the result fits the buffer.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string OnOff(bool flag) { return flag ? "on" : "off"; }

} // namespace

std::string AudioCall::Text() const {
    switch (kind) {
    case AudioCallKind::EventStart: return "Start " + path;
    case AudioCallKind::EventStop: return "Stop " + path + (flag ? " immediate" : " fade");
    case AudioCallKind::EventRelease: return "Release " + path;
    case AudioCallKind::EventPitch: return "Pitch " + path + " " + Number(value);
    case AudioCallKind::EventVolume: return "Volume " + path + " " + Number(value);
    case AudioCallKind::EventParameter:
        return "Parameter " + path + " " + name + "=" + Number(value) + (flag ? " at once" : " seek");
    case AudioCallKind::GlobalParameter:
        return "Global " + name + "=" + Number(value) + (flag ? " at once" : " seek");
    case AudioCallKind::BusVolume: return "BusVolume " + path + " " + Number(value);
    case AudioCallKind::BusPaused: return "BusPaused " + path + " " + OnOff(flag);
    case AudioCallKind::BusMute: return "BusMute " + path + " " + OnOff(flag);
    case AudioCallKind::BusStopAll: return "BusStopAll " + path + (flag ? " immediate" : " fade");
    case AudioCallKind::SnapshotStart: return "SnapshotStart " + path;
    case AudioCallKind::SnapshotStop: return "SnapshotStop " + path;
    case AudioCallKind::ClipPlay: return "ClipPlay " + path + " " + Number(value);
    case AudioCallKind::ClipStop: return "ClipStop " + path;
    }
    // Reached only when kind holds a value outside the enumerators, since each of them returns
    // above.
    return {};
}

} // namespace platform

/*
 * Sets the application's target frame rate from three configurable values. Each of the three
 * operations writes the target and then the static flags, which are shared by all instances.
 * Update copies the target into the label if one is assigned.
 */
#include "levels/settings/FPSManager.hpp"

#include <string>

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Application.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<FPSManager>("FPSManager")
                              .Field("_targetLowFrameRate", &FPSManager::_targetLowFrameRate)
                              .Field("_targetMediumFrameRate", &FPSManager::_targetMediumFrameRate)
                              .Field("_targetHighFrameRate", &FPSManager::_targetHighFrameRate)
                              .Field("frameRate", &FPSManager::frameRate);

// Writes all three flags together so that a new choice clears the last one: after LowFPS and then
// HighFPS, only highFrameRate is true.
void Flags(bool low, bool medium, bool high) {
    FPSManager::lowFrameRate = low;
    FPSManager::mediumFrameRate = medium;
    FPSManager::highFrameRate = high;
}
} // namespace

FPSManager::FPSManager() {
    RegisterOperation("LowFPS", [this] { LowFPS(); });
    RegisterOperation("MidFPS", [this] { MidFPS(); });
    RegisterOperation("HighFPS", [this] { HighFPS(); });
}

void FPSManager::ResetFlags() { Flags(false, false, false); }

void FPSManager::Update() {
    // The label shows the target, not a measured rate, so a target set elsewhere appears here too.
    if (frameRate)
        frameRate->text = "Current Framerate: " + std::to_string(engine::Application::targetFrameRate) + "FPS";
}

void FPSManager::LowFPS() {
    engine::Application::targetFrameRate = _targetLowFrameRate;
    Flags(true, false, false);
}

void FPSManager::MidFPS() {
    engine::Application::targetFrameRate = _targetMediumFrameRate;
    Flags(false, true, false);
}

void FPSManager::HighFPS() {
    engine::Application::targetFrameRate = _targetHighFrameRate;
    Flags(false, false, true);
}

} // namespace Tallowick::Wrenfall

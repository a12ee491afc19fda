/*
 * Registers the mode selector and its two operations by name. SelectMode shows and stores a mode;
 * ConnectWithMode loads a fixed scene whichever mode is stored.
 */
#include "multiplayer/HomeManager.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "multiplayer/Modes.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<HomeManager>("HomeManager")
                              .Field("SelectedMode", &HomeManager::SelectedMode)
                              .Field("ModeNameTxt", &HomeManager::ModeNameTxt);

constexpr int kSingleModeScene = 2;
} // namespace

void HomeManager::Awake() {
    RegisterOperation("SelectMode", [this](int mode) { SelectMode(mode); });
    RegisterOperation("ConnectWithMode", [this] { ConnectWithMode(); });
}

void HomeManager::SelectMode(std::int32_t mode) {
    const auto known = ModeName(mode);
    // A number without a known name is shown as its digits, so the label still changes and the
    // mode is still stored.
    const std::string name = known ? std::string(*known) : std::to_string(mode);
    if (ModeNameTxt)
        ModeNameTxt->SetText(name);
    else
        engine::Debug::LogWarning("HomeManager has no mode name label");
    engine::Debug::Log("Selected Mode: " + name);
    // Stored even when the label is missing, since that only costs a warning.
    SelectedMode = mode;
}

void HomeManager::ConnectWithMode() { engine::SceneManager::LoadScene(kSingleModeScene); }

} // namespace Tallowick::Wrenfall

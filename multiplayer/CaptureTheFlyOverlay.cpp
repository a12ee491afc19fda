/*
 * Writes a capture-the-fly update into the HUD texts. Initialise opens the gate, and each UpdateUI
 * call then rewrites the texts from the update alone, looking up the carrier's name in the running
 * match. A text that is not assigned is skipped, so a partly filled HUD still works.
 */
#include "multiplayer/CaptureTheFlyOverlay.hpp"

#include <cmath>
#include <string>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CaptureTheFlyOverlay>("CaptureTheFlyOverlay")
                              .Base<GameModeOverlay>()
                              .Field("scoresText", &CaptureTheFlyOverlay::scoresText)
                              .Field("timerText", &CaptureTheFlyOverlay::timerText)
                              .Field("flyPossesionText", &CaptureTheFlyOverlay::flyPossesionText)
                              .Field("initialised", &CaptureTheFlyOverlay::initialised);

constexpr const char* Available = "Available";

void Show(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
} // namespace

// Cuts toward zero: 12.9 gives 12 and -3.7 gives -3.
std::optional<std::int32_t> CaptureTheFlyOverlay::WholeSeconds(float seconds) {
    // 2^31: the first value truncation to int32 cannot hold.
    constexpr double limit = 2147483648.0;
    const double cut = std::trunc(static_cast<double>(seconds));
    // Converting a NaN or a value outside int32 would be undefined behaviour, so those are refused
    // first. The lower bound itself fits, hence < on one side and >= on the other.
    if (!std::isfinite(cut) || cut < -limit || cut >= limit) return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

void CaptureTheFlyOverlay::Initialise() {
    engine::Debug::Log("Capture the fly overlay Initialised.");
    initialised = true;
}

void CaptureTheFlyOverlay::UpdateUI(const CaptureTheFlyUpdateData& data) {
    const ClientGameManager* match = ClientGameManager::Instance();
    if (!initialised || !match) return;
    if (scoresText.size() > 0) Show(scoresText[0], "Team A Score: " + std::to_string(data.ScoreA));
    if (scoresText.size() > 1) Show(scoresText[1], "Team B Score: " + std::to_string(data.ScoreB));
    // A time without a whole number leaves the previous text standing.
    if (const std::optional<std::int32_t> whole = WholeSeconds(data.Time))
        Show(timerText, "Elapsed Time: " + std::to_string(*whole));
    // "Available" also stays when the fly is attached but its carrier or the carrier's identity
    // cannot be found.
    std::string owner = Available;
    if (data.isAttached) {
        const ClientPlayerController* carrier = match->PlayerById(data.OwnerID);
        const NetworkIdentity* identity = carrier ? carrier->Identity() : nullptr;
        if (identity) owner = engine::Text::NoParse(identity->NetworkName());
    }
    Show(flyPossesionText, "Current Fly Owner: " + owner);
}

} // namespace Tallowick::Wrenfall

#pragma once
// The capture-the-fly texts of the match HUD: both team scores, the elapsed
// time and who carries the fly. It shows nothing until the mode has
// initialised it.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Ref.hpp"
#include "multiplayer/GameModeOverlay.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class CaptureTheFlyOverlay : public GameModeOverlay {
public:
    // Team A, then team B.
    std::vector<engine::Ref<engine::Text>> scoresText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> flyPossesionText;
    bool initialised = false;

    // `seconds` cut to a whole number, or nothing when it has none.
    static std::optional<std::int32_t> WholeSeconds(float seconds);

    void Initialise();
    void UpdateUI(const CaptureTheFlyUpdateData& data) override;
};

} // namespace Tallowick::Wrenfall

#pragma once
// What the coordinator shows on the match HUD: the mode's statistics panel,
// the end scoreboard and the result panels.
// Seam until `NetworkingUIManager` (the match HUD) exists; the coordinator then calls it and this goes.

#include <cstdint>
#include <string>

#include "multiplayer/TrackedStatTypes.hpp"

namespace Tallowick::Wrenfall {

class IMatchResultsHud {
public:
    virtual ~IMatchResultsHud() = default;
    // An empty text keeps the panel's authored one.
    virtual void TurnOnWinCanvas(const std::string& text) = 0;
    virtual void TurnOnLoseCanvas(const std::string& text) = 0;
    virtual void TurnOnTieCanvas(const std::string& text) = 0;
    virtual void TurnOnDeathMatchModeStatsPanel() = 0;
    virtual void TurnOnCoOpModeStatsPanel() = 0;
    virtual void TurnOnCTFStatsPanel() = 0;
    virtual void SetEndScoreboardData(uint16_t playerId, TrackedStatTypes type, const std::string& value) = 0;
    virtual void SetEndScoreboardData(uint16_t playerId, TrackedStatTypes type, uint16_t value) = 0;
    virtual void SetOpponentLeftGamePanelVisibilyThenBackToMenu() = 0;
};

} // namespace Tallowick::Wrenfall

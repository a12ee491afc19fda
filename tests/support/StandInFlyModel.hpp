#pragma once
// The stand-in server's capture the fly on its flat map: players join a
// team with their start (71); a free fly is picked up by the nearest teamed
// player within reach of it along x (not while its drop timer runs), rides
// with its carrier, and scores for the carrier's team at that team's goal,
// going back home free. A carrier that dies or leaves drops it where it is.
// Team 0 is team A, team 1 team B. Not thread-safe: the match server's lock
// guards it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "net/messages/CTFGameEndGameStateUpdate.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"

namespace Tallowick::Wrenfall::TestSupport {

struct StandInFlyOptions {
    // Where each team's carrier scores, along x, by team; a team without a goal never scores.
    std::map<uint16_t, float> goalX;
    float pickupRange = 1.0f;
    float goalRange = 1.0f;
    float dropSeconds = 10.0f;
    // A team reaching it ends the match (35); 0: only a test ends it.
    uint16_t scoreToWin = 0;
};

class StandInFlyModel {
public:
    static constexpr uint16_t TeamA = 0;
    static constexpr uint16_t TeamB = 1;

    explicit StandInFlyModel(StandInFlyOptions options);

    // The first start places the fly's home.
    void Start(uint16_t player, uint16_t team, WireVector2 flyPosition);
    bool Running() const { return started && !ended; }
    // Free at that position.
    void Reset(WireVector2 position);
    void Give(uint16_t player);
    // The carrier drops the fly where it is; false when no one carries it.
    bool Drop();
    void PlayerGone(uint16_t player) {
        if (carrier == player) Drop();
    }

    struct Step {
        // The fly went home after a score since the last step: the server resets it there (73)
        // after the update that frees it.
        std::optional<WireVector2> wentHome;
        bool won = false;
    };
    // One update covering `seconds`, with the players' positions.
    Step Advance(const std::map<uint16_t, WireVector2>& positions, float seconds);
    // The carrier scores now, wherever it is; false when no one carries it.
    bool Score();

    CaptureTheFlyUpdateData UpdateFor(uint16_t player) const;
    // Ends the match: the record for that player, who gets its own captures as its fly score.
    CTFGameEndGameStateUpdate End(uint16_t player, uint16_t kills, uint16_t coins);
    uint16_t ScoreOf(uint16_t team) const;
    std::optional<uint16_t> Carrier() const { return carrier; }

private:
    StandInFlyOptions options;
    bool started = false;
    bool ended = false;
    WireVector2 home;
    WireVector2 position;
    std::optional<uint16_t> carrier;
    bool scored = false;
    float dropTimer = 0.0f;
    float time = 0.0f;
    std::map<uint16_t, uint16_t> teams;
    std::map<uint16_t, uint16_t> scores;
    std::map<uint16_t, uint16_t> captures;
};

} // namespace Tallowick::Wrenfall::TestSupport

/*
 * Simulates one fly that players carry to a goal, measuring distances along x only. Start enters
 * the players; Advance then moves the fly with its carrier, scores at the goal or hands a free fly
 * to a player. UpdateFor and End turn the state into messages, and after End, Advance changes
 * nothing.
 */
#include "StandInFlyModel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Tallowick::Wrenfall::TestSupport {

StandInFlyModel::StandInFlyModel(StandInFlyOptions options) : options(std::move(options)) {}

void StandInFlyModel::Start(uint16_t player, uint16_t team, WireVector2 flyPosition) {
    // A later start can change a player's team, but not the fly's home.
    teams[player] = team;
    if (started) return;
    started = true;
    home = flyPosition;
    position = flyPosition;
}

void StandInFlyModel::Reset(WireVector2 at) {
    carrier.reset();
    dropTimer = 0.0f;
    position = at;
}

void StandInFlyModel::Give(uint16_t player) {
    carrier = player;
    dropTimer = 0.0f;
}

bool StandInFlyModel::Drop() {
    if (!carrier) return false;
    carrier.reset();
    dropTimer = options.dropSeconds;
    return true;
}

StandInFlyModel::Step StandInFlyModel::Advance(const std::map<uint16_t, WireVector2>& positions, float seconds) {
    Step step;
    if (!Running()) return step;
    time += seconds;
    // The timer runs down before the pickup test: with dropSeconds 10 and steps of 0.5, the 20th
    // step can already hand the fly over.
    dropTimer = std::max(0.0f, dropTimer - seconds);
    if (carrier) {
        if (const auto at = positions.find(*carrier); at != positions.end()) position = at->second;
        const auto goal = options.goalX.find(teams[*carrier]);
        if (goal != options.goalX.end() && std::abs(position.x - goal->second) <= options.goalRange) Score();
    } else if (dropTimer <= 0.0f) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const auto& [id, at] : positions) {
            const float distance = std::abs(at.x - position.x);
            // Only a strictly nearer player replaces the choice, so at equal distances the lower
            // id, visited first, gets the fly.
            if (teams.contains(id) && distance <= options.pickupRange && distance < nearest) {
                nearest = distance;
                carrier = id;
            }
        }
    }
    // This also reports a Score call made between two steps; clearing the flag keeps it from being
    // told twice.
    if (scored) step.wentHome = home;
    scored = false;
    step.won = options.scoreToWin > 0 && (ScoreOf(TeamA) >= options.scoreToWin || ScoreOf(TeamB) >= options.scoreToWin);
    return step;
}

bool StandInFlyModel::Score() {
    if (!carrier) return false;
    const uint16_t team = teams[*carrier];
    ++scores[team];
    ++captures[*carrier];
    // Reset clears the carrier, so the team and capture counts must be raised first.
    Reset(home);
    scored = true;
    return true;
}

CaptureTheFlyUpdateData StandInFlyModel::UpdateFor(uint16_t player) const {
    // The flag tells a free fly from one carried by player 0.
    return CaptureTheFlyUpdateData(player, ScoreOf(TeamA), ScoreOf(TeamB), time, carrier.value_or(0),
                                   carrier.has_value(), position, dropTimer);
}

CTFGameEndGameStateUpdate StandInFlyModel::End(uint16_t player, uint16_t kills, uint16_t coins) {
    ended = true;
    CTFGameEndGameStateUpdate end;
    end.PlayerId = player;
    end.Kills = kills;
    end.CoinsCollected = coins;
    const auto own = captures.find(player);
    end.FlyScore = own == captures.end() ? 0 : own->second;
    const uint16_t a = ScoreOf(TeamA);
    const uint16_t b = ScoreOf(TeamB);
    // A tie leaves the winner fields at their defaults.
    if (a == b) return end;
    const uint16_t winner = a > b ? TeamA : TeamB;
    end.WinnerName = winner == TeamA ? "Team A" : "Team B";
    for (const auto& [id, team] : teams)
        if (team == winner) end.WinnerID.push_back(id);
    return end;
}

uint16_t StandInFlyModel::ScoreOf(uint16_t team) const {
    const auto found = scores.find(team);
    return found == scores.end() ? 0 : found->second;
}

} // namespace Tallowick::Wrenfall::TestSupport

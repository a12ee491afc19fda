/*
 * Registers the mode's fields and keeps the active mode in one file-local reference, which
 * Initialise sets and Instance reads.
 */
#include "multiplayer/GameMode.hpp"

#include "engine/Ref.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GameMode>("GameMode")
                              .Field("respawnTimerPlayer", &GameMode::respawnTimerPlayer)
                              .Field("respawnTimerEmblems", &GameMode::respawnTimerEmblems)
                              .Field("currentTime", &GameMode::currentTime)
                              .Field("hasWon", &GameMode::hasWon)
                              .Field("hasLost", &GameMode::hasLost);

engine::Ref<GameMode> instance;
} // namespace

GameMode* GameMode::Instance() { return instance.Get(); }

// Initialising a second mode replaces the first here without telling it.
void GameMode::Initialise() { instance = this; }

} // namespace Tallowick::Wrenfall

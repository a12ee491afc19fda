/*
 * Registers the settings type and its isRunningLocally flag as a named field; the flag is true
 * until something sets it.
 */
#include "multiplayer/MultiplayerRunningEnv.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MultiplayerRunningEnv>("MultiplayerRunningEnv")
                              .Field("isRunningLocally", &MultiplayerRunningEnv::isRunningLocally);
} // namespace

} // namespace Tallowick::Wrenfall

/*
 * Registers the base overlay, whose UpdateUI does nothing, so only an overriding overlay shows the
 * data.
 */
#include "multiplayer/GameModeOverlay.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GameModeOverlay>("GameModeOverlay");
} // namespace

void GameModeOverlay::UpdateUI(const CaptureTheFlyUpdateData& /*data*/) {}

} // namespace Tallowick::Wrenfall

/*
 * Makes the card's selection mark, title and avatar picture known to the engine's type registry by
 * name; nothing here reads or changes them at run time.
 */
#include "multiplayer/PlayerCard.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PlayerCard>("PlayerCard")
                              .Field("playerIconSelected", &PlayerCard::playerIconSelected)
                              .Field("playerTitle", &PlayerCard::playerTitle)
                              .Field("playerAvatarPreview", &PlayerCard::playerAvatarPreview);
} // namespace

} // namespace Tallowick::Wrenfall

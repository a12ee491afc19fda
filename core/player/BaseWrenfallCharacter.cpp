/*
 * Registers the shared character fields and seeds the name map on start.
 */
#include "core/player/BaseWrenfallCharacter.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BaseWrenfallCharacter>("BaseWrenfallCharacter")
                              .Field("targetAnimationParameterNames", &BaseWrenfallCharacter::targetAnimationParameterNames)
                              .Field("playerTagName", &BaseWrenfallCharacter::playerTagName);
}

// Add throws for a present key, so "GetHit" must not be authored already and Start must run once
// per object.
void BaseWrenfallCharacter::Start() { targetAnimationParameterNames.Add("GetHit", "GetHit"); }

} // namespace Tallowick::Wrenfall

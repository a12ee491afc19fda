/*
 * Forwards LateUpdate to the sound player's CleanUp while a player is attached.
 */
#include "audio/SoundContainersCleaner.hpp"

#include "audio/SoundManager.hpp"

namespace Tallowick::Wrenfall {

void SoundContainersCleaner::LateUpdate() {
    if (owner) owner->CleanUp();
}

} // namespace Tallowick::Wrenfall

/*
 * Pairs each forest flight sound with its event path and leaves the playing to the critter base.
 * The operations are also registered by name.
 */
#include "audio/AMBForestCritterAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<AMBForestCritterAudio>("AMBForestCritterAudio").Base<BaseAMBCritterScript>();
}

AMBForestCritterAudio::AMBForestCritterAudio() {
    RegisterOperation("ForestDragonflyFly", [this] { ForestDragonflyFly(); });
    RegisterOperation("ForestGoldFairyFly", [this] { ForestGoldFairyFly(); });
    RegisterOperation("ForestWaspFly", [this] { ForestWaspFly(); });
    RegisterOperation("StopGoldFairyFly", [this] { StopGoldFairyFly(); });
}

void AMBForestCritterAudio::Fly(const char* path) {
    // PlayEvent takes no argument and reads _eventPath, so the path has to be set first.
    _eventPath = path;
    PlayEvent();
}

void AMBForestCritterAudio::ForestDragonflyFly() { Fly("event:/AMB/AMB_Forest_Dragonfly_Fly"); }
void AMBForestCritterAudio::ForestGoldFairyFly() { Fly("event:/AMB/AMB_Forest_Gold_Fairy_Fly"); }
void AMBForestCritterAudio::ForestWaspFly() { Fly("event:/AMB/AMB_Forest_Wasp_Fly"); }
// Fades out whichever flight loop this critter started last, because the base keeps a single
// _instance for all of them.
void AMBForestCritterAudio::StopGoldFairyFly() { StopEvent(); }

} // namespace Tallowick::Wrenfall

#pragma once
// A forest critter's flight loops on the critter base: one loop at a time
// following the critter, none behind the loading screen or without a loader.

#include "audio/BaseAMBCritterScript.hpp"

namespace Tallowick::Wrenfall {

class AMBForestCritterAudio : public BaseAMBCritterScript {
public:
    AMBForestCritterAudio();

    void ForestDragonflyFly();
    void ForestGoldFairyFly();
    void ForestWaspFly();
    // Fades the critter's loop out.
    void StopGoldFairyFly();

private:
    void Fly(const char* path);
};

} // namespace Tallowick::Wrenfall

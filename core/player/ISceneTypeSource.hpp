#pragma once
// The kind of scene being shown, as the level loader knows it.
// Seam until `LevelLoader` exists; callers then use that class and this goes.

#include "core/common/Enumerators.hpp"

namespace Tallowick::Wrenfall {

class ISceneTypeSource {
public:
    virtual ~ISceneTypeSource() = default;
    virtual Enumerators::SceneType CurrentSceneType() const = 0;
};

} // namespace Tallowick::Wrenfall

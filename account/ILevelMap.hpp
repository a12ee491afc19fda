#pragma once
// What the level progress sync asks of the story-level loader: redraw the
// level map from the level list.
// Seam until `LevelLoader` exists; SyncDataManager then calls
// `LevelLoader::RefreshLevelMap` directly and this goes.

namespace Tallowick::Wrenfall {

class ILevelMap {
public:
    virtual ~ILevelMap() = default;
    virtual void RefreshLevelMap() = 0;
};

} // namespace Tallowick::Wrenfall

#pragma once
// The story level list as the level progress strings fill and read it.
// Seam until `LevelSaveData` exists; SyncDataManager then uses that class
// (`LevelSaveData::Instance`, its `Levels` and its indexer) and this goes.

#include <optional>

namespace Tallowick::Wrenfall {

class ILevelList {
public:
    struct LevelState {
        int ID = 0;
        bool unlocked = false;
        // 0 to 3; -1 when the completion string held no digit.
        int rating = 0;
    };

    virtual ~ILevelList() = default;
    virtual int LevelCount() const = 0;
    // The level at list position `index` (0-based, list order).
    virtual LevelState LevelAt(int index) const = 0;
    virtual void SetLevelAt(int index, const LevelState& state) = 0;
    // The first level whose ID is `levelId`; none when there is none.
    virtual std::optional<LevelState> FindLevel(int levelId) const = 0;
};

} // namespace Tallowick::Wrenfall

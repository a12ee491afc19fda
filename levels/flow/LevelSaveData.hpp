#pragma once
// The in-memory list of story levels in map order. The level map's start
// installs the demo list and the progress cache fills ratings and unlock flags
// from the player record, renumbering the list 1..N by position.

#include <memory>
#include <vector>

#include "account/UniqueID.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "levels/flow/Level.hpp"

namespace Tallowick::Wrenfall {

class LevelSaveData : public engine::Behaviour {
public:
    // The first one created; null when there is none.
    static LevelSaveData* Instance();

    std::vector<std::shared_ptr<Level>> Levels;
    // Authored layout that no code reads.
    std::vector<int> desiredLevels;
    bool unlockAllLevels = false;
    // The save file's id of this object; fetched at start and not used further.
    engine::Ref<UniqueID> uID;

    // The first level with that ID; null when there is none.
    std::shared_ptr<Level> operator[](int id) const;
    // The first level in list order whose ID is greater than `id`; null when there is none.
    std::shared_ptr<Level> Next(int id) const;

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<LevelSaveData> instance_;
};

} // namespace Tallowick::Wrenfall

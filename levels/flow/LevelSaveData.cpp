/*
 * Keeps the shared level list and answers look-ups by scanning it, passing over empty entries.
 * Awake claims the instance before asking for the progress cache, so the list can already be
 * reached through Instance().
 */
#include "levels/flow/LevelSaveData.hpp"

#include "account/SyncDataManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LevelSaveData>("LevelSaveData")
                              .Field("desiredLevels", &LevelSaveData::desiredLevels)
                              .Field("unlockAllLevels", &LevelSaveData::unlockAllLevels);
}

LevelSaveData* LevelSaveData::Instance() { return instance_.Get(); }

std::shared_ptr<Level> LevelSaveData::operator[](int id) const {
    for (const auto& level : Levels) {
        if (level && level->GetID() == id) return level;
    }
    return nullptr;
}

std::shared_ptr<Level> LevelSaveData::Next(int id) const {
    // Needs ascending IDs to give the nearest one: with 1, 2, 4, Next(2) gives 4.
    for (const auto& level : Levels) {
        if (level && level->GetID() > id) return level;
    }
    return nullptr;
}

void LevelSaveData::Awake() {
    if (instance_ && instance_.Get() != this) {
        // Only this component goes; its game object stays.
        Destroy(this);
        return;
    }
    instance_ = this;
    SyncDataManager::CacheLevelProgress();
}

void LevelSaveData::Start() {
    uID = GetComponent<UniqueID>();
}

} // namespace Tallowick::Wrenfall

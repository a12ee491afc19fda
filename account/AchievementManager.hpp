#pragma once
// Counters of levels completed, enemies killed per kind and player deaths,
// and the achievements unlocked, kept in "Achievements.dat" in the persistent
// data folder. The file is written whole through the shared atomic writer
// (owner only) every 60 seconds and when the app quits, pauses, resumes or
// loses focus; a damaged file is set aside with a log line and a new one started.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"

namespace Tallowick::Wrenfall {

class Achievement;

class AchievementManager : public engine::Behaviour {
public:
    static constexpr const char* AchievementsFilePath = "Achievements.dat";
    // The resource folder of the achievement assets.
    static constexpr const char* AchievementsPath = "Achievements";

    using EnemyKind = Enumerators::EnemyIdentifier;

    std::int32_t levelsCompleted = 0;
    // Kills per enemy kind, in the order the kinds were first counted.
    std::vector<std::pair<EnemyKind, std::int32_t>> enemiesKilled;
    std::int32_t playerDeathCount = 0;
    // In unlock order.
    std::vector<std::shared_ptr<Achievement>> unlockedAchievements;
    bool _initialised = false;
    bool _saveOnQuit = true;
    bool _saveOnPause = true;
    bool _saveOnFocus = true;
    bool _saveOnTimer = true;
    std::vector<std::shared_ptr<Achievement>> _allAchievements;
    float _saveTimer = 60.0f;

    static std::filesystem::path FilePath();

    // Appends a present achievement not yet unlocked and runs its reward.
    void AchievementUnlock(const std::shared_ptr<Achievement>& achievement);
    // The counters change in memory until the next save.
    void UpdatePlayerDeathCount(int amount);
    void UpdateLevelsCompleted(int amount);
    // An enemy number that is no EnemyIdentifier is logged and not counted.
    void UpdateEnemiesKilled(int enemy, int amount);
    std::int32_t KillsOf(EnemyKind enemy) const;

    void LoadAllPossibleAchievements();
    // False (nothing changed) when the file cannot be read or is damaged.
    bool LoadFromAchievementsFile();
    void CreateAchievementsFile();
    void UpdateAchievementsFile();

    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine SaveAchievements();
};

} // namespace Tallowick::Wrenfall

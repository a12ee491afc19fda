/*
 * Counts levels, kills and deaths in memory, records unlocked achievements, and copies them to and
 * from a save file. Start loads or creates the file and then sets _initialised, which the timer,
 * quit, pause and focus saves test before writing. AchievementsFile turns the state into bytes and
 * back, while AtomicFile does the writing and the setting aside. The counter methods and
 * AchievementUnlock leave the file alone, so what they change reaches the disk with the next save.
 */
#include "account/AchievementManager.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "account/Achievement.hpp"
#include "account/AchievementsFile.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace fs = std::filesystem;

namespace {
const auto registration = engine::Register<AchievementManager>("AchievementManager")
                              .Field("_saveOnQuit", &AchievementManager::_saveOnQuit)
                              .Field("_saveOnPause", &AchievementManager::_saveOnPause)
                              .Field("_saveOnFocus", &AchievementManager::_saveOnFocus)
                              .Field("_saveOnTimer", &AchievementManager::_saveOnTimer)
                              .Field("_saveTimer", &AchievementManager::_saveTimer);

// Octal permission bits: read and write for the owner, nothing for group or others.
constexpr unsigned OwnerOnly = 0600;
// Decode applies the same upper bound, so a kind accepted here can be read back. An enumerator
// above DRAGON would have to be admitted in both places.
constexpr int HighestEnemyKind = static_cast<int>(Enumerators::EnemyIdentifier::DRAGON);
} // namespace

fs::path AchievementManager::FilePath() { return engine::DataFolder::PersistentDataPath() / AchievementsFilePath; }

void AchievementManager::Start() {
    // The routine can start before loading because _initialised is still false and holds its saves
    // back.
    StartCoroutine(SaveAchievements());
    LoadAllPossibleAchievements();
    std::error_code ec;
    // The second exists test is reached only after a failed load. If the file is gone by then, it
    // was moved aside and the code below creates a new one; if it is still there, _initialised
    // stays false and blocks the later saves.
    if (fs::exists(FilePath(), ec) && !LoadFromAchievementsFile() && fs::exists(FilePath(), ec)) {
        // A damaged file that could not be set aside is not written over: no saves this run.
        engine::Debug::LogError(std::string(AchievementsFilePath) +
                                " could not be set aside; achievements are not "
                                "saved in this run.");
        return;
    }
    if (!fs::exists(FilePath(), ec)) CreateAchievementsFile();
    _initialised = true;
}

engine::Routine AchievementManager::SaveAchievements() {
    while (true) {
        // The wait is read anew each round, so a changed _saveTimer counts from the next wait.
        // Turning _saveOnTimer off skips the write but keeps the loop going.
        co_await engine::WaitForSeconds(_saveTimer);
        if (_initialised && _saveOnTimer) UpdateAchievementsFile();
    }
}

void AchievementManager::LoadAllPossibleAchievements() {
    for (auto& achievement : engine::Resources::LoadAll<Achievement>(AchievementsPath)) {
        _allAchievements.push_back(std::move(achievement));
    }
}

bool AchievementManager::LoadFromAchievementsFile() {
    std::ifstream in(FilePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why = "it could not be read";
    // A file that did not open leaves the stream false and the default reason stands; otherwise a
    // failing Decode gives its own. Members are assigned only after a complete decode, so a
    // failure leaves the counters as they were.
    const std::optional<AchievementsFile::Contents> contents = in ? AchievementsFile::Decode(bytes, why) : std::nullopt;
    if (!contents) {
        // The player's counters are kept beside it, never lost.
        const fs::path aside = engine::AtomicFile::SetAside(FilePath());
        engine::Debug::LogError(std::string(AchievementsFilePath) + " is damaged (" + why + "); it is kept as " +
                                (aside.empty() ? std::string("it was") : aside.string()) +
                                " and a new one is started.");
        return false;
    }
    levelsCompleted = contents->levelsCompleted;
    enemiesKilled.clear();
    for (const auto& [kind, count] : contents->kills) enemiesKilled.emplace_back(static_cast<EnemyKind>(kind), count);
    playerDeathCount = contents->playerDeathCount;
    unlockedAchievements.clear();
    bool dropped = false;
    for (const std::string& path : contents->unlockedPaths) {
        if (auto achievement = engine::Resources::Load<Achievement>(path)) {
            // Added straight to the list, not through AchievementUnlock, so loading does not pay
            // the reward again.
            unlockedAchievements.push_back(std::move(achievement));
        } else {
            engine::Debug::LogWarning("The unlocked achievement " + path + " no longer exists; it is dropped.");
            dropped = true;
        }
    }
    // Saving at once takes the dropped paths out of the file, so the next start does not warn
    // about them again.
    if (dropped) UpdateAchievementsFile();
    return true;
}

void AchievementManager::CreateAchievementsFile() {
    levelsCompleted = 0;
    enemiesKilled.clear();
    playerDeathCount = 0;
    unlockedAchievements.clear();
    UpdateAchievementsFile();
}

void AchievementManager::UpdateAchievementsFile() {
    AchievementsFile::Contents contents;
    contents.levelsCompleted = levelsCompleted;
    for (const auto& [kind, count] : enemiesKilled) contents.kills.emplace_back(static_cast<std::int32_t>(kind), count);
    contents.playerDeathCount = playerDeathCount;
    // The pointers are used unchecked: the list must hold no null, which AchievementUnlock and
    // loading both keep out.
    for (const auto& achievement : unlockedAchievements) contents.unlockedPaths.push_back(achievement->GetPath());
    std::string why;
    if (!engine::AtomicFile::Write(FilePath(), AchievementsFile::Encode(contents), OwnerOnly, why)) {
        engine::Debug::LogError(std::string(AchievementsFilePath) + " could not be written (" + why +
                                "); the previous file stays.");
    }
}

void AchievementManager::AchievementUnlock(const std::shared_ptr<Achievement>& achievement) {
    if (!achievement) return;
    const bool unlocked = std::any_of(unlockedAchievements.begin(), unlockedAchievements.end(), [&](const auto& other) {
        return other == achievement || other->GetPath() == achievement->GetPath();
    });
    if (unlocked) return;
    // Listed before the reward runs, so a handler that unlocks the same achievement again returns
    // early instead of recursing.
    unlockedAchievements.push_back(achievement);
    achievement->Reward();
}

void AchievementManager::UpdatePlayerDeathCount(int amount) { playerDeathCount += amount; }

void AchievementManager::UpdateLevelsCompleted(int amount) { levelsCompleted += amount; }

void AchievementManager::UpdateEnemiesKilled(int enemy, int amount) {
    if (enemy < 0 || enemy > HighestEnemyKind) {
        engine::Debug::LogWarning("Enemy kind " + std::to_string(enemy) +
                                  " does not exist; its kills are not counted.");
        return;
    }
    const auto kind = static_cast<EnemyKind>(enemy);
    // Each kind keeps a single entry, because Decode rejects a file that lists a kind twice. A
    // kind at 3 kills given an amount of 2 becomes 5; a kind not yet counted gets a new entry at
    // the end.
    for (auto& [counted, kills] : enemiesKilled) {
        if (counted == kind) {
            kills += amount;
            return;
        }
    }
    enemiesKilled.emplace_back(kind, amount);
}

std::int32_t AchievementManager::KillsOf(EnemyKind enemy) const {
    for (const auto& [kind, kills] : enemiesKilled) {
        if (kind == enemy) return kills;
    }
    return 0;
}

void AchievementManager::OnApplicationQuit() {
    if (_initialised && _saveOnQuit) UpdateAchievementsFile();
}

void AchievementManager::OnApplicationPause(bool) {
    if (_initialised && _saveOnPause) UpdateAchievementsFile();
}

void AchievementManager::OnApplicationFocus(bool focused) {
    if (!focused && _initialised && _saveOnFocus) UpdateAchievementsFile();
}

} // namespace Tallowick::Wrenfall

/*
 * Keeps a table from a class and function name to a callable, so that Achievement::Reward can run
 * a reward chosen by two strings. Register fills the table from static initialisers, as the banner
 * reward here does, and Find reads it when an achievement pays out.
 */
#include "account/AchievementRewards.hpp"

#include <map>
#include <utility>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Key = std::pair<std::string, std::string>;

// Built on the first call, since static initialisers in different source files run in no fixed
// order and Register may be called before this file's own have run.
std::map<Key, AchievementRewards::Reward, std::less<>>& Table() {
    static std::map<Key, AchievementRewards::Reward, std::less<>> table;
    return table;
}

// The game's own reward: the unlock shown on the shared status banner.
const bool unlockBanner = AchievementRewards::Register("AchievementRewards", "ShowUnlockBanner", [] {
    // Looked up when the reward runs, not when it is registered during static initialisation.
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    ClientConnectionStatus* banner = record ? record->GetClientConnectionStatus() : nullptr;
    if (!banner) {
        engine::Debug::Log("Achievement unlocked (no status banner to show it on).");
        return;
    }
    banner->TurnOnConnectionStatusTextAndSetText("Achievement unlocked!", 3.0f);
});
} // namespace

bool AchievementRewards::Register(std::string className, std::string functionName, Reward reward) {
    Table()[Key(std::move(className), std::move(functionName))] = std::move(reward);
    return true;
}

const AchievementRewards::Reward* AchievementRewards::Find(std::string_view className, std::string_view functionName) {
    const auto& table = Table();
    const auto it = table.find(Key(std::string(className), std::string(functionName)));
    // Map nodes do not move, so the pointer stays valid while further rewards are registered.
    return it == table.end() ? nullptr : &it->second;
}

} // namespace Tallowick::Wrenfall

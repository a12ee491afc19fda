#include "account/SyncDataManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "account/ClientUserDataManager.hpp"
#include "account/CurrencyManager.hpp"
#include "account/ILevelList.hpp"
#include "account/ILevelMap.hpp"
#include "account/SyncData.hpp"
#include "core/player/ComponentLookup.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Routine.hpp"

namespace Tallowick::Wrenfall {

namespace {

using Entry = CacheManager::JournalEntry;

void LogInfo(const std::string& text) { engine::Debug::Log(SyncDataManager::DEBUG_LOG_HEADER + text); }
void LogError(const std::string& text) { engine::Debug::LogError(SyncDataManager::DEBUG_LOG_HEADER + text); }

ClientUserDataManager* Store() { return ClientUserDataManager::Instance(); }

// Seam: GameManager::Instance() once the game manager exists; its object carries the currency manager.
CurrencyManager* FindCurrencyManager() {
    engine::GameObject* gameManager = engine::GameObject::FindWithTag("GameManager");
    return gameManager ? gameManager->GetComponent<CurrencyManager>() : nullptr;
}

// Seam: LevelLoader::Instance() once the story-level loader exists.
engine::Component* FindLevelLoader() { return ComponentLookup::FindInWorld("LevelLoader"); }

// Seam: LevelSaveData::Instance() once the level list exists.
ILevelList* FindLevelList() { return dynamic_cast<ILevelList*>(ComponentLookup::FindInWorld("LevelSaveData")); }

// Runs the work on the record store once the record has loaded; ends with the store's object.
engine::Routine WhenServerReady(std::function<void()> work) {
    co_yield engine::WaitUntil([] { return SyncDataManager::ServerReady(); });
    work();
}

void StartOnStore(std::function<void()> work) { Store()->StartCoroutine(WhenServerReady(std::move(work))); }

// The progress string a change starts from: the confirmed one with the open writes applied.
std::string CurrentProgress(const char* key, const std::string& confirmed) {
    return SyncDataManager::LatestOpenValue(key).value_or(confirmed);
}

// A gain as the whole amount a currency write carries: the fraction is dropped.
std::int32_t WholeAmount(float gained) {
    if (!std::isfinite(gained)) return 0;
    const double whole = std::trunc(static_cast<double>(gained));
    if (whole >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (whole <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

// One level's character of a progress string; logs and changes nothing when the
// string cannot hold it (unread record, a string shorter than the ID).
void ChangeOneLevel(const char* key, const std::string& confirmed, int levelID, char value,
                    void (ClientUserDataManager::*write)(const std::string&)) {
    std::optional<std::string> changed = SyncData::WithLevel(CurrentProgress(key, confirmed), levelID, value);
    if (!changed) {
        LogError(std::string("Level progress ") + key + " cannot hold level " + std::to_string(levelID) +
                 "; nothing changed");
        return;
    }
    CacheManager::Save(key, *changed);
    (Store()->*write)(*changed);
}

} // namespace

bool SyncDataManager::ServerReady() {
    ClientUserDataManager* store = Store();
    return store && store->IsFullyInitialised();
}

bool SyncDataManager::ClientReady() { return !CacheManager::HasUnfinishedTasks(); }

void SyncDataManager::InitialiseClient(const std::string& playerId, const std::string& securityValue) {
    CacheManager::Init(playerId, securityValue);
}

std::string SyncDataManager::QueueSyncRequest(Entry entry, bool save) {
    return CacheManager::AddJournalEntry(std::move(entry), save);
}

void SyncDataManager::CompleteSyncRequest(const std::string& id, bool save) {
    CacheManager::RemoveJournalEntry(id, save);
}

std::vector<Entry> SyncDataManager::OpenEntries() { return CacheManager::OpenEntries(); }

std::optional<std::string> SyncDataManager::LatestOpenValue(const std::string& key) {
    const std::vector<Entry>& entries = CacheManager::OpenEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->IsCurrencyChange() && it->key == key) return it->value;
    }
    return std::nullopt;
}

void SyncDataManager::SyncAll() {
    if (!Store()) {
        LogError("No ClientUserDataManager: the queued writes wait for the next start");
        return;
    }
    StartOnStore([] {
        // A copy: confirmations close entries while this walks them.
        std::vector<Entry> entries;
        const std::vector<Entry>& open = CacheManager::OpenEntries();
        for (auto it = open.begin(); it != open.end(); ++it) {
            // An older value of a key must not land after its newer one; the newer one's confirmation closes it.
            const bool superseded = !it->IsCurrencyChange() && std::any_of(it + 1, open.end(), [&](const Entry& later) {
                return !later.IsCurrencyChange() && later.key == it->key;
            });
            if (!superseded) entries.push_back(*it);
        }
        LogInfo("Sending " + std::to_string(entries.size()) + " queued writes again...");
        for (const Entry& entry : entries) {
            if (entry.IsCurrencyChange())
                Store()->SendCurrencyChange(entry);
            else
                Store()->SendRecordWrite(entry);
        }
    });
}

void SyncDataManager::CacheLoadout() {
    // Seam: PlayerInventory does not exist yet, so there is no inventory to fill; once it does,
    // this restores its loadouts from LoadoutData (Loadout::RestoreFromLoadoutDataString) and caches "LOADOUT".
    LogError("Error Caching Loadout...");
}

void SyncDataManager::UploadLoadout() {
    // Seam: PlayerInventory does not exist yet, so there is nothing to upload; once it does, this caches
    // Loadout::ParseAllToLoadoutDataString(inventory) under "LOADOUT" and writes it with SetLoadoutData.
    LogError("Error Uploading Loadout...");
}

void SyncDataManager::CacheLevelProgress() {
    if (!Store() || !FindLevelLoader()) {
        LogError("Error Caching Level Progress...");
        return;
    }
    LogInfo("Caching Level Progress...");
    StartOnStore([] {
        ILevelList* list = FindLevelList();
        if (!list) {
            LogError("No level list to fill from the level progress");
            return;
        }
        const std::string unlock =
            CurrentProgress(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, Store()->LevelUnlockedData);
        const std::string complete =
            CurrentProgress(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, Store()->LevelCompletedData);
        const int count = list->LevelCount();
        if (unlock.size() < static_cast<std::size_t>(count) || complete.size() < static_cast<std::size_t>(count)) {
            LogError("Level progress is shorter than the level list (or was not read); nothing changed");
            return;
        }
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            list->SetLevelAt(i, {i + 1, SyncData::IsUnlocked(unlock[at]), SyncData::Rating(complete[at])});
        }
        for (int i = 0; i < count; ++i)
            engine::Debug::Log("level element is Level " + std::to_string(list->LevelAt(i).ID));
        for (int id = 1; id <= count; ++id) {
            engine::Debug::Log(
                engine::NumberText::Format("Unlock level {0} / {1}: {2}", id, count, list->LevelAt(id - 1).unlocked));
        }
        CacheManager::Save(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, unlock);
        CacheManager::Save(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, complete);
        CacheManager::SaveFile();
        if (auto* map = dynamic_cast<ILevelMap*>(FindLevelLoader())) map->RefreshLevelMap();
    });
}

void SyncDataManager::UploadLevelProgress() {
    if (!Store() || !FindLevelLoader()) {
        LogError("Error Uploading Level Progress...");
        return;
    }
    LogInfo("Uploading Level Unlock & Complete Progress - All Levels...");
    StartOnStore([] {
        ILevelList* list = FindLevelList();
        if (!list) {
            LogError("No level list to upload the level progress from");
            return;
        }
        std::string unlock;
        std::string complete;
        for (int id = 1; id <= list->LevelCount(); ++id) {
            std::optional<ILevelList::LevelState> level = list->FindLevel(id);
            if (!level || level->rating < 0 || level->rating > 3) {
                LogError("Level " + std::to_string(id) + " has no rating to upload; nothing changed");
                return;
            }
            unlock += level->unlocked ? '1' : '0';
            complete += std::to_string(level->rating);
        }
        CacheManager::Save(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, unlock);
        CacheManager::Save(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, complete);
        Store()->SetLevelProgress(unlock, complete);
    });
}

void SyncDataManager::UploadLevelCompleteProgress(int levelID) {
    if (!Store()) {
        LogError("Error Uploading Level Complete Progress - Single Level...");
        return;
    }
    LogInfo("Uploading Level Complete Progress - Single Level...");
    StartOnStore([levelID] {
        ILevelList* list = FindLevelList();
        std::optional<ILevelList::LevelState> level = list ? list->FindLevel(levelID) : std::nullopt;
        if (!level || level->rating < 0 || level->rating > 3) {
            LogError("Level " + std::to_string(levelID) + " has no rating to upload; nothing changed");
            return;
        }
        ChangeOneLevel(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, Store()->LevelCompletedData, levelID,
                       static_cast<char>('0' + level->rating), &ClientUserDataManager::SetLevelCompleted);
    });
}

void SyncDataManager::UploadeLevelUnlockProgress(int levelID) {
    if (!Store()) {
        LogError("Error Uploading Level Unlock Progress - Single Level...");
        return;
    }
    LogInfo("Uploading Level Unlock Progress - Single Level...");
    StartOnStore([levelID] {
        ChangeOneLevel(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, Store()->LevelUnlockedData, levelID, '1',
                       &ClientUserDataManager::SetLevelUnlocked);
    });
}

void SyncDataManager::CacheCurrency() {
    if (!Store() || !FindCurrencyManager()) {
        LogError("Error Caching Currency...");
        return;
    }
    LogInfo("Caching Currency...");
    StartOnStore([] {
        CurrencyManager* currency = FindCurrencyManager();
        if (!currency) {
            LogError("Error Caching Currency...");
            return;
        }
        const ClientUserDataManager& store = *Store();
        engine::Debug::Log(" ClientUserDataManager.Instance.ClientCoinCounts is " +
                           std::to_string(store.ClientCoinCounts));
        currency->SetCoins(static_cast<float>(store.ClientCoinCounts));
        currency->_gems = static_cast<float>(store.ClientGemCounts);
        CacheManager::Save(SyncData::KEY::PLAYER_CURRENCY_COIN, std::to_string(store.ClientCoinCounts));
        CacheManager::Save(SyncData::KEY::PLAYER_CURRENCY_GEM, std::to_string(store.ClientGemCounts));
        CacheManager::SaveFile();
    });
}

void SyncDataManager::UploadCurrency() {
    if (!Store() || !FindCurrencyManager()) {
        LogError("Error Uploading Currency...");
        return;
    }
    LogInfo("Uploading Currency...");
    StartOnStore([] {
        CurrencyManager* currency = FindCurrencyManager();
        if (!currency) {
            LogError("Error Uploading Currency...");
            return;
        }
        ClientUserDataManager& store = *Store();
        // The balances the backend confirmed plus this level's gains; the running
        // counts already hold the gains, so adding to them would count them twice.
        CacheManager::Save(
            SyncData::KEY::PLAYER_CURRENCY_COIN,
            engine::NumberText::ToString(store.ClientCoinCounts + static_cast<double>(currency->gainedCoins)));
        CacheManager::Save(
            SyncData::KEY::PLAYER_CURRENCY_GEM,
            engine::NumberText::ToString(store.ClientGemCounts + static_cast<double>(currency->gainedGems)));
        store.ModifyPlayerCoinCountByValue(WholeAmount(currency->gainedCoins));
        store.ModifyPlayerGemCountByValue(WholeAmount(currency->gainedGems));
        currency->gainedCoins = 0.0f;
        currency->gainedGems = 0.0f;
    });
}

void SyncDataManager::SubmitSurvey(const std::string& text) {
    if (!Store() || !FindLevelLoader()) {
        LogError("Error Submitting...");
        return;
    }
    LogInfo("Submitting Survey...");
    StartOnStore([text] { Store()->SubmitSurvey(text); });
}

void SyncDataManager::SafelyEraseCache() {
    if (CacheManager::HasUnfinishedTasks()) {
        LogInfo("Local Cache Queued for Uploading...");
        return;
    }
    CacheManager::DeleteFile();
}

} // namespace Tallowick::Wrenfall

/*
 * Carries player data between the backend record, the local cache and the running game's objects.
 * Apart from UploadLoadout, which works at once, the data operations check their collaborators and
 * then hand a lambda to StartOnStore, which runs it when the record has loaded. That wait can
 * outlast the game objects checked before it, so the lambdas that use such objects look them up
 * again. Loadout and progress values are read as the confirmed record overlaid with the newest
 * open journal value, so a change still waiting for its confirmation is not undone by the next
 * one.
 */
#include "account/SyncDataManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "account/ClientUserDataManager.hpp"
#include "account/CurrencyManager.hpp"
#include "account/SyncData.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Routine.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelSaveData.hpp"

namespace Tallowick::Wrenfall {

namespace {

using Entry = CacheManager::JournalEntry;

void LogInfo(const std::string& text) { engine::Debug::Log(SyncDataManager::DEBUG_LOG_HEADER + text); }
void LogError(const std::string& text) { engine::Debug::LogError(SyncDataManager::DEBUG_LOG_HEADER + text); }

ClientUserDataManager* Store() { return ClientUserDataManager::Instance(); }

// SyncAll sends these two keys again through SendLoadoutCodeWrite; other record keys go through
// SendRecordWrite.
bool IsLoadoutCodeKey(const std::string& key) {
    return key == ClientUserDataManager::EquippedItemsKey || key == ClientUserDataManager::EquippedCostumesKey;
}

// The running game's currency manager sits on the game manager's object.
CurrencyManager* FindCurrencyManager() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetComponent<CurrencyManager>() : nullptr;
}

// A rating that is not 0 to 3 (a completion character that is no digit) cannot be uploaded.
bool Uploadable(const std::shared_ptr<Level>& level) {
    // A null level counts as rating -1, so a missing level and an unreadable rating are refused by
    // the same range test.
    const int rating = level ? static_cast<int>(level->GetRating()) : -1;
    return rating >= 0 && rating <= 3;
}

// Runs the work on the record store once the record has loaded; ends with the store's object.
engine::Routine WhenServerReady(std::function<void()> work) {
    // The work is taken by value and so lives in the coroutine's frame; a reference would dangle,
    // because the caller returns while this still waits. The wait ends on a ServerReady that found
    // a store, which is why the work uses Store() without testing it.
    co_yield engine::WaitUntil([] { return SyncDataManager::ServerReady(); });
    work();
}

// Store() is used untested here, so callers must have checked it first, as each operation does in
// its opening lines.
void StartOnStore(std::function<void()> work) { Store()->StartCoroutine(WhenServerReady(std::move(work))); }

// The progress string a change starts from: the confirmed one with the open writes applied.
std::string CurrentProgress(const char* key, const std::string& confirmed) {
    return SyncDataManager::LatestOpenValue(key).value_or(confirmed);
}

// A gain as the whole amount a currency write carries: the fraction is dropped.
std::int32_t WholeAmount(float gained) {
    // NaN and infinity have no whole part and count as no gain.
    if (!std::isfinite(gained)) return 0;
    const double whole = std::trunc(static_cast<double>(gained));
    // The clamp comes before the cast because converting a double outside the 32-bit range is
    // undefined. The comparison is made in double, since a float would round 2147483647 up to
    // 2147483648. So 12.7 gives 12, -3.9 gives -3 and 3e9 gives 2147483647.
    if (whole >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (whole <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

// One level's character of a progress string; logs and changes nothing when the
// string cannot hold it (unread record, a string shorter than the ID).
void ChangeOneLevel(const char* key, const std::string& confirmed, int levelID, char value,
                    void (ClientUserDataManager::*write)(const std::string&)) {
    // With progress "1000", level 3 and value '1', the changed string is "1010".
    std::optional<std::string> changed = SyncData::WithLevel(CurrentProgress(key, confirmed), levelID, value);
    if (!changed) {
        LogError(std::string("Level progress ") + key + " cannot hold level " + std::to_string(levelID) +
                 "; nothing changed");
        return;
    }
    // The whole string is cached and written, not the single character. As it already contains the
    // open writes, SyncAll can leave out older values of the same key.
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
    // The call hands back the currency grants that this confirmation releases. They are journal
    // entries already, so they go straight to SendCurrencyChange, which does not journal them
    // again.
    for (const Entry& grant : CacheManager::ConfirmJournalEntry(id, save)) {
        LogInfo("Purchase confirmed; granting " + std::to_string(grant.amount) + " " + grant.currency);
        // Without the record store the grant stays open for the next start.
        if (Store()) Store()->SendCurrencyChange(grant);
    }
}

void SyncDataManager::DropSyncRequest(const std::string& id, bool save) { CacheManager::RemoveJournalEntry(id, save); }

std::vector<Entry> SyncDataManager::OpenEntries() { return CacheManager::OpenEntries(); }

std::int64_t SyncDataManager::OpenSpending(const std::string& currency) {
    // Counts only the negative changes and returns them as a positive total: open changes of -30,
    // +10 and -5 give 35. The 64-bit total leaves room for many large amounts.
    std::int64_t spending = 0;
    for (const Entry& entry : CacheManager::OpenEntries()) {
        if (entry.currency == currency && entry.amount < 0) spending -= entry.amount;
    }
    return spending;
}

std::optional<std::string> SyncDataManager::LatestOpenValue(const std::string& key) {
    const std::vector<Entry>& entries = CacheManager::OpenEntries();
    // Entries are kept oldest first, so walking from the back makes the first match the newest.
    // Currency changes are passed over because they carry an amount, not a value that replaces
    // another.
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
            // With open writes A, +10 coins and B, where A and B share a key, the coins are sent
            // and then B. A currency change is an addition, so leaving out an older one would lose
            // its amount.
            if (!superseded) entries.push_back(*it);
        }
        LogInfo("Sending " + std::to_string(entries.size()) + " queued writes again...");
        for (const Entry& entry : entries) {
            if (entry.IsCurrencyChange())
                Store()->SendCurrencyChange(entry);
            else if (IsLoadoutCodeKey(entry.key))
                Store()->SendLoadoutCodeWrite(entry);
            else
                Store()->SendRecordWrite(entry);
        }
    });
}

void SyncDataManager::CacheLoadout() {
    if (!Store() || !PlayerInventory::Instance()) {
        LogError("Error Caching Loadout...");
        return;
    }
    LogInfo("Caching Loadout...");
    StartOnStore([] {
        PlayerInventory* inventory = PlayerInventory::Instance();
        if (!inventory) {
            LogError("No in-level inventory to fill from the loadout");
            return;
        }
        // An open loadout write wins over the record's text; otherwise the player would get back
        // the loadout from before the latest change.
        const std::string text = CurrentProgress(SyncData::KEY::PLAYER_LOADOUT, Store()->LoadoutData);
        // A text that does not read leaves the inventory's loadouts and the cache as they are.
        if (!Loadout::RestoreFromLoadoutDataString(*inventory, text)) return;
        CacheManager::Save(SyncData::KEY::PLAYER_LOADOUT, text);
    });
}

void SyncDataManager::UploadLoadout() {
    PlayerInventory* inventory = PlayerInventory::Instance();
    if (!Store() || !inventory) {
        LogError("Error Uploading Loadout...");
        return;
    }
    LogInfo("Uploading Loadout...");
    // The text is built whole from the inventory and needs no confirmed value to start from, so
    // this does not wait for the record.
    const std::string text = Loadout::ParseAllToLoadoutDataString(*inventory);
    CacheManager::Save(SyncData::KEY::PLAYER_LOADOUT, text);
    Store()->SetLoadoutData(text);
}

void SyncDataManager::CacheLevelProgress() {
    if (!Store() || !LevelLoader::Instance()) {
        LogError("Error Caching Level Progress...");
        return;
    }
    LogInfo("Caching Level Progress...");
    StartOnStore([] {
        LevelSaveData* list = LevelSaveData::Instance();
        if (!list) {
            LogError("No level list to fill from the level progress");
            return;
        }
        const std::string unlock =
            CurrentProgress(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, Store()->LevelUnlockedData);
        const std::string complete =
            CurrentProgress(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, Store()->LevelCompletedData);
        // Copies the pointers, not the levels, so the setters below change the same Level objects
        // the list holds.
        const std::vector<std::shared_ptr<Level>> levels = list->Levels;
        const int count = static_cast<int>(levels.size());
        // Both lengths are tested before the first level is touched: a short string would be read
        // past its end in the loop, after some levels had already changed. A longer one is
        // accepted, so 25 characters for 10 levels use the first 10.
        if (unlock.size() < levels.size() || complete.size() < levels.size()) {
            LogError("Level progress is shorter than the level list (or was not read); nothing changed");
            return;
        }
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            Level& level = *levels[at];
            // IDs are set from the list position, which keeps them in step with the strings: the
            // level at index 0 gets ID 1 and the character at index 0.
            level.SetId(i + 1);
            level.SetUnlocked(SyncData::IsUnlocked(unlock[at]));
            // A character that is no digit becomes rating -1, which Uploadable refuses, so it is
            // not sent back as a rating.
            level.SetRating(static_cast<Enumerators::LevelRating>(SyncData::Rating(complete[at])));
        }
        for (const auto& level : levels) engine::Debug::Log("level element is " + level->ToString());
        for (int id = 1; id <= count; ++id) {
            engine::Debug::Log(engine::NumberText::Format("Unlock level {0} / {1}: {2}", id, count,
                                                          levels[static_cast<std::size_t>(id - 1)]->GetUnlocked()));
        }
        CacheManager::Save(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, unlock);
        CacheManager::Save(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, complete);
        // Comes after both Save calls so that the file holds the unlock and completion strings of
        // the same load.
        CacheManager::SaveFile();
        // The map is refreshed last, when the levels already carry their new state. The loader is
        // looked up again because it may have gone during the wait.
        if (LevelLoader* loader = LevelLoader::Instance()) loader->RefreshLevelMap();
    });
}

void SyncDataManager::UploadLevelProgress() {
    if (!Store() || !LevelLoader::Instance()) {
        LogError("Error Uploading Level Progress...");
        return;
    }
    LogInfo("Uploading Level Unlock & Complete Progress - All Levels...");
    StartOnStore([] {
        LevelSaveData* list = LevelSaveData::Instance();
        if (!list) {
            LogError("No level list to upload the level progress from");
            return;
        }
        // Both strings are finished before anything is cached or sent, so one level without a
        // valid rating stops the upload and leaves cache and record alone.
        std::string unlock;
        std::string complete;
        for (int id = 1; id <= static_cast<int>(list->Levels.size()); ++id) {
            // The list's own operator takes the level ID, counted from 1, unlike the Levels
            // vector, which counts from 0.
            std::shared_ptr<Level> level = (*list)[id];
            if (!Uploadable(level)) {
                LogError("Level " + std::to_string(id) + " has no rating to upload; nothing changed");
                return;
            }
            unlock += level->GetUnlocked() ? '1' : '0';
            // Uploadable limits the rating to 0 to 3, so this adds exactly one character and keeps
            // each level at index ID - 1. Three levels, the first two unlocked, rated 3, 1 and 0,
            // give "110" and "310".
            complete += std::to_string(static_cast<int>(level->GetRating()));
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
        LevelSaveData* list = LevelSaveData::Instance();
        // A missing list is turned into a null level, so the test below reports it in the same way
        // as a level without a rating.
        std::shared_ptr<Level> level = list ? (*list)[levelID] : nullptr;
        if (!Uploadable(level)) {
            LogError("Level " + std::to_string(levelID) + " has no rating to upload; nothing changed");
            return;
        }
        // The rating becomes its digit, so 2 gives '2'. This relies on the Uploadable test above:
        // a rating of -1 would give '/', the character before '0'.
        ChangeOneLevel(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, Store()->LevelCompletedData, levelID,
                       static_cast<char>('0' + static_cast<int>(level->GetRating())),
                       &ClientUserDataManager::SetLevelCompleted);
    });
}

void SyncDataManager::UploadeLevelUnlockProgress(int levelID) {
    if (!Store()) {
        LogError("Error Uploading Level Unlock Progress - Single Level...");
        return;
    }
    LogInfo("Uploading Level Unlock Progress - Single Level...");
    StartOnStore([levelID] {
        // Only '1' is ever written here, so no Level object is needed; an ID the string cannot
        // hold is caught in ChangeOneLevel.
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
        // Idle coins not yet sent (the fraction of a coin) are the running game's own.
        currency->SetCoins(static_cast<float>(store.ClientCoinCounts) + currency->_idleCoinsUnsent);
        currency->_gems = static_cast<float>(store.ClientGemCounts);
        // The cache takes the backend's whole balance without the idle fraction: with 120
        // confirmed and 0.4 unsent, the game holds 120.4 and the cache "120".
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
        // Both sums are made in double, because a float holds whole numbers exactly only up to
        // 16777216 and would round a larger balance.
        CacheManager::Save(
            SyncData::KEY::PLAYER_CURRENCY_GEM,
            engine::NumberText::ToString(store.ClientGemCounts + static_cast<double>(currency->gainedGems)));
        store.ModifyPlayerCoinCountByValue(WholeAmount(currency->gainedCoins));
        store.ModifyPlayerGemCountByValue(WholeAmount(currency->gainedGems));
        // Cleared after both amounts have been handed over; gains left standing would be added
        // again by the next upload.
        currency->gainedCoins = 0.0f;
        currency->gainedGems = 0.0f;
    });
}

void SyncDataManager::SubmitSurvey(const std::string& text) {
    if (!Store() || !LevelLoader::Instance()) {
        LogError("Error Submitting...");
        return;
    }
    LogInfo("Submitting Survey...");
    // The text is captured by value because the lambda may run long after the caller's string is
    // gone.
    StartOnStore([text] { Store()->SubmitSurvey(text); });
}

void SyncDataManager::SafelyEraseCache() {
    // The open writes are kept in the cache file, so deleting it now would lose them; kept, they
    // can be sent again by SyncAll on the next start.
    if (CacheManager::HasUnfinishedTasks()) {
        LogInfo("Local Cache Queued for Uploading...");
        return;
    }
    CacheManager::DeleteFile();
}

} // namespace Tallowick::Wrenfall

/*
 * Tests the operations that move level progress, currency, loadouts and survey text between the
 * game objects, the record store, the local cache and the backend. A typical test fills the record
 * through RecordLoaded, calls an operation and then steps the world, since the operation logs its
 * start at once but does its work in a later Step. A queued write stays open in the journal until
 * it is completed, so the tests look at sent values, cached values and the number of open entries
 * at different steps. LoadoutSyncTest adds an inventory with weapon items for the loadout round
 * trip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SyncTestSupport.hpp"
#include "account/CurrencyManager.hpp"
#include "account/SyncDataManager.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/items/Loadout.hpp"
#include "engine/resources/Resources.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelSelectManager.hpp"

namespace {

using Tallowick::Wrenfall::CurrencyManager;
using Tallowick::Wrenfall::SyncDataManager;
using namespace sync_test;

const std::string header = SyncDataManager::DEBUG_LOG_HEADER;

class SyncDataManagerTest : public SyncFixture {
protected:
    // The story-level loader the level operations ask for, with a map whose painting
    // shows each refresh ("Unlocking level N" for every unlocked level); the map's object
    // stays inactive, so its start does not install the demo levels.
    void AddLevelLoader() {
        auto* loader = Create("LevelLoader")->AddComponent<Tallowick::Wrenfall::LevelLoader>();
        engine::GameObject* map = Create("Level map");
        map->SetActive(false);
        loader->levelMap = map->AddComponent<Tallowick::Wrenfall::LevelSelectManager>();
        // Lets the new objects start, then empties the log so that Refreshes counts only the
        // paintings the test causes.
        Step();
        Log().Clear();
    }
    // Relies on level 1 being unlocked in every painting and on levels 10 to 19 staying locked,
    // since their lines begin with the same text.
    int Refreshes() { return Log().Count("Unlocking level 1"); }
    // Callers Step after this so that the CurrencyManager can start, which is when it takes its
    // balances from the record; set the record's counts first.
    CurrencyManager* AddGameManager() {
        engine::GameObject* gameManager = Create("GameManager");
        gameManager->tag = "GameManager";
        gameManager->AddComponent<Tallowick::Wrenfall::GameManager>();
        return gameManager->AddComponent<CurrencyManager>();
    }
};

// Every level starts out wrong, with id 0, unlocked and rated three, so the expected state can
// only come from the default progress strings.
TEST_F(SyncDataManagerTest, ANewPlayersProgressUnlocksLevelOneOnlyAndRefreshesTheMap) {
    AddLevelLoader();
    RecordLoaded();
    for (const auto& level : levels->Levels) {
        level->SetId(0);
        level->SetUnlocked(true);
        level->SetRating(Tallowick::Wrenfall::Enumerators::LevelRating::Three);
    }
    SyncDataManager::CacheLevelProgress();
    EXPECT_TRUE(Log().Contains(header + "Caching Level Progress..."));
    Step();
    for (int id = 1; id <= 25; ++id) {
        const Level& level = *levels->Levels[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(level.GetID(), id);
        EXPECT_EQ(level.GetUnlocked(), id == 1) << id;
        EXPECT_EQ(RatingOf(*levels, id), 0) << id;
    }
    EXPECT_TRUE(Log().Contains("level element is Level 25"));
    EXPECT_TRUE(Log().Contains("Unlock level 1 / 25: True"));
    EXPECT_TRUE(Log().Contains("Unlock level 2 / 25: False"));
    EXPECT_EQ(CacheManager::Load("LEVEL_PROGRESS_UNLOCK"), SyncData::VALUE::DEFAULT_LEVEL_UNLOCK_STRING);
    EXPECT_EQ(CacheManager::Load("LEVEL_PROGRESS_COMPLETE"), SyncData::VALUE::DEFAULT_LEVEL_COMPLETE_STRING);
    EXPECT_TRUE(std::filesystem::exists(CacheManager::CacheLocation()));
    EXPECT_EQ(Refreshes(), 1);
}

// Character n - 1 belongs to level n. The unlock string 11x1 therefore leaves level 3 locked, and
// the completion string 3x20 gives level 1 a three, level 2 minus one for the x, and level 3 a
// two.
TEST_F(SyncDataManagerTest, ProgressCharactersReadAsUnlockedAndRatingOrMinusOne) {
    AddLevelLoader();
    RecordLoaded();
    store->LevelUnlockedData = Progress("11x1");
    store->LevelCompletedData = Progress("3x20");
    SyncDataManager::CacheLevelProgress();
    Step();
    EXPECT_TRUE((*levels)[2]->GetUnlocked());
    EXPECT_FALSE((*levels)[3]->GetUnlocked()) << "anything but '1' is locked";
    EXPECT_EQ(RatingOf(*levels, 1), 3);
    EXPECT_EQ(RatingOf(*levels, 2), -1) << "not a digit";
    EXPECT_EQ(RatingOf(*levels, 3), 2);
}

// Completing level 3 with rating 2 changes index 2 of the completion string, so 310 at the front
// becomes 312. Unlocking level 4 changes index 3 of the other, from 1110 to 1111. The remaining
// characters must stay in place, because each position stands for one level.
TEST_F(SyncDataManagerTest, CompletingALevelChangesOneCharacterOfEachStringAndKeepsTheirLength) {
    RecordLoaded();
    store->LevelUnlockedData = Progress("111");
    store->LevelCompletedData = Progress("31");
    Rate(*levels, 3, 2);
    SyncDataManager::UploadLevelCompleteProgress(3);
    SyncDataManager::UploadeLevelUnlockProgress(4);
    EXPECT_TRUE(Log().Contains(header + "Uploading Level Complete Progress - Single Level..."));
    EXPECT_TRUE(Log().Contains(header + "Uploading Level Unlock Progress - Single Level..."));
    Step();
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_COMPLETE"), std::vector<std::string>{Progress("312")});
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_UNLOCK"), std::vector<std::string>{Progress("1111")});
    EXPECT_EQ(CacheManager::Load("LEVEL_PROGRESS_COMPLETE"), Progress("312"));
    // The first Step sends both writes and caches them; their answers are taken in by the second,
    // so the entries are still open here.
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2);
    Step();
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0) << "both confirmed";
    EXPECT_EQ(store->LevelCompletedData, Progress("312"));
}

// Answers are held back throughout, so the second pair of writes must start from the first pair's
// open values. Starting from the progress the record was loaded with would send 01 for the
// completions and wipe out the rating of level 1.
TEST_F(SyncDataManagerTest, ChangesMadeBeforeTheFirstIsConfirmedBuildOnEachOther) {
    RecordLoaded();
    backend.SetHolding(true);
    Rate(*levels, 1, 3);
    SyncDataManager::UploadLevelCompleteProgress(1);
    SyncDataManager::UploadeLevelUnlockProgress(2);
    Step();
    Rate(*levels, 2, 1);
    SyncDataManager::UploadLevelCompleteProgress(2);
    SyncDataManager::UploadeLevelUnlockProgress(3);
    Step();
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_COMPLETE"), (std::vector<std::string>{Progress("3"), Progress("31")}));
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_UNLOCK"), (std::vector<std::string>{Progress("11"), Progress("111")}));
    EXPECT_EQ(SyncDataManager::LatestOpenValue("LEVEL_PROGRESS_UNLOCK"), Progress("111"));
}

// Each of the four calls must end in a "nothing changed" line and queue no entry, which is why
// ClientReady stays true.
TEST_F(SyncDataManagerTest, UnreadableProgressChangesNothing) {
    RecordLoaded();
    store->LevelCompletedData = "31";
    Rate(*levels, 3, 2);
    SyncDataManager::UploadLevelCompleteProgress(3);
    // Ids run from 1 to 25, so 0 and 26 are the nearest values outside the range on either side.
    SyncDataManager::UploadeLevelUnlockProgress(0);
    SyncDataManager::UploadeLevelUnlockProgress(26);
    levels->Levels.pop_back();
    SyncDataManager::UploadLevelCompleteProgress(25); // no such level in the list
    Step(2);
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 0);
    EXPECT_TRUE(SyncDataManager::ClientReady());
    EXPECT_EQ(Log().Count("nothing changed"), 4);

    AddLevelLoader();
    store->LevelUnlockedData.clear(); // the record was never read
    // With an empty unlock string the operation must have no effect: the rating set here by hand
    // survives, the map is not repainted and the unlock key does not reach the cache.
    Rate(*levels, 1, 2);
    SyncDataManager::CacheLevelProgress();
    Step();
    EXPECT_EQ(RatingOf(*levels, 1), 2);
    EXPECT_EQ(Refreshes(), 0);
    EXPECT_FALSE(CacheManager::ExistKey("LEVEL_PROGRESS_UNLOCK"));
}

TEST_F(SyncDataManagerTest, OperationsWaitForTheRecordAndLogTheirErrorTextWhenACollaboratorIsMissing) {
    // Binds the cache without marking the record ready, so the unlock call has only the record
    // left to wait for. It is kept and not dropped, and goes out once RecordLoaded has run.
    CacheManager::Init(playerId, securityValue);
    SyncDataManager::UploadeLevelUnlockProgress(2);
    Step(5);
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 0) << "the record is not loaded yet";
    RecordLoaded();
    Step();
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_UNLOCK"), std::vector<std::string>{Progress("11")});

    // No level loader, no game manager and no in-level inventory.
    const std::vector<std::pair<std::function<void()>, std::string>> missing = {
        {SyncDataManager::CacheLoadout, "Error Caching Loadout..."},
        {SyncDataManager::UploadLoadout, "Error Uploading Loadout..."},
        {SyncDataManager::CacheLevelProgress, "Error Caching Level Progress..."},
        {SyncDataManager::UploadLevelProgress, "Error Uploading Level Progress..."},
        {SyncDataManager::CacheCurrency, "Error Caching Currency..."},
        {SyncDataManager::UploadCurrency, "Error Uploading Currency..."},
        {[] { SyncDataManager::SubmitSurvey("5 stars"); }, "Error Submitting..."},
    };
    // DestroyImmediate takes the store away without a Step, so the calls below find it gone
    // straight away.
    engine::Object::DestroyImmediate(store->gameObject);
    const std::vector<std::pair<std::function<void()>, std::string>> noStore = {
        {[] { SyncDataManager::UploadLevelCompleteProgress(1); },
         "Error Uploading Level Complete Progress - Single Level..."},
        {[] { SyncDataManager::UploadeLevelUnlockProgress(2); },
         "Error Uploading Level Unlock Progress - Single Level..."},
    };
    for (const auto& cases : {missing, noStore}) {
        for (const auto& [operation, error] : cases) {
            // Clearing before each call lets the check demand exactly one line, so an operation
            // that logged its normal start line before the error would fail.
            Log().Clear();
            operation();
            const auto lines = Log().Lines();
            ASSERT_EQ(lines.size(), 1u) << error;
            EXPECT_EQ(lines[0].text, header + error);
            EXPECT_EQ(lines[0].severity, engine::LogSeverity::Error);
        }
    }
}

// The full upload writes one character per level in the list and not a fixed 25, so the three
// levels made here give 110 and 300.
TEST_F(SyncDataManagerTest, TheFullUploadsAndTheSurveyGoThroughTheRecordStore) {
    AddLevelLoader();
    RecordLoaded();
    MakeLevels(*levels, 3);
    Rate(*levels, 1, 3);
    (*levels)[2]->SetUnlocked(true);
    SyncDataManager::UploadLevelProgress();
    SyncDataManager::SubmitSurvey("5 stars");
    EXPECT_TRUE(Log().Contains(header + "Uploading Level Unlock & Complete Progress - All Levels..."));
    EXPECT_TRUE(Log().Contains(header + "Submitting Survey..."));
    Step();
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_UNLOCK"), std::vector<std::string>{"110"});
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_COMPLETE"), std::vector<std::string>{"300"});
    EXPECT_EQ(WritesOf("SURVEY_RESULT"), std::vector<std::string>{"5 stars"});
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2) << "the survey is not a counted write";
}

// The two balances differ so that a swap of coins and gems would show, both in the manager's
// floats and in the cached decimal text.
TEST_F(SyncDataManagerTest, TheCurrencyManagerStartsFromTheRecordBalances) {
    RecordLoaded();
    store->ClientCoinCounts = 40;
    store->ClientGemCounts = 5;
    CurrencyManager* currency = AddGameManager();
    Step(2);
    EXPECT_TRUE(Log().Contains(header + "Caching Currency..."));
    EXPECT_TRUE(Log().Contains(" ClientUserDataManager.Instance.ClientCoinCounts is 40"));
    EXPECT_EQ(currency->GetCoins(), 40.0f);
    EXPECT_EQ(currency->GetGems(), 5.0f);
    EXPECT_EQ(CacheManager::Load("CN"), "40");
    EXPECT_EQ(CacheManager::Load("GM"), "5");
}

// The running count already holds the 12 gained coins, so the cached value must be the confirmed
// 100 plus 12. Adding the gain to the running count would give 124.
TEST_F(SyncDataManagerTest, UploadingGainsSendsWholeAmountsOnceAndCachesTheConfirmedBalancePlusTheGain) {
    RecordLoaded();
    store->ClientCoinCounts = 100;
    backend.SetBalance("CN", 100);
    CurrencyManager* currency = AddGameManager();
    Step(2);
    currency->SetCoins(112.0f); // the level's pickups went through the running count
    currency->gainedCoins = 12.0f;
    SyncDataManager::UploadCurrency();
    EXPECT_TRUE(Log().Contains(header + "Uploading Currency..."));
    Step();
    EXPECT_EQ(backend.CountCalls("AddUserVirtualCurrency"), 1);
    EXPECT_EQ(backend.CountCalls("SubtractUserVirtualCurrency"), 0);
    EXPECT_EQ(backend.LastRequest<platform::AddUserVirtualCurrencyRequest>("AddUserVirtualCurrency").amount, 12);
    EXPECT_EQ(CacheManager::Load("CN"), "112") << "not the running 112 plus 12 again";
    EXPECT_EQ(CacheManager::Load("GM"), "0");
    // The gains go back to zero after the upload, otherwise the next one would send the same coins
    // again.
    EXPECT_EQ(currency->gainedCoins, 0.0f);
    EXPECT_EQ(currency->gainedGems, 0.0f);

    // Fractions are cut toward zero: 2.75 coins send 2, and -0.5 gems become 0 and send nothing,
    // whereas rounding down would subtract 1.
    currency->gainedCoins = 2.75f;
    currency->gainedGems = -0.5f;
    SyncDataManager::UploadCurrency();
    Step();
    EXPECT_EQ(backend.LastRequest<platform::AddUserVirtualCurrencyRequest>("AddUserVirtualCurrency").amount, 2)
        << "the fraction is dropped";
    EXPECT_EQ(backend.CountCalls("SubtractUserVirtualCurrency"), 0);
}

// The five entries come down to four sends because c2 replaces c1 under the same key, which leaves
// the loadout, c2, the coins and the gems. Two of these are user-data updates and two are currency
// calls.
TEST_F(SyncDataManagerTest, SyncAllSendsTheOpenEntriesAgainOnceTheRecordIsLoaded) {
    CacheManager::Init(playerId, securityValue);
    const std::string loadout = "02,03:00,00:00,00,00,00,00,00,00,00,00,00,00;>1";
    // The fields are the request id, the data key and its value, then the currency code and
    // amount; each entry here fills either the key and value or the currency pair.
    SyncDataManager::QueueSyncRequest({"l1", "LOADOUT", loadout, "", 0}, false);
    SyncDataManager::QueueSyncRequest({"c1", "LEVEL_PROGRESS_COMPLETE", Progress("3"), "", 0}, false);
    SyncDataManager::QueueSyncRequest({"coins", "", "", "CN", 5}, false);
    SyncDataManager::QueueSyncRequest({"c2", "LEVEL_PROGRESS_COMPLETE", Progress("32"), "", 0}, false);
    SyncDataManager::QueueSyncRequest({"gems", "", "", "GM", -3}, true);
    EXPECT_FALSE(SyncDataManager::ClientReady());
    // One early call is enough: it stays pending through these steps and sends in the first Step
    // after RecordLoaded.
    SyncDataManager::SyncAll();
    Step(3);
    EXPECT_TRUE(backend.Calls().empty()) << "waits for the record";
    RecordLoaded();
    Step();
    EXPECT_TRUE(Log().Contains(header + "Sending 4 queued writes again..."));
    EXPECT_EQ(WritesOf("LOADOUT"), std::vector<std::string>{loadout});
    EXPECT_EQ(WritesOf("LEVEL_PROGRESS_COMPLETE"), std::vector<std::string>{Progress("32")}) << "only the newest value";
    ASSERT_EQ(backend.CountCalls("AddUserVirtualCurrency"), 1);
    // A resend keeps the entry's own id, which is what lets a backend tell it from a new gain.
    EXPECT_EQ(backend.LastRequest<platform::AddUserVirtualCurrencyRequest>("AddUserVirtualCurrency").requestId,
              "coins");
    // The amount of -3 goes out as a subtraction of 3.
    EXPECT_EQ(backend.LastRequest<platform::SubtractUserVirtualCurrencyRequest>("SubtractUserVirtualCurrency").amount,
              3);
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 2);
    Step();
    EXPECT_TRUE(SyncDataManager::ClientReady());
    EXPECT_EQ(store->LevelCompletedData, Progress("32"));
    EXPECT_EQ(store->LoadoutData, loadout);
}

TEST_F(SyncDataManagerTest, QuittingKeepsTheFileOnlyWhileWritesAreOpen) {
    SyncDataManager::SafelyEraseCache();
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "NOT INITIALISED."));

    CacheManager::Init(playerId, securityValue);
    // The id field is left empty, so the returned id is needed to complete the entry later.
    const std::string id = SyncDataManager::QueueSyncRequest({"", "", "", "CN", 5}, true);
    Log().Clear();
    SyncDataManager::SafelyEraseCache();
    EXPECT_TRUE(Log().Contains(header + "Local Cache Queued for Uploading..."));
    EXPECT_TRUE(std::filesystem::exists(CacheManager::CacheLocation()));

    // Closing the only open entry is what lets the next call delete the file.
    SyncDataManager::CompleteSyncRequest(id, true);
    SyncDataManager::SafelyEraseCache();
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "CACHE FILE DELETED."));
    EXPECT_FALSE(std::filesystem::exists(CacheManager::CacheLocation()));
}

} // namespace

namespace {

using namespace Tallowick::Wrenfall;

class LoadoutSyncTest : public sync_test::SyncFixture {
protected:
    // The item database is static and would outlive the world, so it is emptied here before the
    // base fixture tears down.
    void TearDown() override {
        ItemDatabase::Clear();
        sync_test::SyncFixture::TearDown();
    }
    // An inventory holding one loadout (the Blender Gun and the Rifle Gun) in all four entries.
    PlayerInventory* Inventory() {
        ItemDefinitionLoader::Register();
        ItemDatabase::Initialise(engine::Resources::LoadAll<InventoryItem>("Items/Weapons"));
        auto* inventory = Create("Player2D")->AddComponent<PlayerInventory>();
        inventory->isLoadoutInitialised = true;
        auto loadout = std::make_shared<Loadout>();
        loadout->equipment->weapons = {engine::Resources::Load<UtilityItem>("Items/Weapons/BlenderGun"),
                                       engine::Resources::Load<UtilityItem>("Items/Weapons/RifleGun")};
        // All four entries point to one shared Loadout, so a change through one shows in all until
        // stored loadouts replace them.
        inventory->loadouts.assign(4, loadout);
        return inventory;
    }
};

TEST_F(LoadoutSyncTest, TheStoredLoadoutFillsTheInventoryAndTheInventoryIsWrittenBack) {
    PlayerInventory* inventory = Inventory();
    const std::string before = Loadout::ParseAllToLoadoutDataString(*inventory);
    SyncDataManager::CacheLoadout();
    Step(3);
    EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(*inventory), before) << "nothing before the record has loaded";

    // A stored text that does not read leaves the inventory and the cache alone.
    RecordLoaded();
    // The CacheLoadout call from before the record loaded is still pending and meets this text in
    // the next Step.
    store->LoadoutData = "not a loadout";
    Step();
    EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(*inventory), before);
    EXPECT_FALSE(CacheManager::ExistKey("LOADOUT"));

    store->LoadoutData = SyncData::VALUE::DEFAULT_LOADOUT_STRING;
    SyncDataManager::CacheLoadout();
    Step();
    for (const auto& loadout : inventory->loadouts) {
        EXPECT_EQ(InventoryItem::TryGetItemID(loadout->equipment->weapons[0]), 1);
        EXPECT_EQ(InventoryItem::TryGetItemID(loadout->equipment->weapons[1]), 2);
    }
    // Separate objects matter for the change below, which must reach the third loadout alone.
    EXPECT_NE(inventory->loadouts[0], inventory->loadouts[1]) << "the stored loadouts are separate";
    EXPECT_EQ(CacheManager::Load("LOADOUT"), SyncData::VALUE::DEFAULT_LOADOUT_STRING);

    inventory->loadouts[2]->equipment->weapons[0] = engine::Resources::Load<UtilityItem>("Items/Weapons/Shotgun");
    SyncDataManager::UploadLoadout();
    Step();
    // The expected text is taken from the inventory after the change, so the sent and the cached
    // value must both carry the Shotgun.
    const std::string written = Loadout::ParseAllToLoadoutDataString(*inventory);
    EXPECT_EQ(WritesOf("LOADOUT"), std::vector<std::string>{written});
    EXPECT_EQ(CacheManager::Load("LOADOUT"), written);
}

} // namespace

#pragma once
// The client's one in-memory copy of the signed-in player's record. After
// sign-in it sends four start-up requests (player data, currency balances,
// title data, segments), holds the home scene back until all four have
// answered and the journalled writes of earlier runs are confirmed (10 s of
// real time at most), then writes changed keys back one at a time, changes
// the two currency balances, runs the title's two server scripts and signs
// the player out. Created once per app (the app installs it) and kept across
// scene loads; a later copy destroys its own object.
//
// Counted writes (the loadout record, the two progress strings, currency
// changes) are journalled through SyncDataManager before they are sent, and
// closed when the backend confirms them, so a kill or an offline run loses
// none of them; SyncDataManager::SyncAll replays open entries through
// SendRecordWrite and SendCurrencyChange. No token, ticket or security value
// is ever logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/BackendEntity.hpp"
#include "account/CacheManager.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/resources/ScriptableObject.hpp"
#include "multiplayer/MultiplayerRunningEnv.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/BackendRequests.hpp"

namespace Tallowick::Wrenfall {

class ClientConnectionStatus;
class GameLevelsContainer;
class MultiplayerErrorPanel;
class PlayerController;
class PlayerInventory;

class ClientUserDataManager : public engine::Behaviour {
public:
    // Remembered sign-in keys of the protected store; LogOut deletes them.
    static constexpr const char* SocialNetworkTokenStore = "FBToken";
    static constexpr const char* GamesServiceAuthKeyStore = "GPGKey";
    static constexpr const char* AnonymouslyLogInToken = "AnonymouslyLogInToken";
    static constexpr char SEPARATOR_SELECTION = '>';
    static constexpr char SEPARATOR_SET = ';';
    static constexpr const char* DEBUG_LOG_HEADER = "<b><color=#6e4a00>[CLIENT DATA MANAGER]</color></b> ";

    static constexpr const char* SignInSceneName = "BackendAuthScene (FMM)";
    static constexpr const char* DefaultHomeSceneName = "HomeScene";
    // Longest real-time wait of the gate for the pending writes to be confirmed.
    static constexpr float PendingWriteWaitSeconds = 10.0f;
    // Player record and title data keys.
    static constexpr const char* SecurityHashKey = "SECURITY_HASH";
    static constexpr const char* EquippedItemsKey = "Equipped Items";
    static constexpr const char* EquippedCostumesKey = "Equipped Costumes";
    static constexpr const char* QuestionnairesKey = "V_1.0_Questionnaires";
    static constexpr const char* DefaultWeaponLoadoutCode = "03_14_03_14_03_14_03_14>1";
    static constexpr const char* DefaultCostumeLoadoutCode = "01;01;01;01>01";
    static constexpr const char* WeaponLoadoutPlaceholder = "equipped items";
    static constexpr const char* CostumeLoadoutPlaceholder = "equipped costumes";

    // Null until the first copy is created, and again once it is destroyed.
    static ClientUserDataManager* Instance();
    // The app's own version (the project's), e.g. "1.0.0".
    static std::string AppVersion();

    // Fields in the game's order, with their initial values.
    // The story menu's level names; read by the name-based menu loader and its level selection.
    std::shared_ptr<GameLevelsContainer> levelsContainer;
    bool isUserDataReady = false;
    bool isUserInventoryReady = false;
    bool isTitleDataReady = false;
    bool isPlayerSegmentsReady = false;
    bool LoadoutFound = false;
    std::string tempNewLoadoutString;
    // "LOADOUT": the loadout record text; empty until the record has been read.
    std::string LoadoutData;
    std::string pendingLoadoutData;
    // The level progress strings; empty until the record has been read.
    std::string LevelCompletedData;
    std::string LevelUnlockedData;
    std::string pendingLevelCompletedData;
    std::string pendingLevelUnlockedData;
    // -1 while the title has not named one.
    std::int32_t PrivacyPolicyRevision = -1;
    std::optional<std::string> PrivacyPolicyContent;
    // Made in this run; held until its upload has succeeded. Never logged.
    std::string generatedHash;
    std::string costumeString = DefaultCostumeLoadoutCode;
    std::string tempNewcostumeString;
    std::vector<std::string> clientVersion;
    std::vector<std::string> serverVersion;
    std::string ClientUserName;
    std::int32_t ClientCoinCounts = 0;
    std::int32_t ClientGemCounts = 0;
    // The player the analytics events last found (ClientUserDataManagerAnalytics.cpp).
    engine::Ref<engine::GameObject> _player;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<PlayerInventory> _playerInventory;
    engine::Ref<ClientConnectionStatus> clientConnectionStatus;
    engine::Ref<MultiplayerErrorPanel> multiplayerErrorPanel;
    std::shared_ptr<MultiplayerRunningEnv> multiplayerRunningEnv;
    BackendEntity MyEntity;
    std::string LoadoutString = WeaponLoadoutPlaceholder;
    // The record holds the lobby feedback form's answer: the form is not offered again.
    bool QuestionnaireAnswered = false;

    ClientConnectionStatus* GetClientConnectionStatus() const { return clientConnectionStatus.Get(); }
    MultiplayerErrorPanel* GetMultiplayerErrorPanel() const { return multiplayerErrorPanel.Get(); }
    // The running-environment setting's answer; without one the game runs locally, its default.
    bool IsRunningLocally() const { return !multiplayerRunningEnv || multiplayerRunningEnv->IsRunningLocally(); }

    // Start-up, in calling order.
    void Awake() override;
    // Called by sign-in once the profile has arrived: a new entity, then the four requests.
    void SetPlayerBackendEntity(const std::string& id, const std::string& type);
    void GetPlayerDataFromBackend();
    bool IsFullyInitialised() const;
    // Shows the sign-in loading panel and starts the gate that opens the home scene.
    void LoadFinalMainMenu();
    // Accepts every pair of versions.
    bool VersionCheck(const std::vector<std::string>& clientParts, const std::vector<std::string>& serverParts) const;

    // Counted one-key writes: pending field, journal entry, then the request.
    void SetLoadoutData(const std::string& text);
    void SetLevelCompleted(const std::string& text);
    void SetLevelUnlocked(const std::string& text);
    // The unlock string first, then the completion string: two counted writes.
    void SetLevelProgress(const std::string& unlockText, const std::string& completionText);
    // Uncounted: "SECURITY_HASH"; the cache binds once it is stored.
    void SetHash(const std::string& value);
    // Uncounted: "SURVEY_RESULT", then the survey script.
    void SubmitSurvey(const std::string& text);
    // Told once whether a currency change was confirmed (true) or refused for
    // good (false); not told while it stays open for a later replay, nor after
    // sign-out.
    using CurrencyChangeCompletion = std::function<void(bool confirmed)>;
    // Counted signed changes of "CN" and "GM"; 0 sends nothing. A purchase
    // charge carries the pack's grant, which the journal opens once the charge
    // is confirmed (in this run or on replay).
    void ModifyPlayerCoinCountByValue(std::int32_t value, CurrencyChangeCompletion completion = {},
                                      CacheManager::Grant grant = {});
    void ModifyPlayerGemCountByValue(std::int32_t value, CurrencyChangeCompletion completion = {},
                                     CacheManager::Grant grant = {});
    void GetClientCoinCountsFromDatabase();
    void AddKillsToLeaderBoard(std::int32_t kills);
    void CloudCompleteSurvey();
    // Forgets the remembered sign-in, closes the game's persistent objects,
    // resets the readiness flags and the record, unbinds the cache and opens
    // the sign-in scene.
    void LogOut();

    // Sends one journalled entry without journalling it again (fresh writes
    // and replays). A record write adopts the pending text of its key on
    // success; a currency change stores the balance. Confirmed entries close.
    void SendRecordWrite(const CacheManager::JournalEntry& entry);
    void SendCurrencyChange(const CacheManager::JournalEntry& entry, CurrencyChangeCompletion completion = {});

    // ---- Loadout codes (ClientUserDataManagerLoadoutCodes.cpp) ----
    // Readers of the confirmed codes by position; a malformed code reads as an
    // empty result with a log line. Pairs are {primary, secondary}.
    std::vector<std::string> GetFirstLoadoutSetData() const;
    std::vector<std::string> GetSecondLoadoutSetData() const;
    std::vector<std::string> GetThirdLoadoutSetData() const;
    std::vector<std::string> GetFourthLoadoutSetData() const;
    std::string GetPrimaryLoadoutNumberSetToBeUsedInGame() const;
    // The pair of the loadout in use: "1" to "3" name theirs, any other number loadout 4's.
    std::vector<std::string> GetPrimaryLoadoutSetToBeUsedInGame() const;
    std::string GetFirstCostumeLoadoutSetData() const;
    std::string GetSecondCostumeLoadoutSetData() const;
    std::string GetThirdCostumeLoadoutSetData() const;
    std::string GetFourthCostumeLoadoutSetData() const;
    std::string GetPrimaryCostumeLoadoutToUseInGame() const;

    // Writers: each starts from the newest code (the confirmed one with the
    // open writes applied, so two writes in flight both land; the default,
    // logged, when that code is malformed), puts the result in tempNew...,
    // journals it and sends it. Arguments of the wrong width are refused with
    // a log line and send nothing.
    void SetFirstLoadoutSetData(const std::string& primary, const std::string& secondary);
    void SetSecondLoadoutSetData(const std::string& primary, const std::string& secondary);
    void SetThirdLoadoutSetData(const std::string& primary, const std::string& secondary);
    void SetFourthLoadoutSetData(const std::string& primary, const std::string& secondary);
    void SetPrimaryLoadoutSetToBeUsedInGame(const std::string& selection);
    void SetAllLoadoutSetDataAtOnce(const std::string& firstPrimary, const std::string& firstSecondary,
                                    const std::string& secondPrimary, const std::string& secondSecondary,
                                    const std::string& thirdPrimary, const std::string& thirdSecondary,
                                    const std::string& fourthPrimary, const std::string& fourthSecondary,
                                    const std::string& inUse);
    void SetAllCostumeDataAtOnce(const std::string& first, const std::string& second, const std::string& third,
                                 const std::string& fourth, const std::string& inUse);
    void SetFirstCostumeLoadoutSetData(const std::string& costume);
    void SetSecondCostumeLoadoutSetData(const std::string& costume);
    void SetThirdCostumeLoadoutSetData(const std::string& costume);
    void SetFourthCostumeLoadoutSetData(const std::string& costume);
    // Sends one journalled code write without journalling it again (fresh
    // writes and replays); on success the confirmed code becomes its value,
    // unless a newer write of the code was confirmed first.
    void SendLoadoutCodeWrite(const CacheManager::JournalEntry& entry);
    // ---- end of loadout codes ----

    // ---- Analytics (ClientUserDataManagerAnalytics.cpp) ----
    // The custom events of the analytics tracker, for callers outside a level's
    // end. Each finds the object tagged "Player" when called and remembers it in
    // _player, _playerController and _playerInventory; without a player (or an
    // inventory, for the coins) it logs and sends nothing.
    void CoinsPerLevel();
    void LevelComplete();
    void LevelDropped();
    void DamageFromEnemy();
    void LevelDied();
    // ---- end of analytics ----

    // Keeps the cache file while writes are still open.
    void OnApplicationQuit() override;

private:
    // The confirmed and pending fields of a journalled record key.
    struct RecordFields {
        std::string* confirmed = nullptr;
        std::string* pending = nullptr;
    };

    void OnGetUserDataSuccess(const platform::GetUserDataResult& result);
    // Also the error report of the hash and progress writes.
    void OnGetUserDataError(const platform::BackendError& error);
    void OnGetUserInventorySuccess(const platform::GetUserInventoryResult& result);
    void OnGetUserInventoryError(const platform::BackendError& error);
    void OnGetTitleDataSuccess(const platform::GetTitleDataResult& result);
    void OnGetTitleDataError(const platform::BackendError& error);
    void OnGetPlayerSegmentsSuccess(const platform::GetPlayerSegmentsResult& result);
    void OnGetPlayerSegmentsError(const platform::BackendError& error);
    void SetHashSuccessful();
    void ReadSecurityHash(const platform::GetUserDataResult& result);
    void ReadLoadoutCodes(const platform::GetUserDataResult& result);
    void ReadRecordStrings(const platform::GetUserDataResult& result);
    void OnCurrencyChanged(const CacheManager::JournalEntry& entry,
                           const platform::ModifyUserVirtualCurrencyResult& result);
    void OnModifyUserVirtualCurrencyError(const CacheManager::JournalEntry& entry, const platform::BackendError& error);
    // "Backend Error: " + message, error level, no header.
    void OnError(const platform::BackendError& error);
    // The loadout record and the two progress strings; none for any other key.
    std::optional<RecordFields> FieldsOf(const std::string& key);
    void QueueRecordWrite(const std::string& key, const std::string& text);
    void OnRecordWritten(const CacheManager::JournalEntry& entry);
    // Destroys the component's object; logs when there is none.
    void CloseObjectOf(engine::Component* component, std::string_view typeName);
    void ModifyCurrency(const char* code, std::int32_t value, CurrencyChangeCompletion completion,
                        CacheManager::Grant grant);
    void ResetRecord();
    engine::Routine LoadTheFinalMainMenuWhenGettingDataRoutine();

    // Wraps an answer handler so it runs only while this manager lives and
    // the sign-in that sent the request is still the current one.
    template <class Handler>
    auto Answer(Handler handler);

    static void LogHeader(std::string_view text);
    static void LogHeaderError(std::string_view text);

    // ---- Loadout codes (ClientUserDataManagerLoadoutCodes.cpp) ----
    std::vector<std::string> ReadWeaponPair(int loadout) const;
    std::string ReadCostume(int index) const;
    // The code a writer changes; the default, logged, when it is malformed.
    std::string WeaponCodeToChange() const;
    std::string CostumeCodeToChange() const;
    void SetWeaponPair(int loadout, const std::string& primary, const std::string& secondary);
    void SetCostume(int index, const std::string& costume);
    void QueueLoadoutCodeWrite(const char* key, const std::string& code);
    void OnLoadoutCodeWritten(const CacheManager::JournalEntry& entry);
    // ---- end of loadout codes ----

    // Raised at every sign-out: answers to an earlier player's requests are dropped.
    int signInSerial_ = 0;
};

} // namespace Tallowick::Wrenfall

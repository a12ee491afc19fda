/*
 * Holds the signed-in player's record in memory and sends its changes to the backend.
 * SetPlayerBackendEntity starts four reads, whose answers fill the fields and set one ready flag
 * each, on failure too. LoadFinalMainMenu starts a coroutine that waits for all four, then for
 * open writes up to a deadline, and loads the home scene. A loadout, level or currency change is
 * journalled through SyncDataManager before it is sent, and completed there once confirmed. Answer
 * wraps the callbacks so that LogOut can cut off answers meant for the previous player.
 */
#include "account/ClientUserDataManager.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <utility>

#include "account/BackendAuthManager.hpp"
#include "account/SyncData.hpp"
#include "account/SyncDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/GameLevelsContainer.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/ClientLobbyUIManager.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "net/GlobalClientManager.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/crypto/Guid.hpp"

#ifndef WRENFALL_APP_VERSION
#error "WRENFALL_APP_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientUserDataManager>("ClientUserDataManager")
                              .Field("levelsContainer", &ClientUserDataManager::levelsContainer)
                              .Field("clientConnectionStatus", &ClientUserDataManager::clientConnectionStatus)
                              .Field("multiplayerErrorPanel", &ClientUserDataManager::multiplayerErrorPanel)
                              .Field("multiplayerRunningEnv", &ClientUserDataManager::multiplayerRunningEnv);

engine::Ref<ClientUserDataManager> instance;

using platform::BackendError;
using platform::BackendErrorCode;

// Gives one part more than there are separators, empty parts included: "1.2.3" gives 1, 2 and 3,
// "1..3" has an empty middle part, and empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The pointer leads into the map, so it is good only while that result lives. Null means the key
// is absent, which callers tell apart from a stored blank value.
const std::string* Find(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second;
}

// The whole text has to be the number: "12" reads as 12, while "12a", " 12" and "+12" give
// nothing, because from_chars skips no blanks and takes no plus sign. A value beyond 32 bits is
// refused, not clipped.
std::optional<std::int32_t> ReadWholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// The backend refused these for good: sending the change again cannot succeed.
bool RefusedForGood(BackendErrorCode code) {
    // Other codes count as temporary: the entry stays in the journal and can be sent again. A code
    // added here makes its change leave the queue and reports false to the caller.
    return code == BackendErrorCode::InsufficientFunds || code == BackendErrorCode::InvalidParams ||
           code == BackendErrorCode::UnknownVirtualCurrency || code == BackendErrorCode::CurrencyOverflow;
}

bool IsCoin(const std::string& currency) { return currency == SyncData::KEY::PLAYER_CURRENCY_COIN; }

platform::IBackendClient* Backend() { return platform::BackendClient::Current(); }

// Without a backend client every request fails, as an offline request would.
void ReportNoBackend(const platform::BackendErrorCallback& onError) {
    engine::MainThread::Post(
        [onError] { onError(BackendError(BackendErrorCode::StoreUnavailable, "No backend client is installed.")); });
}
} // namespace

ClientUserDataManager* ClientUserDataManager::Instance() { return instance.Get(); }

std::string ClientUserDataManager::AppVersion() { return WRENFALL_APP_VERSION; }

// Binds a handler to the manager and to the current sign-in. The answer is dropped when the
// manager is gone or LogOut has raised signInSerial_ since the request: one sent under serial 3 is
// ignored once the serial is 4. Without this a late answer would write the previous player's data
// into the new record. std::invoke lets member functions and lambdas alike take the manager as
// their first argument.
template <class Handler>
auto ClientUserDataManager::Answer(Handler handler) {
    return [self = engine::Ref<ClientUserDataManager>(this), serial = signInSerial_,
            handler = std::move(handler)](const auto& value) {
        ClientUserDataManager* manager = self.Get();
        if (!manager) return;
        if (manager->signInSerial_ != serial) {
            LogHeader("An answer for the previous sign-in came after sign-out; ignored.");
            return;
        }
        std::invoke(handler, *manager, value);
    };
}

void ClientUserDataManager::LogHeader(std::string_view text) {
    engine::Debug::Log(std::string(DEBUG_LOG_HEADER) + std::string(text));
}

void ClientUserDataManager::LogHeaderError(std::string_view text) {
    engine::Debug::LogError(std::string(DEBUG_LOG_HEADER) + std::string(text));
}

void ClientUserDataManager::Awake() {
    // The manager outlives scene changes, so loading a scene that holds another copy creates a
    // second one. That copy destroys its object and returns before it touches instance.
    if (instance && instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject);
    clientVersion = Split(AppVersion(), '.');
    LogHeader("Client App Version: " + AppVersion());
}

// The fresh BackendEntity also empties the segment list, to which OnGetPlayerSegmentsSuccess only
// appends. The id has to be in place before the reads go out, because ReadSecurityHash passes it
// to InitialiseClient.
void ClientUserDataManager::SetPlayerBackendEntity(const std::string& id, const std::string& type) {
    MyEntity = BackendEntity(id, type);
    GetPlayerDataFromBackend();
}

void ClientUserDataManager::GetPlayerDataFromBackend() {
    // The error handlers are built before the client is fetched because both paths need them. With
    // no client all four errors are posted, so the ready flags still get set and the wait for the
    // main menu can end.
    auto userDataError = Answer(&ClientUserDataManager::OnGetUserDataError);
    auto inventoryError = Answer(&ClientUserDataManager::OnGetUserInventoryError);
    auto titleError = Answer(&ClientUserDataManager::OnGetTitleDataError);
    auto segmentsError = Answer(&ClientUserDataManager::OnGetPlayerSegmentsError);
    platform::IBackendClient* client = Backend();
    if (!client) {
        for (const platform::BackendErrorCallback& onError :
             {platform::BackendErrorCallback(userDataError), platform::BackendErrorCallback(inventoryError),
              platform::BackendErrorCallback(titleError), platform::BackendErrorCallback(segmentsError)}) {
            ReportNoBackend(onError);
        }
        return;
    }
    client->GetUserData({}, Answer(&ClientUserDataManager::OnGetUserDataSuccess), userDataError);
    client->GetUserInventory({}, Answer(&ClientUserDataManager::OnGetUserInventorySuccess), inventoryError);
    client->GetTitleData({}, Answer(&ClientUserDataManager::OnGetTitleDataSuccess), titleError);
    client->GetPlayerSegments({}, Answer(&ClientUserDataManager::OnGetPlayerSegmentsSuccess), segmentsError);
}

// True means that each of the four reads has been answered, not that it succeeded: the error
// handlers set the flags as well and leave the fields as they were.
bool ClientUserDataManager::IsFullyInitialised() const {
    return isUserDataReady && isUserInventoryReady && isTitleDataReady && isPlayerSegmentsReady;
}

void ClientUserDataManager::LoadFinalMainMenu() {
    if (BackendAuthManager* auth = BackendAuthManager::Instance(); auth && auth->LoadingLogin) {
        auth->LoadingLogin->SetActive(true);
    }
    StartCoroutine(LoadTheFinalMainMenuWhenGettingDataRoutine());
}

bool ClientUserDataManager::VersionCheck(const std::vector<std::string>&, const std::vector<std::string>&) const {
    return true;
}

// The flag goes up only after the fields have been read, since IsFullyInitialised takes it as the
// sign that they can be used. For the questionnaire the presence of the key counts, even with
// empty text.
void ClientUserDataManager::OnGetUserDataSuccess(const platform::GetUserDataResult& result) {
    ReadSecurityHash(result);
    ReadLoadoutCodes(result);
    ReadRecordStrings(result);
    QuestionnaireAnswered = Find(result.data, QuestionnairesKey) != nullptr;
    // A lobby open now is marked here; one opened later reads the flag.
    if (ClientLobbyUIManager* lobby = ClientLobbyUIManager::Instance(); lobby && QuestionnaireAnswered)
        lobby->MarkFeedbackGiven();
    isUserDataReady = true;
}

// A stored hash that is not blank is used at once. Otherwise a new one is made from a GUID without
// its dashes, 36 characters becoming 32, and InitialiseClient waits for SetHashSuccessful, so a
// new hash comes into use only when the backend has it for later sign-ins.
void ClientUserDataManager::ReadSecurityHash(const platform::GetUserDataResult& result) {
    const std::string* stored = Find(result.data, SecurityHashKey);
    if (stored && !IsBlank(*stored)) {
        SyncDataManager::InitialiseClient(MyEntity.Id, *stored);
        return;
    }
    if (!stored)
        LogHeader("Security Hash not been set, generating new hash");
    else
        LogHeader("Security hash entry found but no value exists - generating new.");
    std::string value = platform::Guid::NewV4().ToString();
    value.erase(std::remove(value.begin(), value.end(), '-'), value.end());
    generatedHash = value;
    SetHash(generatedHash);
}

// A missing key and the placeholder both count as a first-time player and give the default code;
// LoadoutFound is true only for some other stored text. Costumes follow the same three cases but
// have no such flag.
void ClientUserDataManager::ReadLoadoutCodes(const platform::GetUserDataResult& result) {
    const std::string* items = Find(result.data, EquippedItemsKey);
    if (!items) {
        LoadoutString = DefaultWeaponLoadoutCode;
        LoadoutFound = false;
        LogHeader("Equipped Items not been set");
    } else if (*items == WeaponLoadoutPlaceholder) {
        LoadoutString = DefaultWeaponLoadoutCode;
        LoadoutFound = false;
        LogHeader("Default value found, first time player confirmed");
    } else {
        LoadoutString = *items;
        LoadoutFound = true;
        LogHeader("Loadout string is " + *items);
    }

    const std::string* costumes = Find(result.data, EquippedCostumesKey);
    if (!costumes) {
        costumeString = DefaultCostumeLoadoutCode;
        LogHeader("Equipped Costumes not been set");
    } else if (*costumes == CostumeLoadoutPlaceholder) {
        costumeString = DefaultCostumeLoadoutCode;
        LogHeader("Default value found, first time player confirmed");
    } else {
        costumeString = *costumes;
        LogHeader("Equipped Costumes string is " + *costumes);
    }
}

void ClientUserDataManager::ReadRecordStrings(const platform::GetUserDataResult& result) {
    struct Entry {
        const char* key;
        std::string* field;
        const std::string& fallback;
        const char* missingText;
        const char* blankText;
        const char* foundText;
    };
    // Each row ties a record key to its field, its fallback and its log texts. A new record string
    // needs a row here, and a branch in FieldsOf and in CacheManager::IsWellFormed before it can
    // be written and read back from the journal. Fallbacks are set in memory only; nothing is
    // sent.
    const Entry entries[] = {
        {SyncData::KEY::PLAYER_LOADOUT, &LoadoutData, SyncData::VALUE::DEFAULT_LOADOUT_STRING,
         "Equipped Items not been set", "Loadout data entry found but no value exists. Creating new...",
         "Loadout string is "},
        {SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, &LevelCompletedData,
         SyncData::VALUE::DEFAULT_LEVEL_COMPLETE_STRING, "Completed Levels not been set",
         "Level progress (complete) data entry found but no value exists. Creating new...", "LevelCompletedString is "},
        {SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, &LevelUnlockedData, SyncData::VALUE::DEFAULT_LEVEL_UNLOCK_STRING,
         "Unlocked Levels not been set",
         "Level progress (unlock) data entry found but no value exists. Creating new...", "LevelUnlockedString is "},
    };
    for (const Entry& entry : entries) {
        const std::string* stored = Find(result.data, entry.key);
        if (!stored) {
            *entry.field = entry.fallback;
            LogHeader(entry.missingText);
        } else if (IsBlank(*stored)) {
            *entry.field = entry.fallback;
            LogHeader(entry.blankText);
        } else {
            *entry.field = *stored;
            LogHeader(entry.foundText + *stored);
        }
    }
}

// Also the error path of SetHash and of the level progress writes. There it reports the failure,
// and raising the flag again changes nothing once the read has been answered.
void ClientUserDataManager::OnGetUserDataError(const platform::BackendError& error) {
    LogHeaderError("Error Downloading User Data: " + error.errorMessage);
    isUserDataReady = true;
}

// A currency missing from the answer keeps its earlier count. GetClientCoinCountsFromDatabase ends
// here too, so its refresh updates gems as well as coins.
void ClientUserDataManager::OnGetUserInventorySuccess(const platform::GetUserInventoryResult& result) {
    if (const auto coins = result.virtualCurrency.find(SyncData::KEY::PLAYER_CURRENCY_COIN);
        coins != result.virtualCurrency.end()) {
        LogHeader("Player coin count " + std::to_string(coins->second));
        ClientCoinCounts = coins->second;
    }
    if (const auto gems = result.virtualCurrency.find(SyncData::KEY::PLAYER_CURRENCY_GEM);
        gems != result.virtualCurrency.end()) {
        LogHeader("Player gem count " + std::to_string(gems->second));
        ClientGemCounts = gems->second;
    }
    isUserInventoryReady = true;
}

void ClientUserDataManager::OnGetUserInventoryError(const platform::BackendError& error) {
    LogHeaderError("Error Loading User Inventory: " + error.errorMessage);
    isUserInventoryReady = true;
}

// Each value has its own fallback: a revision that is missing or not a whole number becomes -1,
// missing content becomes no value, and a missing version takes the app's own, which makes the two
// version lists equal.
void ClientUserDataManager::OnGetTitleDataSuccess(const platform::GetTitleDataResult& result) {
    const std::string* revision = Find(result.data, SyncData::KEY::APP_PRIVACY_POLICY_REVISION);
    const std::optional<std::int32_t> number = revision ? ReadWholeNumber(*revision) : std::nullopt;
    if (number) {
        PrivacyPolicyRevision = *number;
        LogHeader("Privacy Policy Revision Found.");
    } else {
        PrivacyPolicyRevision = -1;
        LogHeaderError("Privacy Policy Revision Not Available.");
    }

    if (const std::string* content = Find(result.data, SyncData::KEY::APP_PRIVACY_POLICY_CONTENT)) {
        PrivacyPolicyContent = *content;
        LogHeader("Privacy Policy Content Found.");
    } else {
        PrivacyPolicyContent.reset();
        LogHeaderError("Privacy Policy Content Not Available.");
    }

    if (const std::string* version = Find(result.data, SyncData::KEY::APP_VERSION)) {
        serverVersion = Split(*version, '.');
        LogHeader("Server App Version: " + *version);
    } else {
        serverVersion = Split(AppVersion(), '.');
        LogHeaderError("App Version Not Available.");
    }
    isTitleDataReady = true;
}

void ClientUserDataManager::OnGetTitleDataError(const platform::BackendError& error) {
    LogHeaderError("Error Fetching Title Data: " + error.errorMessage);
    isTitleDataReady = true;
}

void ClientUserDataManager::OnGetPlayerSegmentsSuccess(const platform::GetPlayerSegmentsResult& result) {
    for (const platform::GetSegmentResult& segment : result.segments) {
        engine::Debug::Log("seg id" + segment.id);
        engine::Debug::Log("seg name" + segment.name);
        MyEntity.Segments.push_back(segment.name);
    }
    LogHeader("Player Segments Obtained");
    isPlayerSegmentsReady = true;
}

void ClientUserDataManager::OnGetPlayerSegmentsError(const platform::BackendError& error) {
    LogHeaderError("Error Obtaining Player Segments: " + error.errorMessage);
    isPlayerSegmentsReady = true;
}

engine::Routine ClientUserDataManager::LoadTheFinalMainMenuWhenGettingDataRoutine() {
    LogHeader("Running Final Main Menu Coroutine!");
    LogHeader(
        "Waiting for data to come back from server before loading the Final Main Menu, let's wait and show player "
        "loading screen...");
    co_await engine::WaitUntil([this] { return IsFullyInitialised(); });

    LogHeader("Server side data is ready!");
    VersionCheck(clientVersion, serverVersion);
    LogHeader("Checking local data integrity...");
    if (!SyncDataManager::ClientReady()) SyncDataManager::SyncAll();
    // A write that cannot be confirmed (offline, backend down) must not keep the player out;
    // it stays journalled and the next gate sends it again.
    const float deadline = engine::Time::realtimeSinceStartup + PendingWriteWaitSeconds;
    // The deadline is a fixed point in time: begun at second 20 with a wait of 10, it would end at
    // 30, or earlier when ClientReady turns true. As either can end the wait, ClientReady is asked
    // again below.
    co_await engine::WaitUntil(
        [deadline] { return SyncDataManager::ClientReady() || engine::Time::realtimeSinceStartup >= deadline; });

    if (SyncDataManager::ClientReady()) {
        LogHeader("Client side data is ready!");
    } else {
        engine::Debug::LogWarning(std::string(DEBUG_LOG_HEADER) +
                                  std::to_string(CacheManager::GetPendingSyncRequestCount()) +
                                  " backend writes not confirmed within 10 seconds; they stay queued for the next "
                                  "start.");
    }
    LogHeader("Loading Final Main Menu...");
    const BackendAuthManager* auth = BackendAuthManager::Instance();
    engine::SceneManager::LoadScene(auth ? auth->HomeSceneName : std::string(DefaultHomeSceneName),
                                    engine::LoadSceneMode::Single);
}

// Maps a record key to its two fields, confirmed first and pending second. Another key gives
// nothing, which is also how SendRecordWrite recognises an entry it cannot handle.
std::optional<ClientUserDataManager::RecordFields> ClientUserDataManager::FieldsOf(const std::string& key) {
    if (key == SyncData::KEY::PLAYER_LOADOUT) return RecordFields{&LoadoutData, &pendingLoadoutData};
    if (key == SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE) {
        return RecordFields{&LevelCompletedData, &pendingLevelCompletedData};
    }
    if (key == SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK) {
        return RecordFields{&LevelUnlockedData, &pendingLevelUnlockedData};
    }
    return std::nullopt;
}

void ClientUserDataManager::SetLoadoutData(const std::string& text) {
    QueueRecordWrite(SyncData::KEY::PLAYER_LOADOUT, text);
}

void ClientUserDataManager::SetLevelCompleted(const std::string& text) {
    QueueRecordWrite(SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE, text);
}

void ClientUserDataManager::SetLevelUnlocked(const std::string& text) {
    QueueRecordWrite(SyncData::KEY::PLAYER_LEVEL_PROGRESS_UNLOCK, text);
}

// Makes two separate writes, each with its own journal entry, so one may be confirmed while the
// other is still open.
void ClientUserDataManager::SetLevelProgress(const std::string& unlockText, const std::string& completionText) {
    SetLevelUnlocked(unlockText);
    SetLevelCompleted(completionText);
}

// key must be one that FieldsOf knows, as the result is used unchecked; the three setters pass
// only such keys. The text is queued before the request goes, so a run that ends before the answer
// does not lose it. The returned id is put into entry because the answer closes the journal entry
// by that id.
void ClientUserDataManager::QueueRecordWrite(const std::string& key, const std::string& text) {
    *FieldsOf(key)->pending = text;
    CacheManager::JournalEntry entry;
    entry.key = key;
    entry.value = text;
    entry.id = SyncDataManager::QueueSyncRequest(entry, true);
    SendRecordWrite(entry);
}

// The callbacks hold a copy of entry, since the caller's own may be gone when the answer comes. A
// failure is only logged: the entry is not completed, so it stays open for another attempt.
void ClientUserDataManager::SendRecordWrite(const CacheManager::JournalEntry& entry) {
    if (entry.IsCurrencyChange() || !FieldsOf(entry.key)) {
        LogHeaderError("Not a record write of the journal; dropped: " + entry.key);
        SyncDataManager::CompleteSyncRequest(entry.id, true);
        return;
    }
    auto onSuccess = Answer(
        [entry](ClientUserDataManager& self, const platform::UpdateUserDataResult&) { self.OnRecordWritten(entry); });
    auto onError = Answer([entry](ClientUserDataManager& self, const BackendError& error) {
        if (entry.key == SyncData::KEY::PLAYER_LOADOUT) {
            LogHeaderError("Error Updating Player Loadouts: " + error.errorMessage);
        } else {
            self.OnGetUserDataError(error);
        }
    });
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    platform::UpdateUserDataRequest request;
    request.data[entry.key] = entry.value;
    client->UpdateUserData(request, onSuccess, onError);
}

void ClientUserDataManager::OnRecordWritten(const CacheManager::JournalEntry& entry) {
    // The check at the top of SendRecordWrite guarantees a result here, because a key unknown to
    // FieldsOf does not get as far as a request.
    RecordFields fields = *FieldsOf(entry.key);
    // A replay from an earlier run has no pending text in this one.
    if (fields.pending->empty()) *fields.pending = entry.value;
    *fields.confirmed = *fields.pending;
    if (entry.key == SyncData::KEY::PLAYER_LOADOUT) {
        LogHeader("Loadouts have been set properly! ");
    } else if (entry.key == SyncData::KEY::PLAYER_LEVEL_PROGRESS_COMPLETE) {
        LogHeader("Set level completed sucessfully: " + *fields.confirmed);
    } else {
        LogHeader("Set level unlocked sucessfully: " + *fields.confirmed);
    }
    SyncDataManager::CompleteSyncRequest(entry.id, true);
}

// Unlike the record writes this one has no journal entry. If it fails, InitialiseClient is not
// called with the new hash, and a later sign-in that still finds none stored makes another.
void ClientUserDataManager::SetHash(const std::string& value) {
    auto onSuccess =
        Answer([](ClientUserDataManager& self, const platform::UpdateUserDataResult&) { self.SetHashSuccessful(); });
    auto onError = Answer(&ClientUserDataManager::OnGetUserDataError);
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    platform::UpdateUserDataRequest request;
    request.data[SecurityHashKey] = value;
    client->UpdateUserData(request, onSuccess, onError);
}

// MyEntity still belongs to the sign-in that made the hash, because Answer drops answers from an
// earlier one. The hash is cleared only after it has been passed on.
void ClientUserDataManager::SetHashSuccessful() {
    SyncDataManager::InitialiseClient(MyEntity.Id, generatedHash);
    generatedHash.clear();
}

// The text is stored first and the script that completes the survey runs only after the backend
// has confirmed it, so a failed upload does not mark the survey as done. Nothing is journalled: a
// failed survey has to be submitted again.
void ClientUserDataManager::SubmitSurvey(const std::string& text) {
    auto onSuccess = Answer([](ClientUserDataManager& self, const platform::UpdateUserDataResult&) {
        LogHeader("Survey Uploaded.");
        self.CloudCompleteSurvey();
    });
    auto onError = Answer(&ClientUserDataManager::OnError);
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    platform::UpdateUserDataRequest request;
    request.data[SyncData::KEY::SURVEY_RESULT] = text;
    client->UpdateUserData(request, onSuccess, onError);
}

void ClientUserDataManager::OnError(const platform::BackendError& error) {
    engine::Debug::LogError("Backend Error: " + error.errorMessage);
}

void ClientUserDataManager::ModifyPlayerCoinCountByValue(std::int32_t value, CurrencyChangeCompletion completion,
                                                         CacheManager::Grant grant) {
    ModifyCurrency(SyncData::KEY::PLAYER_CURRENCY_COIN, value, std::move(completion), grant);
}

void ClientUserDataManager::ModifyPlayerGemCountByValue(std::int32_t value, CurrencyChangeCompletion completion,
                                                        CacheManager::Grant grant) {
    ModifyCurrency(SyncData::KEY::PLAYER_CURRENCY_GEM, value, std::move(completion), grant);
}

void ClientUserDataManager::ModifyCurrency(const char* code, std::int32_t value, CurrencyChangeCompletion completion,
                                           CacheManager::Grant grant) {
    // Zero ends here with nothing journalled and without a call of completion, so a caller must
    // not wait for one.
    if (value == 0) return;
    const char* words = IsCoin(code) ? " Coins" : " Gems";
    if (value > 0) {
        LogHeader("Adding " + std::to_string(value) + words + " to the Player.");
    } else {
        // Widened to 64 bits before the sign is turned, because the lowest value, -2147483648, has
        // no positive form in 32 bits.
        LogHeader("Subtracting " + std::to_string(-static_cast<std::int64_t>(value)) + words + " from the Player.");
    }
    CacheManager::JournalEntry entry;
    entry.currency = code;
    entry.amount = value;
    entry.grant = grant;
    // The id given here goes out as the request id, so sending the same entry again does not apply
    // the amount twice.
    entry.id = SyncDataManager::QueueSyncRequest(entry, true);
    SendCurrencyChange(entry, std::move(completion));
}

// completion gets true after the new balance is in place, and false when the change is dropped as
// invalid or refused for good. After a temporary error it is not called, because the entry stays
// open and its outcome is not yet known; silence must not be taken as failure.
void ClientUserDataManager::SendCurrencyChange(const CacheManager::JournalEntry& entry,
                                               CurrencyChangeCompletion completion) {
    const bool knownCurrency =
        entry.currency == SyncData::KEY::PLAYER_CURRENCY_COIN || entry.currency == SyncData::KEY::PLAYER_CURRENCY_GEM;
    // The lowest amount has no positive counterpart to subtract.
    if (!knownCurrency || entry.amount == 0 || entry.amount == std::numeric_limits<std::int32_t>::min()) {
        LogHeaderError("Not a currency change the backend can apply; dropped: " + entry.currency + " " +
                       std::to_string(entry.amount));
        SyncDataManager::DropSyncRequest(entry.id, true);
        if (completion) completion(false);
        return;
    }
    auto onSuccess =
        Answer([entry, completion](ClientUserDataManager& self, const platform::ModifyUserVirtualCurrencyResult& r) {
            self.OnCurrencyChanged(entry, r);
            if (completion) completion(true);
        });
    auto onError = Answer([entry, completion](ClientUserDataManager& self, const BackendError& error) {
        self.OnModifyUserVirtualCurrencyError(entry, error);
        if (completion && RefusedForGood(error.code)) completion(false);
    });
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    if (entry.amount > 0) {
        platform::AddUserVirtualCurrencyRequest request;
        request.virtualCurrency = entry.currency;
        request.amount = entry.amount;
        request.requestId = entry.id;
        client->AddUserVirtualCurrency(request, onSuccess, onError);
    } else {
        platform::SubtractUserVirtualCurrencyRequest request;
        request.virtualCurrency = entry.currency;
        // The request takes a positive amount, so an entry of -50 is sent as 50. The negation
        // cannot overflow, as the lowest value was turned away above.
        request.amount = -entry.amount;
        request.requestId = entry.id;
        client->SubtractUserVirtualCurrency(request, onSuccess, onError);
    }
}

// The count is taken from the balance in the answer, not worked out from the amount, so it follows
// the backend even after a repeated send. What is not coin is taken as gem, which holds because
// SendCurrencyChange lets only these two through.
void ClientUserDataManager::OnCurrencyChanged(const CacheManager::JournalEntry& entry,
                                              const platform::ModifyUserVirtualCurrencyResult& result) {
    if (IsCoin(entry.currency)) {
        LogHeader("Updated Virtual Currency (Coin): " + std::to_string(result.balance));
        ClientCoinCounts = result.balance;
    } else {
        LogHeader("Updated Virtual Currency (Gem): " + std::to_string(result.balance));
        ClientGemCounts = result.balance;
    }
    SyncDataManager::CompleteSyncRequest(entry.id, true);
    SyncDataManager::CacheCurrency();
}

// Only a final refusal removes the entry. After another error it stays open and keeps its id, so a
// later send is the same request to the backend.
void ClientUserDataManager::OnModifyUserVirtualCurrencyError(const CacheManager::JournalEntry& entry,
                                                             const platform::BackendError& error) {
    LogHeader("Error Modifying Virtual Currency: " + error.errorMessage);
    if (!RefusedForGood(error.code)) return;
    LogHeader("The backend refused the change for good (" + std::string(error.CodeName()) + "); it leaves the queue.");
    SyncDataManager::DropSyncRequest(entry.id, true);
}

void ClientUserDataManager::GetClientCoinCountsFromDatabase() {
    auto onError = Answer(&ClientUserDataManager::OnGetUserInventoryError);
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    client->GetUserInventory({}, Answer(&ClientUserDataManager::OnGetUserInventorySuccess), onError);
}

// Not journalled: when the call fails the error is logged and these kills are not sent again from
// here.
void ClientUserDataManager::AddKillsToLeaderBoard(std::int32_t kills) {
    auto onSuccess = Answer([](ClientUserDataManager&, const platform::ExecuteCloudScriptResult& result) {
        LogHeader("Update leader board successfully " + result.functionResult.dump());
    });
    auto onError = Answer([](ClientUserDataManager&, const BackendError& error) {
        engine::Debug::LogError("Error updating leader board " + error.errorMessage);
    });
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    platform::ExecuteCloudScriptRequest request;
    request.functionName = "UpdatePlayerStats";
    request.functionParameter = nlohmann::json{{"Score", kills}};
    request.generatePlayStreamEvent = true;
    client->ExecuteCloudScript(request, onSuccess, onError);
}

void ClientUserDataManager::CloudCompleteSurvey() {
    auto onSuccess = Answer([](ClientUserDataManager&, const platform::ExecuteCloudScriptResult& result) {
        engine::Debug::Log("Add segment to player");
        const nlohmann::json& answer = result.functionResult;
        // The script may answer with any JSON shape, so the field is tested before at, which
        // throws for a missing key. A missing message becomes null and is logged as the word null;
        // get is used only for text, since it throws for other types.
        const bool hasMessage = answer.is_object() && answer.contains("messageValue");
        const nlohmann::json message = hasMessage ? answer.at("messageValue") : nlohmann::json();
        engine::Debug::Log(message.is_string() ? message.get<std::string>() : message.dump());
    });
    auto onError = Answer([](ClientUserDataManager&, const BackendError& error) {
        LogHeaderError("Error Updating Player Segment: " + error.errorMessage);
    });
    platform::IBackendClient* client = Backend();
    if (!client) {
        ReportNoBackend(onError);
        return;
    }
    platform::ExecuteCloudScriptRequest request;
    request.functionName = "CompleteDemoSurvey";
    request.functionParameter = nlohmann::json{{"tag", "demoSurvey"}};
    request.generatePlayStreamEvent = true;
    client->ExecuteCloudScript(request, onSuccess, onError);
}

// Destroys the whole game object, not just the component. Null is an accepted case, as not every
// one of these objects need exist at sign-out.
void ClientUserDataManager::CloseObjectOf(engine::Component* component, std::string_view typeName) {
    if (component) {
        Destroy(component->gameObject);
    } else {
        LogHeader("No " + std::string(typeName) + " to close.");
    }
}

// This object survives the change to the sign-in scene, so what belongs to the old player has to
// be ended here. A menu coroutine left running would wait on the next player's flags and load the
// home scene for them, and an unraised serial would let old answers fill the cleared record.
void ClientUserDataManager::LogOut() {
    engine::ProtectedStore& store = engine::ProtectedStore::Shared();
    for (const char* key : {AnonymouslyLogInToken, SocialNetworkTokenStore, GamesServiceAuthKeyStore}) {
        if (store.HasKey(key)) store.DeleteKey(key);
    }
    CloseObjectOf(LevelLoader::Instance(), "LevelLoader");
    CloseObjectOf(ClientLevelLoader::Instance(), "ClientLevelLoader");
    CloseObjectOf(GlobalClientManager::Instance(), "GlobalClientManager");
    CloseObjectOf(GameManager::Instance(), "GameManager");
    CloseObjectOf(GamePlayUI::Instance(), "GamePlayUI");

    // The next sign-in must wait for its own record and bind its own cache file.
    StopAllCoroutines();
    ++signInSerial_;
    ResetRecord();
    CacheManager::Unbind();
    engine::SceneManager::LoadScene(SignInSceneName, engine::LoadSceneMode::Single);
}

// A field that is filled for a player has to be cleared here, or the next one would inherit it.
// clientVersion stays, as it belongs to the app, and signInSerial_ must not go back, or an old
// answer could match a new sign-in.
void ClientUserDataManager::ResetRecord() {
    isUserDataReady = false;
    isUserInventoryReady = false;
    isTitleDataReady = false;
    isPlayerSegmentsReady = false;
    LoadoutFound = false;
    tempNewLoadoutString.clear();
    LoadoutData.clear();
    pendingLoadoutData.clear();
    LevelCompletedData.clear();
    LevelUnlockedData.clear();
    pendingLevelCompletedData.clear();
    pendingLevelUnlockedData.clear();
    PrivacyPolicyRevision = -1;
    PrivacyPolicyContent.reset();
    generatedHash.clear();
    costumeString = DefaultCostumeLoadoutCode;
    tempNewcostumeString.clear();
    serverVersion.clear();
    ClientUserName.clear();
    ClientCoinCounts = 0;
    ClientGemCounts = 0;
    MyEntity = BackendEntity();
    LoadoutString = WeaponLoadoutPlaceholder;
    QuestionnaireAnswered = false;
}

// Only the manager held in instance acts, so a second copy that Awake turned away cannot touch the
// cache.
void ClientUserDataManager::OnApplicationQuit() {
    if (instance.Get() == this) SyncDataManager::SafelyEraseCache();
}

} // namespace Tallowick::Wrenfall

// The record store's weapon and costume loadout codes: readers by position,
// and writers that journal the new code before it goes, so a code written
// offline or in a run that dies lands with the next start's replay.

#include <algorithm>
#include <array>

#include "account/ClientUserDataManager.hpp"
#include "account/LoadoutCodeFormat.hpp"
#include "account/SyncDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "platform/backend/BackendClient.hpp"

namespace Tallowick::Wrenfall {

namespace {

using Format = LoadoutCodeFormat;

// Puts the store's log header in front, so callers pass the bare message.
void LogWarning(const std::string& text) {
    engine::Debug::LogWarning(std::string(ClientUserDataManager::DEBUG_LOG_HEADER) + text);
}

// Looks the id up among the journal's open entries; false means that no open entry carries it.
bool IsOpen(const std::string& id) {
    const std::vector<CacheManager::JournalEntry>& open = CacheManager::OpenEntries();
    return std::any_of(open.begin(), open.end(), [&](const CacheManager::JournalEntry& e) { return e.id == id; });
}

// False means no more than "not the weapon key". Callers here read it as costumes, which holds
// because the setters queue just the two keys and SendLoadoutCodeWrite turns away an entry with a
// different one.
bool IsWeaponKey(const std::string& key) { return key == ClientUserDataManager::EquippedItemsKey; }

} // namespace

// Takes a loadout counted from 0 and returns its primary and secondary number, in that order. The
// whole code is checked before the fixed offsets are used, so a malformed code gives an empty
// vector; callers must test for that before indexing. A change still waiting for the backend's
// answer is not seen here, since LoadoutString moves on confirmation.
std::vector<std::string> ClientUserDataManager::ReadWeaponPair(int loadout) const {
    if (!Format::IsWeaponCode(LoadoutString)) {
        LogWarning("The weapon loadout code \"" + LoadoutString + "\" is malformed; nothing read.");
        return {};
    }
    return {LoadoutString.substr(Format::PrimaryOffset(loadout), Format::WeaponNumberLength),
            LoadoutString.substr(Format::SecondaryOffset(loadout), Format::WeaponNumberLength)};
}

std::vector<std::string> ClientUserDataManager::GetFirstLoadoutSetData() const { return ReadWeaponPair(0); }
std::vector<std::string> ClientUserDataManager::GetSecondLoadoutSetData() const { return ReadWeaponPair(1); }
std::vector<std::string> ClientUserDataManager::GetThirdLoadoutSetData() const { return ReadWeaponPair(2); }
std::vector<std::string> ClientUserDataManager::GetFourthLoadoutSetData() const { return ReadWeaponPair(3); }

// Returns the one character at the selection offset, or an empty string when the code is
// malformed.
std::string ClientUserDataManager::GetPrimaryLoadoutNumberSetToBeUsedInGame() const {
    if (!Format::IsWeaponCode(LoadoutString)) {
        LogWarning("The weapon loadout code \"" + LoadoutString + "\" is malformed; no loadout in use read.");
        return {};
    }
    return LoadoutString.substr(Format::SelectionOffset, 1);
}

// The stored digit counts from 1 and ReadWeaponPair from 0, so "2" reads pair 1. The early return
// on an empty digit keeps a malformed code from being logged a second time by ReadWeaponPair.
std::vector<std::string> ClientUserDataManager::GetPrimaryLoadoutSetToBeUsedInGame() const {
    const std::string inUse = GetPrimaryLoadoutNumberSetToBeUsedInGame();
    if (inUse.empty()) return {};
    if (inUse == "1") return ReadWeaponPair(0);
    if (inUse == "2") return ReadWeaponPair(1);
    if (inUse == "3") return ReadWeaponPair(2);
    return ReadWeaponPair(3);
}

// Index 0 to 3 picks a costume position and a negative index the costume in use. The code is split
// into parts instead of cut at fixed offsets, because costume numbers have one or two digits and
// so the fields move. A malformed code gives an empty string.
std::string ClientUserDataManager::ReadCostume(int index) const {
    const std::optional<Format::CostumeParts> parts = Format::SplitCostumeCode(costumeString);
    if (!parts) {
        LogWarning("The costume loadout code \"" + costumeString + "\" is malformed; nothing read.");
        return {};
    }
    if (index < 0) return parts->inUse;
    return parts->costumes[static_cast<std::size_t>(index)];
}

std::string ClientUserDataManager::GetFirstCostumeLoadoutSetData() const { return ReadCostume(0); }
std::string ClientUserDataManager::GetSecondCostumeLoadoutSetData() const { return ReadCostume(1); }
std::string ClientUserDataManager::GetThirdCostumeLoadoutSetData() const { return ReadCostume(2); }
std::string ClientUserDataManager::GetFourthCostumeLoadoutSetData() const { return ReadCostume(3); }
std::string ClientUserDataManager::GetPrimaryCostumeLoadoutToUseInGame() const { return ReadCostume(-1); }

// Picks the code that the next change is applied to. An open journalled write comes before the
// confirmed LoadoutString: if loadout 1 is changed and then loadout 2 before the first answer
// arrives, the second code must already hold the first change, or sending it would undo that
// change.
std::string ClientUserDataManager::WeaponCodeToChange() const {
    const std::string code = SyncDataManager::LatestOpenValue(EquippedItemsKey).value_or(LoadoutString);
    if (Format::IsWeaponCode(code)) return code;
    // A bad stored code must not block every later change; the player picks again from the default.
    LogWarning("The weapon loadout code \"" + code + "\" is malformed; the change starts from the default code.");
    return DefaultWeaponLoadoutCode;
}

// Follows the same order as WeaponCodeToChange: open journalled value, confirmed value, default.
// SetCostume dereferences the split of this result without a test, so DefaultCostumeLoadoutCode
// must itself stay a well-formed code.
std::string ClientUserDataManager::CostumeCodeToChange() const {
    const std::string code = SyncDataManager::LatestOpenValue(EquippedCostumesKey).value_or(costumeString);
    if (Format::IsCostumeCode(code)) return code;
    LogWarning("The costume loadout code \"" + code + "\" is malformed; the change starts from the default code.");
    return DefaultCostumeLoadoutCode;
}

// Changes one pair and leaves the other three and the selection as they are. Both numbers are
// checked first, so one bad number means that nothing is journalled or sent.
void ClientUserDataManager::SetWeaponPair(int loadout, const std::string& primary, const std::string& secondary) {
    if (!Format::IsWeaponNumber(primary) || !Format::IsWeaponNumber(secondary)) {
        LogWarning("Weapon numbers are two digits; \"" + primary + "\" and \"" + secondary + "\" not written.");
        return;
    }
    std::string code = WeaponCodeToChange();
    // Overwrites primary, separator and secondary in one go: with two-digit numbers that is 2 * 2
    // + 1 = 5 characters, such as "03_07" over "01_02". The length stays the same, so the offsets
    // of the other fields still hold.
    code.replace(Format::PrimaryOffset(loadout), 2 * Format::WeaponNumberLength + 1, primary + "_" + secondary);
    QueueLoadoutCodeWrite(EquippedItemsKey, code);
}

void ClientUserDataManager::SetFirstLoadoutSetData(const std::string& primary, const std::string& secondary) {
    SetWeaponPair(0, primary, secondary);
}
void ClientUserDataManager::SetSecondLoadoutSetData(const std::string& primary, const std::string& secondary) {
    SetWeaponPair(1, primary, secondary);
}
void ClientUserDataManager::SetThirdLoadoutSetData(const std::string& primary, const std::string& secondary) {
    SetWeaponPair(2, primary, secondary);
}
void ClientUserDataManager::SetFourthLoadoutSetData(const std::string& primary, const std::string& secondary) {
    SetWeaponPair(3, primary, secondary);
}

// Changes which loadout is in use without touching the weapon numbers. The check comes before
// selection[0] is read, so an empty string must fail it.
void ClientUserDataManager::SetPrimaryLoadoutSetToBeUsedInGame(const std::string& selection) {
    if (!Format::IsLoadoutSelection(selection)) {
        LogWarning("The loadout in use is one of 1 to 4; \"" + selection + "\" not written.");
        return;
    }
    std::string code = WeaponCodeToChange();
    code[Format::SelectionOffset] = selection[0];
    QueueLoadoutCodeWrite(EquippedItemsKey, code);
}

// Writes all four pairs and the selection as one code, all or nothing: a single bad argument
// leaves the stored and the journalled code alone.
void ClientUserDataManager::SetAllLoadoutSetDataAtOnce(
    const std::string& firstPrimary, const std::string& firstSecondary, const std::string& secondPrimary,
    const std::string& secondSecondary, const std::string& thirdPrimary, const std::string& thirdSecondary,
    const std::string& fourthPrimary, const std::string& fourthSecondary, const std::string& inUse) {
    // The order here is the order of the fields in the code, primary before secondary for each
    // loadout, and must match the offsets that ReadWeaponPair uses.
    const std::array<const std::string*, 8> numbers = {&firstPrimary,    &firstSecondary, &secondPrimary,
                                                       &secondSecondary, &thirdPrimary,   &thirdSecondary,
                                                       &fourthPrimary,   &fourthSecondary};
    const bool numbersFit =
        std::all_of(numbers.begin(), numbers.end(), [](const std::string* n) { return Format::IsWeaponNumber(*n); });
    if (!numbersFit || !Format::IsLoadoutSelection(inUse)) {
        LogWarning(
            "Weapon numbers are two digits and the loadout in use one of 1 to 4; the loadouts were not "
            "written.");
        return;
    }
    // Every field is replaced, so the stored code plays no part.
    std::string code;
    // Joins the numbers with "_" and closes the last with ">". Eight two-digit numbers, seven "_"
    // and one ">" make 24 characters, so the selection appended below lands at index 24, as in
    // "01_02_03_04_05_06_07_08>1".
    for (std::size_t i = 0; i < numbers.size(); ++i) code += *numbers[i] + (i + 1 < numbers.size() ? "_" : ">");
    QueueLoadoutCodeWrite(EquippedItemsKey, code + inUse);
}

// Replaces every costume field, so no earlier code is read. Unlike the weapon selection, inUse is
// tested as a costume number and not as a position from 1 to 4.
void ClientUserDataManager::SetAllCostumeDataAtOnce(const std::string& first, const std::string& second,
                                                    const std::string& third, const std::string& fourth,
                                                    const std::string& inUse) {
    const Format::CostumeParts parts{{first, second, third, fourth}, inUse};
    const bool fit = std::all_of(parts.costumes.begin(), parts.costumes.end(), Format::IsCostumeNumber) &&
                     Format::IsCostumeNumber(inUse);
    if (!fit) {
        LogWarning("Costume numbers are one or two digits; the costume loadouts were not written.");
        return;
    }
    QueueLoadoutCodeWrite(EquippedCostumesKey, Format::JoinCostumeCode(parts));
}

// Replaces one position, counted from 0. The costume in use is carried over unchanged, even when
// the replaced position held that same number.
void ClientUserDataManager::SetCostume(int index, const std::string& costume) {
    if (!Format::IsCostumeNumber(costume)) {
        LogWarning("Costume numbers are one or two digits; \"" + costume + "\" not written.");
        return;
    }
    // The dereference relies on CostumeCodeToChange returning either a code that passed
    // IsCostumeCode or the default.
    Format::CostumeParts parts = *Format::SplitCostumeCode(CostumeCodeToChange());
    parts.costumes[static_cast<std::size_t>(index)] = costume;
    QueueLoadoutCodeWrite(EquippedCostumesKey, Format::JoinCostumeCode(parts));
}

void ClientUserDataManager::SetFirstCostumeLoadoutSetData(const std::string& costume) { SetCostume(0, costume); }
void ClientUserDataManager::SetSecondCostumeLoadoutSetData(const std::string& costume) { SetCostume(1, costume); }
void ClientUserDataManager::SetThirdCostumeLoadoutSetData(const std::string& costume) { SetCostume(2, costume); }
void ClientUserDataManager::SetFourthCostumeLoadoutSetData(const std::string& costume) { SetCostume(3, costume); }

// Common end of all setters: remember the pending code, journal it, then send it. Journalling must
// come before sending, so that a run that ends in between still has the write on record.
void ClientUserDataManager::QueueLoadoutCodeWrite(const char* key, const std::string& code) {
    (IsWeaponKey(key) ? tempNewLoadoutString : tempNewcostumeString) = code;
    CacheManager::JournalEntry entry;
    entry.key = key;
    entry.value = code;
    // The id has to be on the entry before it is sent, because the callback keeps a copy of the
    // entry and closes the journal by that id.
    entry.id = SyncDataManager::QueueSyncRequest(entry, true);
    SendLoadoutCodeWrite(entry);
}

// Sends one journalled entry and leaves it open until the backend confirms it. The entry is
// checked here again, so one that did not come straight from a setter meets the same rules.
void ClientUserDataManager::SendLoadoutCodeWrite(const CacheManager::JournalEntry& entry) {
    const bool weapon = IsWeaponKey(entry.key);
    // The costume branch compares the key as well, so an entry with an unknown key counts as
    // malformed whatever its value.
    const bool wellFormed = weapon ? Format::IsWeaponCode(entry.value)
                                   : entry.key == EquippedCostumesKey && Format::IsCostumeCode(entry.value);
    if (entry.IsCurrencyChange() || !wellFormed) {
        LogHeaderError("Not a loadout code write of the journal; dropped: " + entry.key);
        // Dropping the entry takes it out of the journal, so a write that can't pass the check is
        // not tried again.
        SyncDataManager::DropSyncRequest(entry.id, true);
        return;
    }
    // Answers for a player who has signed out since are dropped.
    auto guarded = [self = engine::Ref<ClientUserDataManager>(this), serial = signInSerial_](auto handler) {
        // Wraps a handler with the sign-in serial taken when the write is sent. If the serial was
        // 4 then and is 5 when the answer arrives, or the manager is gone, the handler is skipped
        // and this answer does not close the journal entry.
        return [self, serial, handler](const auto& value) {
            ClientUserDataManager* manager = self.Get();
            if (manager && manager->signInSerial_ == serial) handler(*manager, value);
        };
    };
    // The entry is captured by value, since the caller's reference may be gone by the time the
    // answer arrives.
    auto onSuccess = guarded([entry](ClientUserDataManager& self, const platform::UpdateUserDataResult&) {
        self.OnLoadoutCodeWritten(entry);
    });
    auto onError =
        guarded([](ClientUserDataManager& self, const platform::BackendError& error) { self.OnError(error); });
    platform::IBackendClient* client = platform::BackendClient::Current();
    if (!client) {
        // Offline: the write stays journalled for the next start.
        engine::MainThread::Post([onError] {
            onError(platform::BackendError(platform::BackendErrorCode::StoreUnavailable,
                                           "No backend client is installed."));
        });
        return;
    }
    platform::UpdateUserDataRequest request;
    // The request carries this one key, so a weapon write does not touch the costume code, nor the
    // other way round.
    request.data[entry.key] = entry.value;
    client->UpdateUserData(request, onSuccess, onError);
}

// Makes a confirmed code the one that the readers return. Until then they give the previous code,
// while the setters already build on the journalled one.
void ClientUserDataManager::OnLoadoutCodeWritten(const CacheManager::JournalEntry& entry) {
    // A newer write of the code was confirmed first and closed this one; its code holds this change.
    if (!IsOpen(entry.id)) return;
    if (IsWeaponKey(entry.key)) {
        LogHeader("Loadouts have been set properly!  new loadout string is " + entry.value);
        LoadoutString = entry.value;
    } else {
        LogHeader("Updated player custome data with new one " + entry.value);
        costumeString = entry.value;
    }
    // Comes after the string is updated: once no entry is open, the next change starts from the
    // confirmed string, which must hold this code by then.
    SyncDataManager::CompleteSyncRequest(entry.id, true);
}

} // namespace Tallowick::Wrenfall

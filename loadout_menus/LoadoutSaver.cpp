/*
 * Translates between the thumbnails switched on in the scene and the number texts of the player
 * record. Both directions start from the signed-in record and walk the same eight slots, loadout
 * by loadout with primary before secondary, so one index picks the thumbnail array, the kept
 * position and the code text. Showing also rewrites the equipped flags. Saving falls back to the
 * record's own value, then to a default, wherever nothing is active. A file-wide reference names
 * the one saver that the menu's operations reach.
 */
#include "loadout_menus/LoadoutSaver.hpp"

#include <optional>
#include <string>

#include "account/ClientUserDataManager.hpp"
#include "account/LoadoutCodeFormat.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "loadout_menus/CustomisationChanges.hpp"
#include "loadout_menus/MenuRecord.hpp"
#include "loadout_menus/ThumbnailArray.hpp"
#include "loadout_menus/WeaponRoster.hpp"

namespace Tallowick::Wrenfall {

namespace {
using S = LoadoutSaver;
const auto registration =
    engine::Register<S>("LoadoutSaver")
        .Field("firstLoadoutSetPrimaryWeaponThumbnail", &S::firstLoadoutSetPrimaryWeaponThumbnail)
        .Field("firstLoadoutSetSecondaryWeaponThumbnail", &S::firstLoadoutSetSecondaryWeaponThumbnail)
        .Field("secondLoadoutSetPrimaryWeaponThumbnail", &S::secondLoadoutSetPrimaryWeaponThumbnail)
        .Field("secondLoadoutSetSecondaryWeaponThumbnail", &S::secondLoadoutSetSecondaryWeaponThumbnail)
        .Field("thirdLoadoutSetPrimaryWeaponThumbnail", &S::thirdLoadoutSetPrimaryWeaponThumbnail)
        .Field("thirdLoadoutSetSecondaryWeaponThumbnail", &S::thirdLoadoutSetSecondaryWeaponThumbnail)
        .Field("fourthLoadoutSetPrimaryWeaponThumbnail", &S::fourthLoadoutSetPrimaryWeaponThumbnail)
        .Field("fourthLoadoutSetSecondaryWeaponThumbnail", &S::fourthLoadoutSetSecondaryWeaponThumbnail)
        .Field("LoadoutSelectionChoice", &S::LoadoutSelectionChoice)
        .Field("firstLoadoutSetPrimaryWeapon", &S::firstLoadoutSetPrimaryWeapon)
        .Field("firstLoadoutSetSecondaryWeapon", &S::firstLoadoutSetSecondaryWeapon)
        .Field("secondLoadoutSetPrimaryWeapon", &S::secondLoadoutSetPrimaryWeapon)
        .Field("secondLoadoutSetSecondaryWeapon", &S::secondLoadoutSetSecondaryWeapon)
        .Field("thirdLoadoutSetPrimaryWeapon", &S::thirdLoadoutSetPrimaryWeapon)
        .Field("thirdLoadoutSetSecondaryWeapon", &S::thirdLoadoutSetSecondaryWeapon)
        .Field("fourthLoadoutSetPrimaryWeapon", &S::fourthLoadoutSetPrimaryWeapon)
        .Field("fourthLoadoutSetSecondaryWeapon", &S::fourthLoadoutSetSecondaryWeapon)
        .Field("LoadoutSetPrimaryLoadout", &S::LoadoutSetPrimaryLoadout);

// Shared by every copy of the component: KeepOneSaver is handed it in Awake, and the copy it names
// clears it in OnDestroy.
engine::Ref<LoadoutSaver> instance;

// The eight weapon number texts of a code (loadout 1 primary first) and its in-use text; all empty when malformed.
struct CodeTexts {
    std::vector<std::string> weapons;
    std::string inUse;
};

CodeTexts Read(const ClientUserDataManager& record) {
    CodeTexts texts;
    for (const auto& pair : {record.GetFirstLoadoutSetData(), record.GetSecondLoadoutSetData(),
                             record.GetThirdLoadoutSetData(), record.GetFourthLoadoutSetData()}) {
        // A pair without exactly two entries still adds two empty texts, so weapons has eight
        // entries and the indices of later loadouts do not shift.
        texts.weapons.push_back(pair.size() == 2 ? pair[0] : std::string());
        texts.weapons.push_back(pair.size() == 2 ? pair[1] : std::string());
    }
    texts.inUse = record.GetPrimaryLoadoutNumberSetToBeUsedInGame();
    return texts;
}

// The confirmed code's gun of a slot, else the default code's: what a slot with nothing active saves.
int ConfirmedPosition(const CodeTexts& confirmed, std::size_t slot) {
    if (auto position = WeaponRoster::PositionOfNumber(confirmed.weapons[slot])) return *position;
    const std::string fallback = ClientUserDataManager::DefaultWeaponLoadoutCode;
    // With two slots per loadout, slot 5 gives loadout 5 / 2 = 2, counted from 0, and 5 % 2 = 1,
    // so the secondary number of the third loadout is cut out.
    const int loadout = static_cast<int>(slot) / WeaponRoster::SlotCount;
    const std::size_t offset = slot % WeaponRoster::SlotCount ? LoadoutCodeFormat::SecondaryOffset(loadout)
                                                              : LoadoutCodeFormat::PrimaryOffset(loadout);
    // Dereferenced without a test, so the default code must hold a roster number at each of the
    // eight offsets.
    return *WeaponRoster::PositionOfNumber(fallback.substr(offset, LoadoutCodeFormat::WeaponNumberLength));
}

int ConfirmedInUsePosition(const CodeTexts& confirmed) {
    const int number = ThumbnailArray::ParseNumber(confirmed.inUse);
    // "3" gives position 2; text that is not a number parses to 0 and, like 5 or more, falls back
    // to position 0, the first loadout.
    return number >= 1 && number <= WeaponRoster::LoadoutCount ? number - 1 : 0;
}
} // namespace

LoadoutSaver* LoadoutSaver::Instance() { return instance.Get(); }

void LoadoutSaver::Awake() {
    // The menu's buttons reach the kept saver, whichever copy they were authored on.
    RegisterOperation("GetLoadoutDataFromDatabaseAndPutItInUIs", [] {
        // The saver is looked up at the press and no this is captured, so the call does not depend
        // on this copy still existing.
        if (LoadoutSaver* saver = Instance()) saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    });
    RegisterOperation("SaveLoadoutToDatabase", [] {
        if (LoadoutSaver* saver = Instance()) saver->SaveLoadoutToDatabase();
    });
    KeepOneSaver(instance, this);
}

void LoadoutSaver::OnDestroy() {
    // A surplus copy being destroyed must not clear the reference to the saver in use.
    if (instance == this) instance.Reset();
}

std::vector<LoadoutSaver::Slot> LoadoutSaver::Slots() {
    // The pointers lead into this saver's own members, so the list is for immediate use. Its order
    // must stay that of CodeTexts::weapons and the roster's pair index.
    return {{&firstLoadoutSetPrimaryWeaponThumbnail, &firstLoadoutSetPrimaryWeapon},
            {&firstLoadoutSetSecondaryWeaponThumbnail, &firstLoadoutSetSecondaryWeapon},
            {&secondLoadoutSetPrimaryWeaponThumbnail, &secondLoadoutSetPrimaryWeapon},
            {&secondLoadoutSetSecondaryWeaponThumbnail, &secondLoadoutSetSecondaryWeapon},
            {&thirdLoadoutSetPrimaryWeaponThumbnail, &thirdLoadoutSetPrimaryWeapon},
            {&thirdLoadoutSetSecondaryWeaponThumbnail, &thirdLoadoutSetSecondaryWeapon},
            {&fourthLoadoutSetPrimaryWeaponThumbnail, &fourthLoadoutSetPrimaryWeapon},
            {&fourthLoadoutSetSecondaryWeaponThumbnail, &fourthLoadoutSetSecondaryWeapon}};
}

bool LoadoutSaver::HoldsLiveThumbnails() {
    for (const Slot& slot : Slots()) {
        if (ThumbnailArray::HasLive(*slot.thumbnails)) return true;
    }
    return ThumbnailArray::HasLive(LoadoutSelectionChoice);
}

void LoadoutSaver::GetLoadoutDataFromDatabaseAndPutItInUIs() {
    const ClientUserDataManager* record = MenuRecord::SignedIn("showing the stored weapon loadouts");
    if (!record) return;
    const CodeTexts stored = Read(*record);
    const std::vector<Slot> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Stored "08" parses to 8 and switches on entry 7 alone; an unreadable text parses to 0,
        // which matches no entry, and the slot shows nothing.
        ThumbnailArray::ShowNumber(*slots[i].thumbnails, ThumbnailArray::ParseNumber(stored.weapons[i]));
        // The equip rule and the back button work from the flags: they must name what is shown.
        const int pair = static_cast<int>(i);
        CustomisationChanges::SetSlot(WeaponRoster::LoadoutOf(pair), WeaponRoster::SlotOf(pair),
                                      WeaponRoster::PositionOfNumber(stored.weapons[i]));
    }
    ThumbnailArray::ShowNumber(LoadoutSelectionChoice, ThumbnailArray::ParseNumber(stored.inUse));
}

void LoadoutSaver::SaveLoadoutToDatabase() {
    ClientUserDataManager* record = MenuRecord::SignedIn("saving the weapon loadouts");
    if (!record) return;
    // Read before anything is written, since the old code supplies the slots that have no active
    // thumbnail.
    const CodeTexts confirmed = Read(*record);
    const std::vector<Slot> slots = Slots();
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::optional<int> active = ThumbnailArray::FirstActive(*slots[i].thumbnails);
        *slots[i].position = active ? *active : ConfirmedPosition(confirmed, i);
        // Positions count from 0 and weapon numbers from 1: position 7 is saved as "08", position
        // 16 as "17".
        numbers.push_back(ThumbnailArray::TwoDigits(*slots[i].position + 1));
    }
    const std::optional<int> inUse = ThumbnailArray::FirstActive(LoadoutSelectionChoice);
    LoadoutSetPrimaryLoadout = inUse ? *inUse : ConfirmedInUsePosition(confirmed);
    // Slots without an active thumbnail have been filled by now, so the whole code is replaced in
    // one call with no gaps.
    record->SetAllLoadoutSetDataAtOnce(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5],
                                       numbers[6], numbers[7], ThumbnailArray::OneDigit(LoadoutSetPrimaryLoadout + 1));
    engine::Debug::Log("Current Weapon String is: " + record->LoadoutString);
}

} // namespace Tallowick::Wrenfall

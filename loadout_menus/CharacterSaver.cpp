/*
 * Moves costume choices between the signed-in player's record and the menu objects, in both
 * directions. Loading turns stored numbers into active thumbnails and picker indices; saving looks
 * at which objects are active, so the visible menu is the first source of what gets saved. Numbers
 * in the record count from 1 and positions in the arrays from 0, so values shift by one between
 * them. The operations act on the one kept instance, and both transfers do nothing unless
 * MenuRecord::SignedIn yields a record.
 */
#include "loadout_menus/CharacterSaver.hpp"

#include <optional>
#include <string>

#include "account/ClientUserDataManager.hpp"
#include "account/LoadoutCodeFormat.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "loadout_menus/CharacterLoadouts.hpp"
#include "loadout_menus/CharacterManagementController.hpp"
#include "loadout_menus/MenuRecord.hpp"
#include "loadout_menus/ThumbnailArray.hpp"

namespace Tallowick::Wrenfall {

namespace {
using S = CharacterSaver;
const auto registration = engine::Register<S>("CharacterSaver")
                              .Field("firstLoadoutSetCostumeThumbnail", &S::firstLoadoutSetCostumeThumbnail)
                              .Field("secondLoadoutSetCostumeThumbnail", &S::secondLoadoutSetCostumeThumbnail)
                              .Field("thirdLoadoutSetCostumeThumbnail", &S::thirdLoadoutSetCostumeThumbnail)
                              .Field("fourthLoadoutSetCostumeThumbnail", &S::fourthLoadoutSetCostumeThumbnail)
                              .Field("CLoadoutSelectionChoice", &S::CLoadoutSelectionChoice)
                              .Field("firstLoadoutSetCostume", &S::firstLoadoutSetCostume)
                              .Field("secondLoadoutSetCostume", &S::secondLoadoutSetCostume)
                              .Field("thirdLoadoutSetCostume", &S::thirdLoadoutSetCostume)
                              .Field("fourthLoadoutSetCostume", &S::fourthLoadoutSetCostume)
                              .Field("LoadoutSetPrimaryLoadout", &S::LoadoutSetPrimaryLoadout);

// Shared by every CharacterSaver: KeepOneSaver receives it in Awake, and OnDestroy clears it only
// for the instance it refers to, so destroying another copy leaves it in place.
engine::Ref<CharacterSaver> instance;

constexpr int LoadoutCount = CharacterLoadouts::LoadoutCount;
constexpr int SkinCount = CharacterManagementController::SkinCount;

// The four costume numbers and the number in use, as decimals (0 for a malformed code).
struct CodeNumbers {
    std::vector<int> costumes;
    int inUse = 0;
};

CodeNumbers Read(const ClientUserDataManager& record) {
    CodeNumbers numbers;
    for (const std::string& text : {record.GetFirstCostumeLoadoutSetData(), record.GetSecondCostumeLoadoutSetData(),
                                    record.GetThirdCostumeLoadoutSetData(), record.GetFourthCostumeLoadoutSetData()}) {
        numbers.costumes.push_back(ThumbnailArray::ParseNumber(text));
    }
    numbers.inUse = ThumbnailArray::ParseNumber(record.GetPrimaryCostumeLoadoutToUseInGame());
    return numbers;
}

// What an array with nothing active saves: the confirmed code's number, else the default code's.
int ConfirmedPosition(int number, int count, const std::string& fallback) {
    // With count 5, number 3 gives position 2. A malformed code reads as 0, falls outside the
    // range and takes the default code's number instead.
    if (number >= 1 && number <= count) return number - 1;
    return ThumbnailArray::ParseNumber(fallback) - 1;
}

const LoadoutCodeFormat::CostumeParts& DefaultCode() {
    // Split once, on the first call, and reused afterwards. The dereference requires a default
    // code that SplitCostumeCode accepts.
    static const LoadoutCodeFormat::CostumeParts parts =
        *LoadoutCodeFormat::SplitCostumeCode(ClientUserDataManager::DefaultCostumeLoadoutCode);
    return parts;
}
} // namespace

CharacterSaver* CharacterSaver::Instance() { return instance.Get(); }

void CharacterSaver::Awake() {
    // The lambda captures nothing and looks the saver up when called, so an operation registered
    // by another copy still reaches the kept one.
    RegisterOperation("GetLoadoutDataFromDatabaseAndPutItInUIs", [] {
        if (CharacterSaver* saver = Instance()) saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    });
    RegisterOperation("SaveLoadoutToDatabase", [] {
        if (CharacterSaver* saver = Instance()) saver->SaveLoadoutToDatabase();
    });
    RegisterOperation("PrimaryLoadoutSelect", [] {
        if (CharacterSaver* saver = Instance()) saver->PrimaryLoadoutSelect();
    });
    KeepOneSaver(instance, this);
}

void CharacterSaver::OnDestroy() {
    if (instance == this) instance.Reset();
}

// Pairs each thumbnail array with the field that records its position, loadout 1 first. The
// pointers refer to members of this object, so the result must not outlive it.
std::vector<CharacterSaver::Slot> CharacterSaver::Slots() {
    return {{&firstLoadoutSetCostumeThumbnail, &firstLoadoutSetCostume},
            {&secondLoadoutSetCostumeThumbnail, &secondLoadoutSetCostume},
            {&thirdLoadoutSetCostumeThumbnail, &thirdLoadoutSetCostume},
            {&fourthLoadoutSetCostumeThumbnail, &fourthLoadoutSetCostume}};
}

bool CharacterSaver::HoldsLiveThumbnails() {
    for (const Slot& slot : Slots()) {
        if (ThumbnailArray::HasLive(*slot.thumbnails)) return true;
    }
    return ThumbnailArray::HasLive(CLoadoutSelectionChoice);
}

void CharacterSaver::GetLoadoutDataFromDatabaseAndPutItInUIs() {
    const ClientUserDataManager* record = MenuRecord::SignedIn("showing the stored costume loadouts");
    if (!record) return;
    const CodeNumbers stored = Read(*record);
    const std::vector<Slot> slots = Slots();
    // Without a controller, or with a number outside 1 to SkinCount, the picker index is left
    // alone; number 4 for loadout 2 sets CostumeIndex(2) to 3.
    auto* controller = FindObjectOfType<CharacterManagementController>();
    for (int i = 0; i < LoadoutCount; ++i) {
        const int number = stored.costumes[static_cast<std::size_t>(i)];
        ThumbnailArray::ShowNumber(*slots[static_cast<std::size_t>(i)].thumbnails, number);
        // The picker highlights the chosen skin: it must be the one shown.
        if (controller && number >= 1 && number <= SkinCount) controller->CostumeIndex(i + 1) = number - 1;
    }
    ThumbnailArray::ShowNumber(CLoadoutSelectionChoice, stored.inUse);
}

void CharacterSaver::SaveLoadoutToDatabase() {
    ClientUserDataManager* record = MenuRecord::SignedIn("saving the costume loadouts");
    if (!record) return;
    // Read before anything is written: these numbers stand in for arrays in which no object is
    // active.
    const CodeNumbers confirmed = Read(*record);
    const std::vector<Slot> slots = Slots();
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::optional<int> active = ThumbnailArray::FirstActive(*slots[i].thumbnails);
        *slots[i].position =
            active ? *active : ConfirmedPosition(confirmed.costumes[i], SkinCount, DefaultCode().costumes[i]);
        // An active thumbnail at position 2 is saved as costume number 3.
        numbers.push_back(ThumbnailArray::TwoDigits(*slots[i].position + 1));
    }
    const std::optional<int> inUse = ThumbnailArray::FirstActive(CLoadoutSelectionChoice);
    LoadoutSetPrimaryLoadout = inUse ? *inUse : ConfirmedPosition(confirmed.inUse, LoadoutCount, DefaultCode().inUse);
    // All five values go to the record in one call, made only after every position has been worked
    // out.
    record->SetAllCostumeDataAtOnce(numbers[0], numbers[1], numbers[2], numbers[3],
                                    ThumbnailArray::OneDigit(LoadoutSetPrimaryLoadout + 1));
    engine::Debug::Log("Current Costume String is: " + record->costumeString);
}

// Changes only the markers; the record is not updated until SaveLoadoutToDatabase reads them. With
// loadout 3's tab open, marker 2 is on and the rest off; with no tab open the markers stay as they
// are.
void CharacterSaver::PrimaryLoadoutSelect() {
    for (int loadout = 1; loadout <= LoadoutCount; ++loadout) {
        if (!CharacterLoadouts::TabOpen(loadout)) continue;
        for (int i = 0; i < static_cast<int>(CLoadoutSelectionChoice.size()); ++i) {
            if (engine::GameObject* marker = CLoadoutSelectionChoice[static_cast<std::size_t>(i)].Get())
                marker->SetActive(i == loadout - 1);
        }
    }
}

} // namespace Tallowick::Wrenfall

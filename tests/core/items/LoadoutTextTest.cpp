/*
 * Checks the text form of loadouts in both directions, along with what happens to text that does
 * not fit. A record has three groups parted by ":" for weapons, gadgets and outfit, each a list of
 * item IDs; ";" parts the records and ">" leads to the current loadout number. Reading looks the
 * IDs up in the item table, so the fixture has to fill that table before anything is restored. A
 * failed restore logs its reason and leaves the inventory alone, while the single-step operations
 * throw.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "ItemFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

using testing::FilledItemTable;
using Loadouts = std::vector<std::shared_ptr<Loadout>>;

// Two weapon, two gadget and eleven outfit entries, with 0 standing for an empty slot. The entry
// counts are minimums for the reader, so dropping one makes the record malformed.
const std::string kEmptyRecord = "0,0:0,0:0,0,0,0,0,0,0,0,0,0,0";
// First record: weapons 7 and 12, gadget 45 in the first gadget slot, head 101, and 130 in the
// third outfit position, which is the body. The second has weapon 12 alone, the other two are
// empty, and ">1" selects the second loadout because the number counts from zero.
const std::string kExample =
    "7,12:45,0:101,0,130,0,0,0,0,0,0,0,0;12,0:0,0:0,0,0,0,0,0,0,0,0,0,0;"
    "0,0:0,0:0,0,0,0,0,0,0,0,0,0,0;0,0:0,0:0,0,0,0,0,0,0,0,0,0,0>1";

// Shaped like the in-level inventory: the text operations read only these members.
struct Inventory {
    Loadouts loadouts;
    // Zero-based index into loadouts, so 0 to 3 are valid with the limit of four.
    std::int32_t currentLoadoutNumber = 0;
    // Restoring needs at least this many records and reads no more than this many.
    std::int32_t loadoutLimit = 4;
};

// Puts ";" between the records but not after the last one, so the tail can start directly with
// ">".
std::string Four(const std::string& record, const std::string& tail) {
    return record + ";" + record + ";" + record + ";" + record + tail;
}

class LoadoutTextTest : public FilledItemTable {
protected:
    // Builds in memory exactly what kExample spells out as text. The two have to be changed
    // together, since the tests compare one against the other.
    Inventory ExampleInventory() {
        Inventory inventory;
        auto first = std::make_shared<Loadout>();
        first->equipment->weapons = {weapon7, weapon12};
        first->equipment->gadgets[0] = gadget45;
        first->outfit->head = head101;
        first->outfit->body = body130;
        auto second = std::make_shared<Loadout>();
        second->equipment->weapons[0] = weapon12;
        inventory.loadouts = {first, second, std::make_shared<Loadout>(), std::make_shared<Loadout>()};
        inventory.currentLoadoutNumber = 1;
        return inventory;
    }
};

TEST_F(LoadoutTextTest, WritesTheExampleAndEmptyRecords) {
    EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(ExampleInventory()), kExample);
    // A single record is written with its closing ";". The writer for all loadouts must leave that
    // sign out after the last record, as kExample has ">" there.
    EXPECT_EQ(Loadout::ParseToSingleRecordString(Loadout()), kEmptyRecord + ";");

    // One object can stand for all four loadouts here, because writing only reads from them.
    auto same = std::make_shared<Loadout>();
    same->equipment->weapons[1] = weapon7;
    same->outfit->fullSet = head101;  // written from the slot, whatever the item's kind
    EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(Loadouts{same, same, same, same}, 0),
              Four("0,7:0,0:0,0,0,0,0,0,0,0,0,0,101", ">0"));
}

TEST_F(LoadoutTextTest, ExtraSlotAndNegativeIdsAreWrittenAsTheGrammarSays) {
    auto negative = testing::MakeItem<UtilityItem>(-5, ItemType::WEAPON_RANGED);
    Loadout loadout;
    loadout.equipment->weapons[0] = negative;
    loadout.equipment->extra[0] = weapon7;  // the extra slot is not part of the text
    EXPECT_EQ(Loadout::ParseToSingleRecordString(loadout), "-5,0:0,0:0,0,0,0,0,0,0,0,0,0,0;");
    // No loadouts at all: just the number.
    EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(Loadouts{}, 0), ">0");
}

TEST_F(LoadoutTextTest, ExampleRoundTripsThroughTheFilledTable) {
    Inventory restored;
    // This copies one pointer four times, so all entries start as the same object. A restore that
    // filled the existing objects in place would let the last record overwrite the others; it has
    // to put in new ones.
    restored.loadouts = Loadouts(4, std::make_shared<Loadout>());
    ASSERT_TRUE(Loadout::RestoreFromLoadoutDataString(restored, kExample));
    EXPECT_EQ(restored.currentLoadoutNumber, 1);
    const auto& first = *restored.loadouts[0];
    EXPECT_EQ(first.equipment->weapons[0], weapon7);
    EXPECT_EQ(first.equipment->weapons[1], weapon12);
    EXPECT_EQ(first.equipment->gadgets[0], gadget45);
    EXPECT_EQ(first.equipment->gadgets[1], nullptr);
    EXPECT_EQ(first.outfit->head, head101);
    EXPECT_EQ(first.outfit->body, body130);
    EXPECT_EQ(restored.loadouts[1]->equipment->weapons[0], weapon12);
    // Restored entries are separate loadouts, not one shared object.
    EXPECT_NE(restored.loadouts[2], restored.loadouts[3]);
    EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(restored), kExample);
}

TEST_F(LoadoutTextTest, ReadingAcceptsLeadingZerosAndEmptiesUnknownIds) {
    // Outfit group: head 0101, nine empty slots, fullSet 0130, then an ignored twelfth entry.
    const auto loadout = Loadout::CreateFromSingleRecordString(
        "01,999:0045,-3:0101,0,0,0,0,0,0,0,0,0,0130,77:ignored");
    // IDs are read as decimal despite leading zeros: "0045" gives 45, where an octal reading would
    // give 37.
    EXPECT_EQ(loadout->equipment->weapons[0], weapon1);
    // 999 and -3 are well-formed numbers without an item in the table. They leave their slots
    // empty, whereas an entry that is no integer makes the whole record fail.
    EXPECT_EQ(loadout->equipment->weapons[1], nullptr);
    EXPECT_EQ(loadout->equipment->gadgets[0], gadget45);
    EXPECT_EQ(loadout->equipment->gadgets[1], nullptr);
    EXPECT_EQ(loadout->outfit->head, head101);
    EXPECT_EQ(loadout->outfit->body, nullptr);
    // Slots are filled by position: a body costume read into the last slot is worn as the full set.
    EXPECT_EQ(loadout->outfit->fullSet, body130);
    // The text has no place for the default weapon, so a loadout read from it has none until
    // someone sets it.
    EXPECT_EQ(loadout->defaultWeapon, nullptr);
}

TEST_F(LoadoutTextTest, RecordsAndNumberAreSplitAsWritten) {
    // Only the part before the first ">" is split. The empty piece between the two ";" is kept,
    // because dropping it would move every later record to a lower position.
    EXPECT_EQ(Loadout::GetArrayRecordsFromString("a;;b>2>x"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Loadout::GetArrayRecordsFromString("a;b"), (std::vector<std::string>{"a", "b"}));
    // Empty text still yields one empty record, which is why the malformed case below reports "1
    // records, 4 needed".
    EXPECT_EQ(Loadout::GetArrayRecordsFromString(""), (std::vector<std::string>{""}));
    // The number is what stands between the first and the second ">", so "03" is read and "9" is
    // not.
    EXPECT_EQ(Loadout::GetDefaultLoadoutNumberFromString("x>03>9"), 3);
}

TEST_F(LoadoutTextTest, OnlyTheFirstLoadoutLimitRecordsAreRead) {
    Inventory inventory;
    inventory.loadoutLimit = 2;
    // Five pieces for a limit of two. The empty ones and "garbage" would each fail to parse, so
    // success proves that they are never looked at.
    const std::string text = "7,0:0,0:0,0,0,0,0,0,0,0,0,0,0;12,0:0,0:0,0,0,0,0,0,0,0,0,0,0;;garbage;>1";
    ASSERT_TRUE(Loadout::RestoreFromLoadoutDataString(inventory, text));
    ASSERT_EQ(inventory.loadouts.size(), 2u);
    EXPECT_EQ(inventory.loadouts[0]->equipment->weapons[0], weapon7);
    EXPECT_EQ(inventory.loadouts[1]->equipment->weapons[0], weapon12);
    EXPECT_EQ(inventory.currentLoadoutNumber, 1);
}

TEST_F(LoadoutTextTest, MalformedTextRestoresNothing) {
    // One malformed text with a name for the trace and a fragment of the log that identifies the
    // reason, so a case cannot pass by failing for some other cause.
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    // Four good records without ">" let the number cases break one thing at a time. Empty text
    // lacks both the number and the records, and its expected message is the one about the
    // records.
    const std::string okRecords = Four(kEmptyRecord, "");
    const std::vector<Case> cases = {
        {"no number", okRecords, "no \">\""},
        {"number not an integer", okRecords + ">x", "loadout number \"x\""},
        {"empty number", okRecords + ">", "loadout number \"\""},
        {"number overflows", okRecords + ">2147483648", "loadout number"},
        {"too few records", kEmptyRecord + ";" + kEmptyRecord + ";" + kEmptyRecord + ">0", "3 records, 4 needed"},
        {"empty text", "", "1 records, 4 needed"},
        {"two groups", Four("0,0:0,0", ">0"), "fewer than three groups"},
        {"one weapon entry", Four("0:0,0:0,0,0,0,0,0,0,0,0,0,0", ">0"), "too few entries"},
        {"one gadget entry", Four("0,0:0:0,0,0,0,0,0,0,0,0,0,0", ">0"), "too few entries"},
        {"ten outfit entries", Four("0,0:0,0:0,0,0,0,0,0,0,0,0,0", ">0"), "too few entries"},
        {"entry not an integer", Four("a,0:0,0:0,0,0,0,0,0,0,0,0,0,0", ">0"), "item ID \"a\""},
        {"entry with a space", Four(" 7,0:0,0:0,0,0,0,0,0,0,0,0,0,0", ">0"), "item ID \" 7\""},
        {"entry overflows", Four("99999999999,0:0,0:0,0,0,0,0,0,0,0,0,0,0", ">0"), "item ID"},
        {"costume in a weapon slot", Four("101,0:0,0:0,0,0,0,0,0,0,0,0,0,0", ">0"), "weapon slot"},
        {"costume in a gadget slot", Four("0,0:0,130:0,0,0,0,0,0,0,0,0,0,0", ">0"), "gadget slot"},
        {"weapon in an outfit slot", Four("0,0:0,0:0,0,0,0,0,0,0,0,0,7,0", ">0"), "outfit slot"},
        {"bad record after good ones", kEmptyRecord + ";" + kEmptyRecord + ";" + kEmptyRecord + ";x>0",
         "fewer than three groups"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new, filled inventory, so a partial restore would show up against real
        // contents and could not leak into the next case.
        Inventory inventory = ExampleInventory();
        // The text covers the weapon, gadget and outfit slots and the current number, which makes
        // it a cheap snapshot to compare after the failed restore.
        const auto before = Loadout::ParseAllToLoadoutDataString(inventory);
        engine::LogCapture capture;
        EXPECT_FALSE(Loadout::RestoreFromLoadoutDataString(inventory, c.text));
        EXPECT_TRUE(capture.Contains("Loadout data not restored: ")) << c.text;
        EXPECT_TRUE(capture.Contains(c.logged)) << ::testing::PrintToString(capture.Texts());
        EXPECT_EQ(Loadout::ParseAllToLoadoutDataString(inventory), before);
    }
}

TEST_F(LoadoutTextTest, SingleOperationsThrowOnMalformedInput) {
    EXPECT_THROW(Loadout::GetDefaultLoadoutNumberFromString("1,2"), std::invalid_argument);
    EXPECT_THROW(Loadout::GetDefaultLoadoutNumberFromString(">1a"), std::invalid_argument);
    EXPECT_THROW(Loadout::CreateFromSingleRecordString(""), std::invalid_argument);
    // The bad entry is the eleventh and last one needed in the outfit group, so all entries before
    // it parse and the check must reach the end.
    EXPECT_THROW(Loadout::CreateFromSingleRecordString("0,0:0,0:0,0,0,0,0,0,0,0,0,0,--1"), std::invalid_argument);
    // A negative number parses without complaint. Whether it fits the loadouts is decided later,
    // by the restore.
    EXPECT_EQ(Loadout::GetDefaultLoadoutNumberFromString(">-2"), -2);
}

TEST_F(LoadoutTextTest, OutOfRangeLoadoutNumberFallsBackToTheFirstLoadout) {
    // With four loadouts, 4 is the first index past the end. 2147483647 is the largest 32-bit
    // value and still parses, so it is replaced by 0, while 2147483648 in the malformed cases
    // overflows and refuses the whole text.
    for (const char* number : {"4", "-1", "2147483647"}) {
        SCOPED_TRACE(number);
        Inventory inventory;
        engine::LogCapture capture;
        ASSERT_TRUE(Loadout::RestoreFromLoadoutDataString(inventory, Four(kEmptyRecord, std::string(">") + number)));
        EXPECT_EQ(inventory.currentLoadoutNumber, 0);
        EXPECT_TRUE(capture.Contains(std::string("Loadout number ") + number +
                                     " is out of range; using the first loadout."));
    }
    Inventory inventory;
    ASSERT_TRUE(Loadout::RestoreFromLoadoutDataString(inventory, Four(kEmptyRecord, ">3")));
    EXPECT_EQ(inventory.currentLoadoutNumber, 3);
}

TEST(LoadoutRestoreTest, EmptyItemTableRestoresNothing) {
    // Unknown IDs read as empty slots, so with no items in the table kExample would come back as
    // four empty loadouts and wipe the player's choice. The restore refuses instead. This test
    // skips the filling fixture and also clears whatever an earlier test left.
    ItemDatabase::Clear();
    Inventory inventory;
    auto kept = std::make_shared<Loadout>();
    inventory.loadouts = {kept, kept, kept, kept};
    inventory.currentLoadoutNumber = 2;
    engine::LogCapture capture;
    EXPECT_FALSE(Loadout::RestoreFromLoadoutDataString(inventory, kExample));
    EXPECT_TRUE(capture.Contains("Loadout data not restored: the item table is empty."));
    // The vectors compare by pointer, so the entries must still be the very same object, not equal
    // copies.
    EXPECT_EQ(inventory.loadouts, (Loadouts{kept, kept, kept, kept}));
    EXPECT_EQ(inventory.currentLoadoutNumber, 2);
}

} // namespace
} // namespace Tallowick::Wrenfall

// A save file that cannot be read: loading fails and leaves it alone, saving
// sets it aside and starts a new one; a record naming a rejected type is
// skipped and kept; the type check; and a kill at any moment of a write.

#include <gtest/gtest.h>

#include "account/SaveFileError.hpp"
#include "account/savefile/SaveFileFixture.hpp"
#include "engine/prefs/AtomicFile.hpp"

namespace savefile_test {
namespace {

using engine::AtomicFile;
using Tallowick::Wrenfall::Encryption;
using Tallowick::Wrenfall::InformationManager;
using Tallowick::Wrenfall::SaveFileError;
using Tallowick::Wrenfall::SaveManager;
using Tallowick::Wrenfall::UniqueID;

class SaveFileDamageTest : public SaveFileFixture {};

TEST_F(SaveFileDamageTest, WrongKeyFailsAndKeepsTheFile) {
    UniqueID* id = CreateSaved(GuidA);
    Chest(id).coins = 41;
    SaveManager::SaveFile();
    const std::string saved = FileBytes(SaveManager::DataPath());

    // SetDefaults reports whether it took the pair. Had it been refused, the old key would still
    // be in use and the loads below would succeed.
    ASSERT_TRUE(Encryption::SetDefaults(std::vector<std::uint8_t>(32, 0x5a), std::vector<std::uint8_t>(16, 0x11)));
    // Cleared in memory, so a load that assigned anything before failing would show as 41.
    Chest(id).coins = 0;
    EXPECT_THROW(SaveManager::LoadFile(), SaveFileError);
    EXPECT_THROW(SaveManager::LoadObject(id), SaveFileError);
    // Even asking whether an id is saved has to read the file. An unreadable file throws, so it
    // cannot be mistaken for one without the id.
    EXPECT_THROW(SaveManager::IsIdSaved(id), SaveFileError);
    EXPECT_EQ(Chest(id).coins, 0) << "nothing is assigned";
    EXPECT_EQ(FileBytes(SaveManager::DataPath()), saved) << "loading never changes the file";

    // The right key still reads it.
    Encryption::ResetDefaults();
    SaveManager::LoadFile();
    EXPECT_EQ(Chest(id).coins, 41);
}

TEST_F(SaveFileDamageTest, SavingOverADamagedFileSetsItAsideAndStartsANewOne) {
    // The first text has 22 bytes, which is not a whole number of 16-byte AES blocks. The second
    // file exists but is empty. The third has 48 bytes, exactly three blocks, so its length alone
    // does not give it away.
    for (const std::string& damage : {std::string("not a save file at all"), std::string(), std::string(48, '\0')}) {
        SCOPED_TRACE(damage.size());
        std::filesystem::remove(SaveManager::DataPath());
        WriteBytes(SaveManager::DataPath(), damage);
        // Files set aside in earlier rounds stay in the folder, so each round compares with its
        // own starting count.
        const int asideBefore = SetAsideCount();
        UniqueID* id = CreateSaved(GuidA);
        EXPECT_THROW(SaveManager::LoadObject(id), SaveFileError);

        Chest(id).coins = 8;
        // Loading has just refused this file, but saving must go through: it moves the damaged
        // file away, logs that and writes a new one holding this object.
        SaveManager::SaveObject(id);
        EXPECT_EQ(SetAsideCount(), asideBefore + 1);
        EXPECT_TRUE(Log().Contains("save.dat could not be read"));
        Chest(id).coins = 0;
        SaveManager::LoadObject(id);
        EXPECT_EQ(Chest(id).coins, 8);
        // The next round creates an object with the same guid, so this one has to be gone by then.
        engine::Object::Destroy(id->gameObject);
        Step();
    }
}

TEST_F(SaveFileDamageTest, OneGuidTwiceIsAnError) {
    SaveManager::Records records;
    records.records.emplace_back(*platform::Guid::Parse(GuidA));
    // Entries in unreadable are written out as raw text. Passing a valid record through that list
    // puts the same guid into the file twice, and reading it back then parses both.
    records.unreadable.push_back(InformationManager(*platform::Guid::Parse(GuidA)).ToJson());
    SaveManager::WriteInformationManagersToFile(records);
    EXPECT_THROW(SaveManager::GetExistingInformationManagers(), SaveFileError);
}

TEST_F(SaveFileDamageTest, RecordNamingARejectedTypeIsSkippedAndKeptByTheNextSave) {
    // The record is well formed apart from its component type, which names the registered
    // SaveTestChest in the module Elsewhere instead of Wrenfall. The module alone gets it
    // rejected.
    const std::string foreign =
        R"({"$type": "InformationManager, Wrenfall", "_savedFields": {"$type": "List`1[[InformationManager+ComponentFields, Wrenfall]], std", "$values": [{"$type": "InformationManager+ComponentFields, Wrenfall", "fields": {"$type": "List`1[[InformationManager+ComponentField, Wrenfall]], std", "$values": []}, "componentType": "SaveTestChest, Elsewhere"}]}, "_guid": ")" +
        std::string(GuidB) + "\"}";
    SaveManager::Records records;
    records.unreadable = {foreign, "{\"not\": \"a record\"}"};
    SaveManager::WriteInformationManagersToFile(records);

    UniqueID* id = CreateSaved(GuidA);
    Chest(id).coins = 5;
    // Saving reads the existing file first and merges into it, which is where the two records are
    // skipped and logged.
    SaveManager::SaveFile();
    EXPECT_TRUE(Log().Contains("The type SaveTestChest, Elsewhere could not be deserialised"));
    EXPECT_TRUE(Log().Contains("A save.dat record was skipped"));
    const SaveManager::Records after = SaveManager::GetExistingInformationManagers();
    ASSERT_EQ(after.records.size(), 1u);
    EXPECT_EQ(after.records[0].GetGuid().ToString(), GuidA);
    // The skipped records come back with unchanged text and in the same order, so data that this
    // build cannot read is not lost by saving.
    EXPECT_EQ(after.unreadable, (std::vector<std::string>{foreign, "{\"not\": \"a record\"}"}));
}

TEST_F(SaveFileDamageTest, StoredTypesResolveOnlyToBaseOrRegisteredTypesOfTheTwoModules) {
    const InformationManager::InformationBinder binder = InformationManager::GetBinder();
    struct Case {
        const char* module;
        const char* type;
        bool accepted;
    };
    // Base types such as int32 are accepted whatever the module, while registered types need their
    // own. A list is accepted only if its element type is, so the same list of SaveTestLoot passes
    // from Wrenfall and fails from Elsewhere. A dictionary is refused even with base types inside.
    const Case cases[] = {
        {"std", "int32", true},
        {"Elsewhere", "int32", true}, // a base type from any module
        {"Wrenfall", "SaveTestChest", true},
        {"Elsewhere", "SaveTestChest", false},
        {"Wrenfall", "SaveTestColour", true},
        {"std", "uint64", false},
        {"std", "System.Diagnostics.Process", false},
        {"std", "List`1[[int32, std]]", true},
        {"std", "List`1[[SaveTestLoot, Wrenfall]]", true},
        {"std", "List`1[[SaveTestLoot, Elsewhere]]", false},
        {"std", "Dictionary`2[[string, std],[int32, std]]", false},
        {"std", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ", " + c.module);
        EXPECT_EQ(binder.BindToType(c.module, c.type).has_value(), c.accepted);
    }
}

TEST_F(SaveFileDamageTest, KillAtAnyMomentOfAWriteLeavesTheOldFileOrTheNewOneWhole) {
    UniqueID* id = CreateSaved(GuidA);
    // Started first, so the fresh copies below are the ones renumbered once they start.
    Step();
    Chest(id).coins = 1;
    Chest(id).label = "first";
    SaveManager::SaveFile();
    const std::size_t size = FileBytes(SaveManager::DataPath()).size();

    // The stops cover the moment before writing, after no byte, one byte, 16 bytes (one AES
    // block), half and all but one byte of the first file's size, and finally the complete data
    // before the rename that puts it in place.
    const AtomicFile::Stop stops[] = {
        {AtomicFile::StopPoint::BeforeWriting, 0},     {AtomicFile::StopPoint::AfterBytes, 0},
        {AtomicFile::StopPoint::AfterBytes, 1},        {AtomicFile::StopPoint::AfterBytes, 16},
        {AtomicFile::StopPoint::AfterBytes, size / 2}, {AtomicFile::StopPoint::AfterBytes, size - 1},
        {AtomicFile::StopPoint::BeforeRename, 0}};
    int generation = 1;
    for (const AtomicFile::Stop& stop : stops) {
        SCOPED_TRACE(static_cast<int>(stop.point) * 1000 + static_cast<int>(stop.bytes));
        // The chest changes in each round, so a write that got through in spite of its stop would
        // show up in the fresh copy. Seven stops take generation from 1 to 8.
        Chest(id).coins = ++generation;
        Chest(id).label = "generation " + std::to_string(generation);
        // The stop applies to one write only, so it is set again in each round, and the plain save
        // after the loop runs to its end.
        AtomicFile::StopNextWrite(stop);
        SaveManager::SaveFile();
        EXPECT_TRUE(Log().Contains("save.dat could not be written"));

        // A new run reads what the last complete write left, whole.
        UniqueID* fresh = CreateSaved(GuidA, false);
        SaveManager::LoadObject(fresh);
        EXPECT_EQ(Chest(fresh).coins, 1);
        EXPECT_EQ(Chest(fresh).label, "first");
        // The copy shares its guid with the original, so it is removed before the next round
        // creates another.
        engine::Object::Destroy(fresh->gameObject);
        Step();
    }
    // The chest still holds the last generation, which no write has stored so far. This save is
    // not stopped, so the fresh copy now reads 8 coins.
    SaveManager::SaveFile();
    UniqueID* fresh = CreateSaved(GuidA, false);
    SaveManager::LoadObject(fresh);
    EXPECT_EQ(Chest(fresh).coins, generation);
    // No interrupted write left a damaged save.dat behind, so no save had a reason to set one
    // aside.
    EXPECT_EQ(SetAsideCount(), 0);
}

} // namespace
} // namespace savefile_test

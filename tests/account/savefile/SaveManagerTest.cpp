// The save file kit: saving and loading annotated fields by GUID, records
// of other objects kept, what the file cannot hold, two components of one
// type, duplicate ids, braces inside texts, fields the type no longer has,
// missing and bad files, and ids that are not GUIDs.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "account/Compression.hpp"
#include "account/SaveFileError.hpp"
#include "account/savefile/SaveFileFixture.hpp"

namespace savefile_test {
namespace {

using Tallowick::Wrenfall::InformationManager;
using Tallowick::Wrenfall::SaveFileError;
using Tallowick::Wrenfall::SaveManager;
using Tallowick::Wrenfall::UniqueID;

// Exercises saving and loading through the file at DataPath: a test sets fields on chests, saves,
// clears or replaces the objects, loads and compares. SaveFile and LoadFile work on the registered
// ids, which CreateSaved adds by default, while SaveObject and LoadObject take a single id.
// Records are matched to objects by GUID, so a new object given an old GUID receives the old
// values. Fill supplies values that a careless conversion would change, so the round trip test
// compares them one by one.
class SaveManagerTest : public SaveFileFixture {
protected:
    static void Fill(SaveTestChest& chest) {
        chest.coins = 2147483000;
        chest.weight = 1.25f;
        // The sum is 0.30000000000000004 as a double, not 0.3, so it comes back equal only if the
        // file keeps enough digits.
        chest.precise = 0.1 + 0.2;
        chest.opened = true;
        chest.label = "Gold \"and\" gems";
        // This is 2^53 + 1, the first positive integer a double cannot hold. Read by way of a
        // double it would come back as 9007199254740992.
        chest.big = 9007199254740993LL;
        chest.small = 250;
        chest.tiny = -100;
        chest.shortValue = -32000;
        chest.unsignedShort = 65000;
        // Above 2147483647, so it fails to fit if it is ever handled as a signed 32-bit number.
        chest.unsignedValue = 4000000000u;
        chest.letter = 'z';
        chest.colour = Colour::Blue;
        chest.loot = {77, "Crown"};
        // Must differ from the default 0; otherwise the check that a fresh chest still has 0 after
        // loading would prove nothing.
        chest.notSaved = 5;
    }
};

TEST_F(SaveManagerTest, SavedObjectsLoadIntoFreshObjectsWithTheSameGuids) {
    Fill(Chest(CreateSaved(GuidA)));
    Chest(CreateSaved(GuidB)).coins = 12;
    SaveManager::SaveFile();
    ASSERT_TRUE(SaveManager::SaveExists());
    struct stat info {};
    ASSERT_EQ(::stat(SaveManager::DataPath().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The old objects must be gone before new ones take their GUIDs. Two live objects with one
    // GUID would make one of them take a new id, and its record would no longer match.
    for (UniqueID* id : engine::Object::FindObjectsOfType<UniqueID>()) engine::Object::Destroy(id->gameObject);
    Step();
    UniqueID* a = CreateSaved(GuidA);
    UniqueID* b = CreateSaved(GuidB);
    SaveManager::LoadFile();

    const SaveTestChest& chest = Chest(a);
    EXPECT_EQ(chest.coins, 2147483000);
    EXPECT_FLOAT_EQ(chest.weight, 1.25f);
    EXPECT_EQ(chest.precise, 0.1 + 0.2);
    EXPECT_TRUE(chest.opened);
    EXPECT_EQ(chest.label, "Gold \"and\" gems");
    EXPECT_EQ(chest.big, 9007199254740993LL);
    EXPECT_EQ(chest.small, 250);
    EXPECT_EQ(chest.tiny, -100);
    EXPECT_EQ(chest.shortValue, -32000);
    EXPECT_EQ(chest.unsignedShort, 65000);
    EXPECT_EQ(chest.unsignedValue, 4000000000u);
    EXPECT_EQ(chest.letter, 'z');
    EXPECT_EQ(chest.colour, Colour::Blue);
    EXPECT_EQ(chest.loot.gold, 77);
    EXPECT_EQ(chest.loot.item, "Crown");
    EXPECT_EQ(chest.notSaved, 0) << "a field without the annotation is not saved";
    EXPECT_EQ(Chest(b).coins, 12);
}

TEST_F(SaveManagerTest, RecordOfAnObjectNotRegisteredSurvivesALaterSaveFile) {
    // Left unregistered, so SaveFile does not collect this object. Its record can only survive by
    // being carried over from the existing file.
    UniqueID* c = CreateSaved(GuidC, false);
    Chest(c).coins = 3;
    SaveManager::SaveObject(c);
    CreateSaved(GuidA);
    SaveManager::SaveFile();
    EXPECT_TRUE(SaveManager::IsIdSaved(c));
    Chest(c).coins = 0;
    SaveManager::LoadObject(c);
    EXPECT_EQ(Chest(c).coins, 3);
    // One record kept for GuidC and one added for GuidA.
    EXPECT_EQ(SaveManager::GetExistingInformationManagers().records.size(), 2u);
}

TEST_F(SaveManagerTest, FieldsTheFileCannotHoldAreSkippedWithTheirWarnings) {
    UniqueID* id = CreateSaved(GuidA);
    SaveManager::SaveObject(id);
    // An empty reference is simply not stored.
    EXPECT_FALSE(Log().Contains("Unable to save owner"));
    Chest(id).owner = Create("Owner");
    SaveManager::SaveObject(id);
    EXPECT_TRUE(Log().Contains("Unable to save owner as it is a component"));
    EXPECT_TRUE(Log().Contains("Unable to save history as the save file has no form for its type"));
    EXPECT_TRUE(Log().Contains("Unable to save spot as the save file has no form for its type"));

    const auto records = SaveManager::GetExistingInformationManagers().records;
    // The object was saved twice, yet there is one record: a second save replaces the record with
    // the same GUID.
    ASSERT_EQ(records.size(), 1u);
    // One entry per saved component, here the chest alone.
    ASSERT_EQ(records[0]._savedFields.size(), 1u);
    for (const auto& field : records[0]._savedFields[0].fields) {
        EXPECT_NE(field.field, "owner");
        EXPECT_NE(field.field, "history");
    }
}

TEST_F(SaveManagerTest, TwoComponentsOfOneTypeTakeTheirEntriesInStoredOrder) {
    engine::GameObject* object = Create("Counters");
    auto* id = object->AddComponent<UniqueID>();
    id->SetID(GuidA);
    object->AddComponent<SaveTestCounter>()->count = 1;
    object->AddComponent<SaveTestCounter>()->count = 2;
    auto* disabled = object->AddComponent<SaveTestCounter>();
    disabled->count = 3;
    // Disabled during the save, so only the counts 1 and 2 are written.
    disabled->SetEnabled(false);
    SaveManager::SaveObject(id);
    for (auto* counter : object->GetComponents<SaveTestCounter>()) counter->count = 0;
    // Enabled again before loading, so that what keeps it at 0 is the lack of a third entry and
    // not its being disabled. The two entries go to the first two counters in component order.
    disabled->SetEnabled(true);
    SaveManager::LoadObject(id);
    const auto counters = object->GetComponents<SaveTestCounter>();
    EXPECT_EQ(counters[0]->count, 1);
    EXPECT_EQ(counters[1]->count, 2);
    EXPECT_EQ(counters[2]->count, 0) << "a disabled component was not saved; it gets no entry";
}

TEST_F(SaveManagerTest, OfTwoObjectsWithOneIdExactlyOneIsRenumbered) {
    UniqueID* first = CreateSaved(GuidA);
    UniqueID* second = CreateSaved(GuidA);
    // The repeat is dealt with during the frame, not in SetID, so the ids are compared only after
    // a step.
    Step();
    EXPECT_NE(first->GetID(), second->GetID());
    // Which of the two keeps the GUID is left open; the test asks only that one does and that the
    // other gets a valid new one.
    EXPECT_TRUE(first->GetID() == GuidA || second->GetID() == GuidA);
    EXPECT_EQ(
        Log().Count("has a repeat ID, so this object won't be saved/loaded correctly as it will generate a new ID"), 1);
    EXPECT_TRUE(platform::Guid::Parse(first->GetID()) && platform::Guid::Parse(second->GetID()));
}

TEST_F(SaveManagerTest, UnauthoredIdGetsAFreshGuid) {
    auto* id = Create("Fresh")->AddComponent<UniqueID>();
    const std::optional<platform::Guid> guid = platform::Guid::Parse(id->GetID());
    ASSERT_TRUE(guid);
    // Parsing and printing the id gives the same text, so it is already in the form that ToString
    // writes.
    EXPECT_EQ(id->GetID(), guid->ToString());
}

TEST_F(SaveManagerTest, BracesInsideTextsSurvive) {
    UniqueID* a = CreateSaved(GuidA);
    UniqueID* b = CreateSaved(GuidB);
    Chest(a).label = "{ a lone brace";
    // The text holds a backslash followed by a quote, which JSON writes as three backslashes and a
    // quote. Code that looks for the end of the text must pair the escapes, or it would take the
    // braces after the quote for structure.
    Chest(b).label = "} and \\\" an escaped quote {{";
    Chest(b).loot.item = "}";
    SaveManager::SaveFile();
    Chest(a).label.clear();
    Chest(b).label.clear();
    Chest(b).loot.item.clear();
    SaveManager::LoadFile();
    EXPECT_EQ(Chest(a).label, "{ a lone brace");
    EXPECT_EQ(Chest(b).label, "} and \\\" an escaped quote {{");
    EXPECT_EQ(Chest(b).loot.item, "}");
}

TEST_F(SaveManagerTest, BraceSplitTakesWholeObjectsOnly) {
    // The quoted braces do not count. The stray closing brace after the first object is dropped
    // with the space before it, while the space after it stays at the front of the second object.
    // There the depth goes to 2 and back to 0, which ends it; the last object never gets back to 0
    // and is left out.
    const auto objects = SaveManager::SplitJsonObjects(R"({"a": "}"} } {"b": {"c": "{"}} {"unfinished": 1)");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0], R"({"a": "}"})");
    EXPECT_EQ(objects[1], R"( {"b": {"c": "{"}})");
}

TEST_F(SaveManagerTest, StoredFieldsThatNoLongerFitWarnAndTheRestLoad) {
    UniqueID* id = CreateSaved(GuidA);
    SaveManager::Records records;
    InformationManager record(*platform::Guid::Parse(GuidA));
    InformationManager::ComponentFields entry;
    entry.componentType = "SaveTestChest, Wrenfall";
    // Written by hand to hold what a save of the present type would not: a field that does not
    // exist, a number above the int32 limit of 2147483647, a text for a bool, an int32 for a float
    // and a name the enumeration lacks. Only small fits, and it stands last to show that loading
    // goes on after the failures.
    entry.fields = {{"gone", 5, "int32, std"},
                    {"coins", 9999999999LL, "int32, std"},
                    {"opened", "yes", "bool, std"},
                    {"weight", 3, "int32, std"},
                    {"colour", "Purple", "SaveTestColour, Wrenfall"},
                    {"small", 7, "uint8, std"}};
    record._savedFields.push_back(entry);
    records.records.push_back(record);
    SaveManager::WriteInformationManagersToFile(records);

    SaveManager::LoadObject(id);
    const SaveTestChest& chest = Chest(id);
    for (const char* field : {"gone", "coins", "opened", "weight", "colour"}) {
        EXPECT_TRUE(Log().Contains(std::string(field) + " could not be loaded as the type (")) << field;
    }
    // The message gives the type written in the record and the type the JSON value was read as,
    // which is int64 for the plain number 5.
    EXPECT_TRUE(
        Log().Contains("gone could not be loaded as the type (int32, std) and the value type (int64) do not "
                       "match and a valid conversion does not exist"));
    // A field that could not be loaded keeps the value it had, here the default.
    EXPECT_EQ(chest.coins, 0);
    EXPECT_FALSE(chest.opened);
    EXPECT_EQ(chest.colour, Colour::Red);
    EXPECT_EQ(chest.small, 7);
}

TEST_F(SaveManagerTest, MissingFileIsNotAnError) {
    UniqueID* id = CreateSaved(GuidA);
    // Loading everything without a file is silent, as on a first start; asking for one object's
    // data logs the missing file.
    SaveManager::LoadFile();
    EXPECT_FALSE(Log().Contains("Save file not found!"));
    SaveManager::LoadObject(id);
    EXPECT_TRUE(Log().Contains("Save file not found!"));
    EXPECT_FALSE(SaveManager::IsIdSaved(id));
    EXPECT_TRUE(SaveManager::GetExistingInformationManagers().records.empty());
}

TEST_F(SaveManagerTest, ObjectWithoutARecordIsReported) {
    SaveManager::SaveObject(CreateSaved(GuidA));
    UniqueID* other = CreateSaved(GuidB, false);
    SaveManager::LoadObject(other);
    EXPECT_TRUE(Log().Contains("No save data for " + other->gameObject->name + " exists"));
}

TEST_F(SaveManagerTest, IdThatIsNotAGuidFailsBeforeTheFileIsTouched) {
    UniqueID* good = CreateSaved(GuidA);
    SaveManager::SaveObject(good);
    const std::string before = FileBytes(SaveManager::DataPath());
    // Registered like the good one, so SaveFile and LoadFile meet the bad id too, not just the
    // direct SaveObject.
    UniqueID* bad = CreateSaved("not-a-guid");
    EXPECT_THROW(SaveManager::SaveObject(bad), SaveFileError);
    EXPECT_THROW(SaveManager::SaveFile(), SaveFileError);
    EXPECT_THROW(SaveManager::LoadFile(), SaveFileError);
    // Equal bytes show that the failed saves neither emptied nor rewrote the file.
    EXPECT_EQ(FileBytes(SaveManager::DataPath()), before);
}

TEST_F(SaveManagerTest, TheFileIsTheEncryptedDeflateOfTheRecordsJson) {
    SaveManager::SaveObject(CreateSaved(GuidA));
    const std::string bytes = FileBytes(SaveManager::DataPath());
    Tallowick::Wrenfall::MemoryStream file(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // The layers come off in the reverse order of writing: decrypt first, then inflate.
    Tallowick::Wrenfall::MemoryStream compressed = Tallowick::Wrenfall::Encryption::AESDecrypt(file);
    const Tallowick::Wrenfall::MemoryStream plain = Tallowick::Wrenfall::Compression::Inflate(compressed);
    const std::string text(plain.Bytes().begin(), plain.Bytes().end());
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // text begins with this header.
    EXPECT_EQ(text.rfind("{\n  \"$type\": \"InformationManager, Wrenfall\",\n  \"_savedFields\": {\n    \"$type\": "
                         "\"List`1[[InformationManager+ComponentFields, Wrenfall]], std\",",
                         0),
              0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("\"componentType\": \"SaveTestChest, Wrenfall\""), std::string::npos);
    EXPECT_NE(text.find("\"field\": \"colour\",\n"), std::string::npos);
    EXPECT_NE(text.find("\"value\": \"Red\""), std::string::npos) << "an enumeration is stored by name";
    EXPECT_NE(text.find(std::string("\"_guid\": \"") + GuidA + "\""), std::string::npos);
}

} // namespace
} // namespace savefile_test

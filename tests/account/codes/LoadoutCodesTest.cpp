/*
 * Checks how the store reads and changes its weapon and costume loadout codes, each one string
 * holding four loadouts and the number of the one in use. Readers take fields straight from
 * LoadoutString and costumeString, while writers build a whole new code, upload it under one key
 * and journal it. The strings change only when the backend confirms, so the tests hold, release or
 * fail its answers and call Step before they look for the new code. A writer that finds a
 * malformed code starts from the default one, and a refused argument sends nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../sync/SyncTestSupport.hpp"
#include "account/SyncDataManager.hpp"

namespace {

using Tallowick::Wrenfall::SyncDataManager;
using namespace sync_test;
using Pair = std::vector<std::string>;

// Going by the cases below, this is 03_14_03_14_03_14_03_14>1, with one digit after the separator.
const std::string defaultWeapons = ClientUserDataManager::DefaultWeaponLoadoutCode;
// This one reads as 01;01;01;01>01: its number in use has two digits, unlike the weapon code's.
const std::string defaultCostumes = ClientUserDataManager::DefaultCostumeLoadoutCode;
// Both prefixes are joined with the new code and compared with whole log lines, so they must match
// the store's wording exactly, down to the trailing space.
const std::string weaponWritten =
    std::string(ClientUserDataManager::DEBUG_LOG_HEADER) + "Loadouts have been set properly!  new loadout string is ";
const std::string costumeWritten =
    std::string(ClientUserDataManager::DEBUG_LOG_HEADER) + "Updated player custome data with new one ";

// Every test starts from loaded user data with both codes at their defaults.
class LoadoutCodesTest : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        RecordLoaded();
        // Assigning the fields directly uploads and journals nothing, which the refusal test
        // relies on: it expects zero calls without clearing them first.
        store->LoadoutString = defaultWeapons;
        store->costumeString = defaultCostumes;
    }

    // Uploads come back in the order they were sent, so a whole-vector comparison also catches an
    // extra or missing write.
    std::vector<std::string> Uploaded(const char* key) const { return WritesOf(key); }
    // Text and severity must match on the same line; the same message at a lower severity does not
    // count.
    bool LoggedAtError(const std::string& text) const {
        for (const engine::LogLine& line : log_->Lines()) {
            if (line.text == text && line.severity == engine::LogSeverity::Error) return true;
        }
        return false;
    }
    // Looks at every line since the log was last cleared, so a case has to clear it before reading
    // or an earlier warning would count.
    bool WarnedMalformed() const {
        for (const std::string& line : log_->Texts()) {
            if (line.find("is malformed") != std::string::npos) return true;
        }
        return false;
    }
};

// A weapon code has a fixed layout: eight two-digit fields joined by underscores, then > and one
// digit, 25 characters in all. Fields 1 and 2 are loadout 1, fields 3 and 4 loadout 2, and so on.
TEST_F(LoadoutCodesTest, WeaponReadersTakeTheFieldsAtTheirPositionsAndAMalformedCodeReadsAsNothing) {
    struct Case {
        std::string code;
        std::vector<Pair> pairs; // loadouts 1 to 4; empty for a malformed code
        std::string inUse;
        Pair inUsePair;
    };
    // The malformed rows each break one rule. 3_14_03_14_03_14_03_14>11 is also 25 characters
    // long, so a length check alone would let it through; others have a wrong separator, a letter
    // in the last field, or no digit or two digits after >.
    const Case cases[] = {
        {defaultWeapons, {{"03", "14"}, {"03", "14"}, {"03", "14"}, {"03", "14"}}, "1", {"03", "14"}},
        {"01_02_03_04_05_06_07_08>2", {{"01", "02"}, {"03", "04"}, {"05", "06"}, {"07", "08"}}, "2", {"03", "04"}},
        {"01_02_03_04_05_06_07_08>3", {{"01", "02"}, {"03", "04"}, {"05", "06"}, {"07", "08"}}, "3", {"05", "06"}},
        // Any number but 1 to 3 plays loadout 4.
        {"01_02_03_04_05_06_07_08>9", {{"01", "02"}, {"03", "04"}, {"05", "06"}, {"07", "08"}}, "9", {"07", "08"}},
        {"equipped items", {}, "", {}},
        {"", {}, "", {}},
        {"03_14_03_14_03_14_03_14>", {}, "", {}},
        {"03_14_03_14_03_14_03_14>12", {}, "", {}},
        {"3_14_03_14_03_14_03_14>11", {}, "", {}},
        {"03-14_03_14_03_14_03_14>1", {}, "", {}},
        {"03_14_03_14_03_14_03_1x>1", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.code + "\"");
        Log().Clear();
        store->LoadoutString = c.code;
        const std::vector<Pair> read = {store->GetFirstLoadoutSetData(), store->GetSecondLoadoutSetData(),
                                        store->GetThirdLoadoutSetData(), store->GetFourthLoadoutSetData()};
        // The list read always has four elements, so it could never equal the empty list that
        // marks a malformed code; each pair is checked instead.
        if (c.pairs.empty()) {
            for (const Pair& pair : read) EXPECT_TRUE(pair.empty());
        } else {
            EXPECT_EQ(read, c.pairs);
        }
        EXPECT_EQ(store->GetPrimaryLoadoutNumberSetToBeUsedInGame(), c.inUse);
        EXPECT_EQ(store->GetPrimaryLoadoutSetToBeUsedInGame(), c.inUsePair);
        // Checked both ways: a malformed code must warn, and a well-formed one, even with 9 in
        // use, must not.
        EXPECT_EQ(WarnedMalformed(), c.pairs.empty());
    }
}

// Costume fields are found by their separators rather than by position, so one-digit fields are
// valid here and come back as stored: 1 stays 1 and is not padded to 01.
TEST_F(LoadoutCodesTest, CostumeReadersSplitAtTheSeparatorsAndAMalformedCodeReadsAsNothing) {
    struct Case {
        std::string code;
        std::vector<std::string> read; // loadouts 1 to 4, then the one in use; empty for a malformed code
    };
    const Case cases[] = {
        {defaultCostumes, {"01", "01", "01", "01", "01"}},
        {"02;05;01;03>4", {"02", "05", "01", "03", "4"}},
        {"1;2;3;4>2", {"1", "2", "3", "4", "2"}},
        {"equipped costumes", {}},
        {"", {}},
        {"01;01;01;01", {}},
        {"01;01;01>1", {}},
        {"01;01;01;01;01>1", {}},
        {"01;;01;01>1", {}},
        {"01;01;01;01>", {}},
        {"a1;01;01;01>1", {}},
        {"01;01;01;01>1>2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.code + "\"");
        Log().Clear();
        store->costumeString = c.code;
        const std::vector<std::string> read = {
            store->GetFirstCostumeLoadoutSetData(), store->GetSecondCostumeLoadoutSetData(),
            store->GetThirdCostumeLoadoutSetData(), store->GetFourthCostumeLoadoutSetData(),
            store->GetPrimaryCostumeLoadoutToUseInGame()};
        // A malformed code makes all five readers return an empty string, even where some fields,
        // as in 01;01;01>1, could be picked out.
        EXPECT_EQ(read, c.read.empty() ? std::vector<std::string>(5) : c.read);
        EXPECT_EQ(WarnedMalformed(), c.read.empty());
    }
    // The number in use may be stored with a leading zero, so it has to be compared as a number
    // and not as text.
    store->costumeString = defaultCostumes;
    EXPECT_EQ(std::stoi(store->GetPrimaryCostumeLoadoutToUseInGame()), 1) << "\"01\" reads as 1";
}

// Each row runs one writer through its whole life: sent while the answer is held, unchanged store,
// then the answer released and the new code in place.
TEST_F(LoadoutCodesTest, EachWriterUploadsItsChangeAndTheCodeFollowsOnlyOnceConfirmed) {
    // The two codes before the write are set for every row because all rows share one store and
    // would otherwise inherit the previous row's result.
    struct Case {
        const char* name;
        std::string weaponsBefore;
        std::string costumesBefore;
        std::function<void(ClientUserDataManager&)> write;
        const char* key;
        std::string uploaded;
    };
    const char* weapons = ClientUserDataManager::EquippedItemsKey;
    const char* costumes = ClientUserDataManager::EquippedCostumesKey;
    // A writer of one field leaves the others exactly as they were. The fourth pair keeps the 9 in
    // use, although that number is not one of the four loadouts, and the second costume goes in as
    // 1 without padding.
    const Case cases[] = {
        {"first pair", defaultWeapons, defaultCostumes, [](auto& s) { s.SetFirstLoadoutSetData("10", "12"); }, weapons,
         "10_12_03_14_03_14_03_14>1"},
        {"second pair", defaultWeapons, defaultCostumes, [](auto& s) { s.SetSecondLoadoutSetData("07", "11"); },
         weapons, "03_14_07_11_03_14_03_14>1"},
        {"third pair", defaultWeapons, defaultCostumes, [](auto& s) { s.SetThirdLoadoutSetData("01", "17"); }, weapons,
         "03_14_03_14_01_17_03_14>1"},
        {"fourth pair", "03_14_03_14_03_14_03_14>9", defaultCostumes,
         [](auto& s) { s.SetFourthLoadoutSetData("16", "02"); }, weapons, "03_14_03_14_03_14_16_02>9"},
        {"loadout in use", defaultWeapons, defaultCostumes, [](auto& s) { s.SetPrimaryLoadoutSetToBeUsedInGame("3"); },
         weapons, "03_14_03_14_03_14_03_14>3"},
        {"all weapons", defaultWeapons, defaultCostumes,
         [](auto& s) { s.SetAllLoadoutSetDataAtOnce("01", "02", "03", "04", "05", "06", "07", "08", "2"); }, weapons,
         "01_02_03_04_05_06_07_08>2"},
        {"all costumes", defaultWeapons, defaultCostumes,
         [](auto& s) { s.SetAllCostumeDataAtOnce("02", "05", "01", "03", "4"); }, costumes, "02;05;01;03>4"},
        {"first costume", defaultWeapons, defaultCostumes, [](auto& s) { s.SetFirstCostumeLoadoutSetData("04"); },
         costumes, "04;01;01;01>01"},
        {"second costume", defaultWeapons, "02;05;01;03>4", [](auto& s) { s.SetSecondCostumeLoadoutSetData("1"); },
         costumes, "02;1;01;03>4"},
        {"third costume", defaultWeapons, "02;05;01;03>4", [](auto& s) { s.SetThirdCostumeLoadoutSetData("05"); },
         costumes, "02;05;05;03>4"},
        {"fourth costume", defaultWeapons, "02;05;01;03>4", [](auto& s) { s.SetFourthCostumeLoadoutSetData("02"); },
         costumes, "02;05;01;02>4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uploads of earlier rows would otherwise still be listed and break the comparison with a
        // single expected code.
        backend.ClearCalls();
        Log().Clear();
        store->LoadoutString = c.weaponsBefore;
        store->costumeString = c.costumesBefore;
        // Holding has to start before the write, or the answer could arrive before the unconfirmed
        // state is checked.
        backend.SetHolding(true);
        c.write(*store);
        ASSERT_EQ(Uploaded(c.key), std::vector<std::string>{c.uploaded});
        EXPECT_EQ(backend.CallNames(), std::vector<std::string>{"UpdateUserData"}) << "one key per write";
        EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 1) << "journalled until confirmed";
        // With the answer held, running a step must not let the new code through to either string.
        Step();
        EXPECT_EQ(store->LoadoutString, c.weaponsBefore);
        EXPECT_EQ(store->costumeString, c.costumesBefore);

        backend.SetHolding(false);
        backend.ReleaseAll();
        Step();
        // Compares the text of the keys, as the left side is a std::string, and so picks which
        // string, temporary field and log line to check.
        const bool weapon = std::string(c.key) == weapons;
        EXPECT_EQ(weapon ? store->LoadoutString : store->costumeString, c.uploaded);
        // The temporary field holds the same code as the confirmed one once the write has landed.
        EXPECT_EQ(weapon ? store->tempNewLoadoutString : store->tempNewcostumeString, c.uploaded);
        const std::string written = (weapon ? weaponWritten : costumeWritten) + c.uploaded;
        const auto lines = Log().Texts();
        EXPECT_NE(std::find(lines.begin(), lines.end(), written), lines.end()) << written;
        EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    }
}

// Besides a wrong width, this covers a letter in a field, a number in use outside 1 to 4, and a
// separator inside a costume (0;1), which would shift the fields after it. One bad argument
// refuses the whole call, as in the two writers that set everything at once.
TEST_F(LoadoutCodesTest, ArgumentsOfTheWrongWidthAreRefusedAndSendNothing) {
    const std::function<void(ClientUserDataManager&)> writes[] = {
        [](auto& s) { s.SetFirstLoadoutSetData("7", "11"); },
        [](auto& s) { s.SetSecondLoadoutSetData("07", "110"); },
        [](auto& s) { s.SetThirdLoadoutSetData("0a", "11"); },
        [](auto& s) { s.SetPrimaryLoadoutSetToBeUsedInGame("5"); },
        [](auto& s) { s.SetPrimaryLoadoutSetToBeUsedInGame(""); },
        [](auto& s) { s.SetAllLoadoutSetDataAtOnce("01", "02", "03", "04", "05", "06", "07", "8", "2"); },
        [](auto& s) { s.SetAllCostumeDataAtOnce("02", "05", "01", "", "4"); },
        [](auto& s) { s.SetFirstCostumeLoadoutSetData("123"); },
        [](auto& s) { s.SetFourthCostumeLoadoutSetData("0;1"); },
    };
    for (const auto& write : writes) write(*store);
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 0);
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    // Each refusal logs exactly once, so the count equals the number of writers called.
    EXPECT_EQ(Log().Count("not written"), static_cast<int>(std::size(writes)));
}

// The second write has to start from the code still in flight. Starting from the confirmed default
// it would upload 03_14_05_06_03_14_03_14>1 and undo the first change.
TEST_F(LoadoutCodesTest, TwoWritesInFlightBothLandWhicheverAnswerComesFirst) {
    for (const bool firstAnswerFirst : {true, false}) {
        SCOPED_TRACE(firstAnswerFirst ? "answers in order" : "second answer first");
        // The second round must start from this default too: building on what the first round
        // uploaded would give 01_02_05_06_03_14_03_14>1 as its first upload.
        store->LoadoutString = defaultWeapons;
        backend.ClearCalls();
        backend.SetHolding(true);
        store->SetFirstLoadoutSetData("01", "02");
        store->SetSecondLoadoutSetData("05", "06");
        const std::vector<std::string> expected = {"01_02_03_14_03_14_03_14>1", "01_02_05_06_03_14_03_14>1"};
        ASSERT_EQ(Uploaded(ClientUserDataManager::EquippedItemsKey), expected) << "the second builds on the first";
        std::vector<int> held = backend.HeldCallIds();
        ASSERT_EQ(held.size(), 2u);
        // Calls already held stay held after this, so each can be released by its id in the order
        // wanted.
        backend.SetHolding(false);

        backend.Release(firstAnswerFirst ? held[0] : held[1]);
        Step();
        // If the newer answer comes first, its code already contains both changes and is taken at
        // once.
        EXPECT_EQ(store->LoadoutString, firstAnswerFirst ? expected[0] : expected[1]);
        backend.Release(firstAnswerFirst ? held[1] : held[0]);
        Step();
        EXPECT_EQ(store->LoadoutString, expected[1]) << "a late answer of the older write changes nothing";
        EXPECT_EQ(backend.UserData().at(ClientUserDataManager::EquippedItemsKey), expected[1]);
        EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    }
}

// Readers do not repair anything; only a write replaces the damaged code.
TEST_F(LoadoutCodesTest, AMalformedStoredCodeFailsToReadAndAWriterRepairsIt) {
    store->LoadoutString = "03_14>1";
    store->costumeString = "01;01>1";
    EXPECT_TRUE(store->GetSecondLoadoutSetData().empty());
    EXPECT_TRUE(store->GetSecondCostumeLoadoutSetData().empty());

    Log().Clear();
    store->SetSecondLoadoutSetData("07", "11");
    // Nothing is salvaged from the damaged code: its number in use was 1, yet the result ends in
    // 01, which comes from the default.
    store->SetFirstCostumeLoadoutSetData("03");
    EXPECT_EQ(Log().Count("the change starts from the default code"), 2);
    Step();
    EXPECT_EQ(store->LoadoutString, "03_14_07_11_03_14_03_14>1");
    EXPECT_EQ(store->costumeString, "03;01;01;01>01");
    EXPECT_EQ(store->GetSecondLoadoutSetData(), (Pair{"07", "11"}));
    EXPECT_EQ(store->GetFirstCostumeLoadoutSetData(), "03");
}

TEST_F(LoadoutCodesTest, AFailedUploadKeepsTheConfirmedCodeAndStaysQueued) {
    // Set before the write so that the upload itself fails.
    backend.FailCall("UpdateUserData", {platform::BackendErrorCode::StoreUnavailable, "offline"});
    store->SetAllCostumeDataAtOnce("02", "05", "01", "03", "4");
    Step();
    EXPECT_EQ(store->costumeString, defaultCostumes);
    EXPECT_TRUE(LoggedAtError("Backend Error: offline"));
    // Stops the test here if the queue is empty, since the next line reads its first entry.
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 1);
    // The entry carries the complete code, not just the change, so it can be sent again as it is.
    EXPECT_EQ(SyncDataManager::OpenEntries()[0].value, "02;05;01;03>4");

    // The failure would otherwise hit the replayed upload as well.
    backend.ClearFailures();
    SyncDataManager::SyncAll();
    Step(2);
    EXPECT_EQ(store->costumeString, "02;05;01;03>4") << "the next start's replay sends it again";
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
}

} // namespace

/*
 * Exercises the player cache from single encrypted values up to whole files and restarts. Init
 * binds the cache to one player and derives the key from the security value; Save and
 * AddJournalEntry fill a map in memory, and SaveFile seals its values into that player's file. The
 * journal holds writes still to be sent, kept in the same file, and the pending count follows its
 * open entries. The cache is static state, so Restart stands for a new run, while Unbind drops
 * only the player. Several tests read the log to learn which path was taken.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CacheTestSupport.hpp"
#include "account/SyncData.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Md5.hpp"

namespace {

using Tallowick::Wrenfall::CacheManager;
using Tallowick::Wrenfall::SyncData;
using Entry = CacheManager::JournalEntry;
using namespace cache_test;

class CacheManagerTest : public CacheFixture {};

TEST_F(CacheManagerTest, ValuesMadeByAnIndependentToolDecrypt) {
    // (head -c 8 /dev/zero; printf '1250' + zero fill) | openssl enc -des-ede-cbc -nopad
    //   -K $(printf %s <security value> | md5sum) -iv 0000000000000000, after the zero IV, Base64.
    CacheManager::Init(playerId, securityValue);
    // Decrypt takes the first 8 bytes as the IV and drops the zero fill from the rest. "1250"
    // occupies one 8-byte block after the IV, 16 bytes in all, and the 14 letters of the last text
    // need two blocks, 24 bytes in all.
    const std::map<std::string, std::string> vectors = {
        {"AAAAAAAAAABk5v97OIVBLw==", "1250"}, // one block, zero filled
        {"AAAAAAAAAAAVhmFo3H8lRA==", "Wrenfall"}, // a whole block: no fill
        {"AAAAAAAAAAD+VccpoRVLN8U5ob+066ya", "LEVEL_PROGRESS"}, // two blocks, chained
    };
    for (const auto& [cipher, plain] : vectors) EXPECT_EQ(CacheManager::Decrypt(cipher), plain) << cipher;
}

TEST_F(CacheManagerTest, EncryptWritesAFreshIvThenZeroFilledBlocksThatReadBack) {
    CacheManager::Init(playerId, securityValue);
    for (const std::string plain : {"", "0", "1250", "Wrenfall", "1110000000000000000000000", "Zoë ✓ 01;02>1"}) {
        SCOPED_TRACE(plain);
        const std::string first = CacheManager::Encrypt(plain);
        const std::string second = CacheManager::Encrypt(plain);
        EXPECT_NE(first, second) << "each value gets its own IV";
        auto bytes = platform::Base64::Decode(first);
        ASSERT_TRUE(bytes);
        // The size is the IV plus the text rounded up to whole 8-byte blocks, counted in bytes,
        // not characters. "" gives 8, "1250" gives 16, and "Wrenfall" also gives 16, since a full
        // block gets no extra one.
        EXPECT_EQ(bytes->size(), 8 + (plain.size() + 7) / 8 * 8);
        EXPECT_EQ(CacheManager::Decrypt(first), plain);
        EXPECT_EQ(CacheManager::Decrypt(second), plain);
    }
}

TEST_F(CacheManagerTest, TextsNotWrittenUnderThisKeyDoNotDecrypt) {
    // Encrypt reports failure as an empty string and Decrypt as nullopt. A real result is never
    // empty, because even an empty text yields an IV.
    EXPECT_EQ(CacheManager::Encrypt("1250"), "") << "no key while unbound";
    EXPECT_EQ(CacheManager::Decrypt("AAAAAAAAAABk5v97OIVBLw=="), std::nullopt);
    CacheManager::Init(playerId, securityValue);
    // In turn: characters outside Base64, 3 bytes where the IV alone needs 8, an IV followed by 3
    // bytes that make no whole block, and no bytes at all.
    for (const char* bad : {"not base64!", "AAAA", "AAAAAAAAAABk5v8=", ""}) {
        EXPECT_EQ(CacheManager::Decrypt(bad), std::nullopt) << bad;
    }
    const std::string cipher = CacheManager::Encrypt("1250");
    Restart("00000000000000000000000000000000");
    // A single value carries no mark of its key, so a wrong key may still yield some text. The
    // test therefore asks only that it is not "1250"; a wrong key is recognised when a whole file
    // is loaded.
    EXPECT_NE(CacheManager::Decrypt(cipher), std::optional<std::string>("1250"));
}

TEST_F(CacheManagerTest, TheFileKeepsKeysPlainValuesSealedAndReadsBackWholeInOrder) {
    CacheManager::Init(playerId, securityValue);
    CacheManager::Save("CN", "1250");
    CacheManager::Save("LOADOUT", SyncData::VALUE::DEFAULT_LOADOUT_STRING);
    // An empty id asks for a generated one, while a given id such as "coins" is kept. Comparing
    // with `written` after the restart checks that ids, contents and order survive the file.
    CacheManager::AddJournalEntry({"", "LEVEL_PROGRESS_UNLOCK", "1100", "", 0}, false);
    const std::string coins = CacheManager::AddJournalEntry({"coins", "", "", "CN", -40}, false);
    CacheManager::AddJournalEntry({"", "LEVEL_PROGRESS_COMPLETE", "3000", "", 0}, false);
    const std::vector<Entry> written = CacheManager::OpenEntries();
    ASSERT_TRUE(CacheManager::SaveFile());
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "CACHE FILE SAVED"));

    const std::string text = ReadText(CacheFile());
    const auto doc = nlohmann::json::parse(text);
    EXPECT_TRUE(doc["data"].contains("CN"));
    EXPECT_TRUE(doc["data"].contains(CacheManager::JOURNAL_KEY_PREFIX + coins));
    for (const auto& [key, value] : doc["data"].items()) {
        ASSERT_TRUE(value.is_string() && platform::Base64::Decode(value.get<std::string>())) << key;
    }
    // The quotes limit the search to a whole JSON value, so a chance run of digits does not match.
    // LEVEL_PROGRESS_UNLOCK is used here only inside a journal entry, so its absence shows that
    // the entry is sealed with its key name included.
    for (const char* plain : {"01,02:00", "\"1250\"", "\"1100\"", "amount", "LEVEL_PROGRESS_UNLOCK"}) {
        EXPECT_EQ(text.find(plain), std::string::npos) << plain;
    }
    EXPECT_EQ(ModeOf(CacheFile()), 0600u);

    Restart();
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "FILE LOADED"));
    EXPECT_EQ(CacheManager::Load("CN"), "1250");
    EXPECT_EQ(CacheManager::Load("LOADOUT"), SyncData::VALUE::DEFAULT_LOADOUT_STRING);
    EXPECT_EQ(CacheManager::OpenEntries(), written);
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 3);
    EXPECT_EQ(CacheManager::Load("DATA_SYNC_PENDING_REQUEST_COUNT"), "3");
}

TEST_F(CacheManagerTest, SavingTwiceWithoutAChangeSealsThePlainValuesEachTime) {
    CacheManager::Init(playerId, securityValue);
    CacheManager::Save("GM", "7");
    ASSERT_TRUE(CacheManager::SaveFile());
    const std::string first = ReadText(CacheFile());
    // If saving replaced the values in memory with their sealed form, this second save would seal
    // them again and Load would return ciphertext after the restart.
    ASSERT_TRUE(CacheManager::SaveFile());
    EXPECT_NE(ReadText(CacheFile()), first) << "fresh IVs";
    EXPECT_EQ(CacheManager::Load("GM"), "7") << "the map keeps plain values";
    Restart();
    EXPECT_EQ(CacheManager::Load("GM"), "7");
}

TEST_F(CacheManagerTest, WritesQueuedBeforeThePlayerIsKnownJoinTheFileWhenItBinds) {
    // Asking for a save while unbound only logs, as there is neither a file name nor a key yet;
    // the entry stays in memory.
    CacheManager::AddJournalEntry({"", "", "", "GM", 5}, true);
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "NOT INITIALISED."));
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 1) << "kept in memory";
    EXPECT_FALSE(CacheManager::SaveFile());
    EXPECT_FALSE(CacheManager::LoadFile());
    EXPECT_FALSE(CacheManager::DeleteFile());
    EXPECT_TRUE(std::filesystem::is_empty(DataDir()));

    // An earlier run left one open write and an older coin balance.
    Restart();
    CacheManager::Save("GM", "3");
    // Passing true writes this entry and the GM value of 3 to the file, which is what Init finds
    // further down.
    const std::string left = CacheManager::AddJournalEntry({"", "LEVEL_PROGRESS_UNLOCK", "11", "", 0}, true);
    CacheManager::Unbind();

    const std::string queued = CacheManager::AddJournalEntry({"", "", "", "GM", 5}, false);
    CacheManager::Save("GM", "10");
    // Binding merges the file with what is in memory. Journal entries from the file come first,
    // then the ones queued in this run, so they can be sent in the order they were made. For a
    // plain value memory wins: 10 replaces the 3 from the file.
    CacheManager::Init(playerId, securityValue);
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 2);
    EXPECT_EQ(CacheManager::OpenEntries()[0].id, left);
    EXPECT_EQ(CacheManager::OpenEntries()[1].id, queued);
    EXPECT_EQ(CacheManager::Load("GM"), "10") << "this run's value is newer";
    // SaveFile was not called after Init, so a count of 2 here proves that binding itself wrote
    // the merged state.
    Restart();
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 2) << "the merge was saved";
}

TEST_F(CacheManagerTest, OnlyTheFirstPlayerOfARunBindsAndOnlySafeIdsNameAFile) {
    // The id becomes part of a file name, so separators, dots, spaces and non-ASCII bytes are
    // refused. Letters, digits, underscore and hyphen pass, as "Player_One-2" shows below.
    for (const char* bad : {"", "../escape", "a/b", "two words", "dot.ted", "\xc3\xa9"}) {
        SCOPED_TRACE(bad);
        CacheManager::Unbind();
        Log().Clear();
        CacheManager::Init(bad, securityValue);
        EXPECT_FALSE(CacheManager::IsInitialised());
        EXPECT_EQ(Log().Count("cannot name a cache file"), 1);
    }
    CacheManager::Init(playerId, "   ");
    EXPECT_FALSE(CacheManager::IsInitialised()) << "no key from a blank security value";
    EXPECT_TRUE(std::filesystem::is_empty(DataDir()));

    CacheManager::Init("Player_One-2", securityValue);
    // A second player is ignored while one is bound. Switching here would let the first player's
    // values in memory end up in the other's file.
    CacheManager::Init("Other", securityValue);
    EXPECT_EQ(CacheManager::CacheLocation(), DataDir() / "Player_One-2.pswf");
}

TEST_F(CacheManagerTest, AnUnreadableFileIsSetAsideAndTheCacheStartsEmpty) {
    const std::vector<std::pair<const char*, std::string>> damage = {
        {"not JSON", "{\"format\": 1, \"da"},
        {"another format", R"({"format": 7, "check": "", "data": {}})"},
        {"a damaged value", ""}, // filled below
    };
    for (const auto& [what, bytes] : damage) {
        SCOPED_TRACE(what);
        Restart();
        CacheManager::Save("CN", "99");
        ASSERT_TRUE(CacheManager::SaveFile());
        std::string text = bytes;
        if (text.empty()) {
            auto doc = nlohmann::json::parse(ReadText(CacheFile()));
            doc["data"]["CN"] = "AAAA";
            text = doc.dump();
        }
        // The temporary stream closes at the end of this statement, so the damaged bytes are in
        // the file before Restart reads it.
        std::ofstream(CacheFile(), std::ios::trunc) << text;
        Log().Clear();
        Restart();
        EXPECT_EQ(Log().Count("CACHE FILE UNREADABLE"), 1);
        EXPECT_FALSE(CacheManager::ExistKey("CN"));
        bool setAside = false;
        for (const auto& file : std::filesystem::directory_iterator(DataDir())) {
            // rfind with position 0 tests for a prefix, as the end of the set-aside name varies.
            // The copy must hold the damaged bytes unchanged, and it is removed so that the next
            // case cannot find it in place of its own.
            if (file.path().filename().string().rfind(playerId + ".pswf.corrupt-", 0) == 0) {
                setAside = ReadText(file.path()) == text;
                std::filesystem::remove(file.path());
            }
        }
        EXPECT_TRUE(setAside);
    }
    // Another security value (a new player record) cannot read the file: set aside, not misread.
    CacheManager::Save("CN", "5");
    ASSERT_TRUE(CacheManager::SaveFile());
    Log().Clear();
    // The file is intact and only the key differs. Loading must notice this for the file as a
    // whole, since decrypting single values could give wrong text without an error.
    Restart("ffffffffffffffffffffffffffffffff");
    EXPECT_TRUE(Log().Contains("not written under this player's key"));
    EXPECT_FALSE(CacheManager::ExistKey("CN"));
}

TEST_F(CacheManagerTest, OnlyWellFormedQueuedWritesAreReadBack) {
    CacheManager::Init(playerId, securityValue);
    // These sit at the edges of what is accepted: the largest currency change, a negative one, and
    // level strings with digits 0 and 1 for unlock and 0 to 3 for complete.
    const std::vector<Entry> good = {
        {"g1", "LOADOUT", SyncData::VALUE::DEFAULT_LOADOUT_STRING, "", 0},
        {"g2", "LEVEL_PROGRESS_UNLOCK", "1110000000000000000000000", "", 0},
        {"g3", "LEVEL_PROGRESS_COMPLETE", "3210", "", 0},
        {"g4", "", "", "CN", SyncData::VALUE::MAX_CURRENCY_CHANGE},
        {"g5", "", "", "GM", -5},
    };
    // Each entry breaks a rule: b1 and b2 use keys that the good list does not, b4 and b5 a digit
    // out of range, b6 is too long and b7 empty. b8 names an unknown currency, b9 changes nothing,
    // b10 is one over the limit, and the last has an id with a space and a sign.
    const std::vector<Entry> bad = {
        {"b1", "SECURITY_HASH", "abc", "", 0},
        {"b2", "SURVEY_RESULT", "yes", "", 0},
        {"b3", "LOADOUT", "garbage", "", 0},
        {"b4", "LEVEL_PROGRESS_UNLOCK", "1120", "", 0},
        {"b5", "LEVEL_PROGRESS_COMPLETE", "4000", "", 0},
        {"b6", "LEVEL_PROGRESS_COMPLETE", std::string(26, '0'), "", 0},
        {"b7", "LEVEL_PROGRESS_COMPLETE", "", "", 0},
        {"b8", "", "", "XX", 5},
        {"b9", "", "", "CN", 0},
        {"b10", "", "", "CN", SyncData::VALUE::MAX_CURRENCY_CHANGE + 1},
        {"bad id!", "", "", "CN", 5},
    };
    for (const Entry& entry : good) CacheManager::AddJournalEntry(entry, false);
    // AddJournalEntry accepts these without complaint; the check happens when the file is read.
    // That is why the drop count after the restart equals the full size of the bad list.
    for (const Entry& entry : bad) CacheManager::AddJournalEntry(entry, false);
    ASSERT_TRUE(CacheManager::SaveFile());
    Log().Clear();
    Restart();
    EXPECT_EQ(CacheManager::OpenEntries(), good);
    EXPECT_EQ(Log().Count("Dropped a queued write that cannot be sent again"), static_cast<int>(bad.size()));
    Log().Clear();
    // No save is requested between the two restarts, so silence here means that loading wrote the
    // cleaned journal back itself.
    Restart();
    EXPECT_EQ(Log().Count("Dropped a queued write"), 0) << "the cleaned journal was saved";
}

TEST_F(CacheManagerTest, TheCountIsTheOpenEntriesAndAConfirmedValueClosesTheOlderOnesOfItsKey) {
    CacheManager::Init(playerId, securityValue);
    EXPECT_FALSE(CacheManager::HasUnfinishedTasks());
    const std::string a = CacheManager::AddJournalEntry({"", "LEVEL_PROGRESS_COMPLETE", "1000", "", 0}, false);
    const std::string coins = CacheManager::AddJournalEntry({"", "", "", "CN", 12}, false);
    const std::string b = CacheManager::AddJournalEntry({"", "LEVEL_PROGRESS_COMPLETE", "1200", "", 0}, false);
    const std::string c = CacheManager::AddJournalEntry({"", "LEVEL_PROGRESS_COMPLETE", "1230", "", 0}, false);
    // Passing an id that is still open returns it and adds nothing, so the count stays 4 in spite
    // of the different key and value.
    EXPECT_EQ(CacheManager::AddJournalEntry({a, "LOADOUT", "x", "", 0}, false), a) << "an open id is not added twice";
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 4);

    // Confirming b also closes a, because a's "1000" is older than b's "1200" under the same key
    // and sending it later would undo progress. Four entries become two: coins has no such key and
    // c was added after b.
    EXPECT_TRUE(CacheManager::RemoveJournalEntry(b, false));
    ASSERT_EQ(CacheManager::GetPendingSyncRequestCount(), 2) << "a is older than b and superseded; c is newer";
    EXPECT_EQ(CacheManager::OpenEntries()[0].id, coins);
    EXPECT_EQ(CacheManager::OpenEntries()[1].id, c);
    EXPECT_FALSE(CacheManager::RemoveJournalEntry(b, false));
    EXPECT_FALSE(CacheManager::RemoveJournalEntry("unknown", false));
    EXPECT_TRUE(CacheManager::RemoveJournalEntry(coins, false));
    EXPECT_TRUE(CacheManager::RemoveJournalEntry(c, false));
    EXPECT_FALSE(CacheManager::RemoveJournalEntry(c, false));
    EXPECT_EQ(CacheManager::GetPendingSyncRequestCount(), 0);
    // With nothing open the count is kept as "0", not deleted.
    EXPECT_EQ(CacheManager::Load("DATA_SYNC_PENDING_REQUEST_COUNT"), "0");
}

TEST_F(CacheManagerTest, FileOperationsReportMissingAndDeletedFiles) {
    CacheManager::Init(playerId, securityValue);
    EXPECT_FALSE(CacheManager::LoadFile());
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "NO CACHE FILE FOUND."));
    CacheManager::Save("CN", "1");
    const std::string other = (DataDir() / "copy.pswf").string();
    ASSERT_TRUE(CacheManager::SaveFile(other));
    // A blank path counts as no path, so this writes the player's own file; DeleteFile below needs
    // it to exist.
    ASSERT_TRUE(CacheManager::SaveFile("  "));
    CacheManager::Save("CN", "2");
    // An explicit load replaces the value in memory, 2 becoming 1, unlike Init, where the value of
    // the current run wins.
    ASSERT_TRUE(CacheManager::LoadFile(other));
    EXPECT_EQ(CacheManager::Load("CN"), "1");
    // Without a path only the player's own file is deleted, and the copy stays.
    EXPECT_TRUE(CacheManager::DeleteFile());
    EXPECT_TRUE(Log().Contains(std::string(CacheManager::DEBUG_LOG_HEADER) + "CACHE FILE DELETED."));
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(CacheManagerTest, ACacheFileOthersCanReadIsRestrictedWithOneWarning) {
    CacheManager::Init(playerId, securityValue);
    ASSERT_TRUE(CacheManager::SaveFile());
    // Mode 0644 lets group and others read the file; loading has to bring it back to 0600.
    std::filesystem::permissions(CacheFile(), std::filesystem::perms(0644));
    Restart();
    EXPECT_EQ(ModeOf(CacheFile()), 0600u);
    EXPECT_EQ(Log().Count("was readable by others; restricted to its owner"), 1);
    // This restart finds the mode already corrected, so the total stays at one warning.
    Restart();
    EXPECT_EQ(Log().Count("was readable by others"), 1);
}

TEST_F(CacheManagerTest, NeitherTheSecurityValueNorTheKeyReachesTheLog) {
    CacheManager::Init(playerId, securityValue);
    // The calls below cover saving, queuing, decrypting, loading, deleting and a change of key,
    // each of which could log something.
    CacheManager::Save("CN", "12");
    CacheManager::AddJournalEntry({"", "", "", "CN", 12}, true);
    CacheManager::Decrypt("AAAAAAAAAABk5v97OIVBLw==");
    Restart();
    CacheManager::LoadFile();
    CacheManager::DeleteFile();
    Restart("ffffffffffffffffffffffffffffffff");
    const auto key = platform::Md5::Hash(securityValue);
    // The value is searched for as given and as its derived key in hex and Base64, next to the
    // second security value used above.
    const std::vector<std::string> secrets = {securityValue, platform::Md5::HashHex(securityValue),
                                              platform::Base64::Encode(key), "ffffffffffffffffffffffffffffffff"};
    // With an empty log the loop below would pass without checking anything.
    ASSERT_FALSE(Log().Texts().empty());
    for (const std::string& line : Log().Texts()) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

} // namespace

/*
 * Simulates a run killed while it saves the cache, and checks that the file then holds either the
 * whole old state or the whole new one. A stop armed in AtomicFile makes the next SaveFile fail at
 * a chosen point, and a restart shows what the next run would read. An undisturbed save then has
 * to succeed despite what the stopped one left behind. The old state is written back at the end of
 * each round, so the stop points are tested independently.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CacheTestSupport.hpp"
#include "engine/prefs/AtomicFile.hpp"

namespace {

using engine::AtomicFile;
using Tallowick::Wrenfall::CacheManager;
using namespace cache_test;

class CacheKillTest : public CacheFixture {
protected:
    void TearDown() override {
        // The armed stop is shared by the whole process. Clearing it keeps a test that ended early
        // from breaking a write in the next one.
        AtomicFile::StopNextWrite(std::nullopt);
        CacheFixture::TearDown();
    }

    // The map and journal as a fresh run reads them.
    std::pair<std::map<std::string, std::string>, std::vector<CacheManager::JournalEntry>> FreshRunReads() {
        Restart();
        std::map<std::string, std::string> values;
        for (const char* key : {"CN", "GM", "LOADOUT", "DATA_SYNC_PENDING_REQUEST_COUNT"}) {
            // Absent keys are left out, so a missing GM compares as different from an empty one.
            if (CacheManager::ExistKey(key)) values[key] = CacheManager::Load(key);
        }
        return {values, CacheManager::OpenEntries()};
    }
};

TEST_F(CacheKillTest, AWriteStoppedAtAnyPointLeavesTheOldMapWholeAndTheNextWriteTheNewOne) {
    CacheManager::Init(playerId, securityValue);
    CacheManager::Save("CN", "100");
    // Passing true writes the file at once, together with the CN value saved before it; Save alone
    // changes only memory.
    CacheManager::AddJournalEntry({"old", "", "", "CN", 100}, true);
    const auto oldMap = FreshRunReads();
    ASSERT_EQ(oldMap.second.size(), 1u);

    CacheManager::Save("CN", "140");
    CacheManager::Save("GM", "3");
    CacheManager::AddJournalEntry({"new", "", "", "GM", 3}, false);
    // Saving the new state to a side file gives its length for the stop points below and leaves
    // the cache's own file in the old state.
    ASSERT_TRUE(CacheManager::SaveFile(DataDir() / "measure.pswf"));
    const std::size_t size = ReadText(DataDir() / "measure.pswf").size();

    // The points run from before the first byte to after the last. Even with all bytes written the
    // old map must survive, since the new one takes its place only with the rename.
    const std::vector<AtomicFile::Stop> stops = {
        {AtomicFile::StopPoint::BeforeWriting, 0},     {AtomicFile::StopPoint::AfterBytes, 0},
        {AtomicFile::StopPoint::AfterBytes, 1},        {AtomicFile::StopPoint::AfterBytes, 37},
        {AtomicFile::StopPoint::AfterBytes, size / 2}, {AtomicFile::StopPoint::AfterBytes, size - 1},
        {AtomicFile::StopPoint::AfterBytes, size},     {AtomicFile::StopPoint::BeforeRename, 0},
    };
    const auto newState = std::make_pair(
        std::map<std::string, std::string>{{"CN", "140"}, {"GM", "3"}, {"DATA_SYNC_PENDING_REQUEST_COUNT", "2"}},
        std::vector<CacheManager::JournalEntry>{oldMap.second[0], {"new", "", "", "GM", 3}});
    for (const AtomicFile::Stop& stop : stops) {
        SCOPED_TRACE(std::to_string(static_cast<int>(stop.point)) + " after " + std::to_string(stop.bytes) + " bytes");
        // The run that is killed: its map is the new one.
        Restart();
        CacheManager::Save("CN", "140");
        CacheManager::Save("GM", "3");
        CacheManager::AddJournalEntry({"new", "", "", "GM", 3}, false);
        // The stop hits the next write, whichever it is, so it is armed directly before SaveFile,
        // and the journal entry above is added with false.
        AtomicFile::StopNextWrite(stop);
        EXPECT_FALSE(CacheManager::SaveFile());
        EXPECT_EQ(FreshRunReads(), oldMap) << "killed mid-write: the old map, whole";

        Restart();
        CacheManager::Save("CN", "140");
        CacheManager::Save("GM", "3");
        CacheManager::AddJournalEntry({"new", "", "", "GM", 3}, false);
        ASSERT_TRUE(CacheManager::SaveFile()) << "a left-over temp file does not stand in the way";
        EXPECT_EQ(FreshRunReads(), newState);

        // Back to the old map for the next stop point.
        CacheManager::RemoveJournalEntry("new", false);
        // Setting CN back and deleting GM, not blanking it, restores the exact set of keys in
        // oldMap.
        CacheManager::Save("CN", "100");
        CacheManager::DeleteKey("GM");
        ASSERT_TRUE(CacheManager::SaveFile());
        ASSERT_EQ(FreshRunReads(), oldMap);
    }
}

} // namespace

/*
 * Checks that the data folder and the files in it end up readable by their owner alone, and that
 * an interrupted write never damages the file it was replacing. Each test works below a fresh root
 * and reads permission bits straight from the file system. Log counts show that a correction is
 * reported once, not on each call. Write failures are produced by arming a stop point that the
 * next AtomicFile write runs into.
 */
#include "engine/Debug.hpp"
#include "engine/prefs/AtomicFile.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The data folder and the files written through AtomicFile are the player's alone.
class PrivateFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        std::string pattern = (fs::temp_directory_path() / "wrenfall-private-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The armed stop is shared state, so one left over from a test that ended early would
        // break the first write of the next test.
        engine::AtomicFile::StopNextWrite(std::nullopt);
        std::error_code ec;
        fs::remove_all(root, ec);
        engine::Debug::SetEchoToStderr(true);
    }
    static unsigned ModeOf(const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions()) & 0777u; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
    // Made anew with the fixture for each test, so the counts below start from zero.
    engine::LogCapture log;
};

TEST_F(PrivateFilesTest, AMissingDataFolderIsMadeOwnerOnlyAndAnOpenOneIsRestrictedOnce) {
    const fs::path data = root / "share" / "wrenfall";
    std::string why;
    ASSERT_TRUE(engine::DataFolder::PreparePrivateFolder(data, why)) << why;
    EXPECT_EQ(ModeOf(data), 0700u);
    // The folder in between did not exist either and must get the same mode, or "share" would be
    // left open above a closed "wrenfall".
    EXPECT_EQ(ModeOf(data.parent_path()), 0700u);
    EXPECT_EQ(log.Count("Data folder"), 0);

    fs::permissions(data, fs::perms(0755));
    // Called twice on purpose: the first call finds 0755, corrects it to 0700 and logs, while the
    // second finds nothing to do. Hence the count of 1.
    ASSERT_TRUE(engine::DataFolder::PreparePrivateFolder(data, why));
    ASSERT_TRUE(engine::DataFolder::PreparePrivateFolder(data, why));
    EXPECT_EQ(ModeOf(data), 0700u);
    EXPECT_EQ(log.Count("was open to other users; restricted to its owner"), 1);

    std::ofstream(root / "plain") << "x";
    // A plain file in the folder's place is refused with a reason, not replaced.
    EXPECT_FALSE(engine::DataFolder::PreparePrivateFolder(root / "plain", why));
    EXPECT_FALSE(why.empty());
}

TEST_F(PrivateFilesTest, FilesOthersCanReadAreRestrictedWithOneWarningAndMissingOnesAreLeftAlone) {
    const fs::path file = root / "account.dat";
    // A missing file is passed over without being created and without a warning; the count of 1 at
    // the end covers this call as well.
    engine::DataFolder::RestrictToOwner(file, "Account file");
    EXPECT_FALSE(fs::exists(file));
    std::ofstream(file) << "x";
    fs::permissions(file, fs::perms(0644));
    engine::DataFolder::RestrictToOwner(file, "Account file");
    engine::DataFolder::RestrictToOwner(file, "Account file");
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(log.Count("Account file \"" + file.string() + "\" was readable by others; restricted to its owner"), 1);
}

TEST_F(PrivateFilesTest, AWriteStoppedAnywhereLeavesTheOldFileAndTheNextWriteReplacesIt) {
    const fs::path file = root / "made" / "cache.pswf";
    std::string why;
    ASSERT_TRUE(engine::AtomicFile::Write(file, "old contents", 0600, why)) << why;
    EXPECT_EQ(ModeOf(file.parent_path()), 0700u);
    using Stop = engine::AtomicFile::StopPoint;
    // The new text is 12 bytes long, so a stop after 3 leaves a partial temporary file, while 100
    // lies past the end and must still make the write fail. BeforeRename has to come last, because
    // the check after the loop looks at the complete temporary file it leaves behind.
    const engine::AtomicFile::Stop stops[] = {
        {Stop::BeforeWriting, 0}, {Stop::AfterBytes, 3}, {Stop::AfterBytes, 100}, {Stop::BeforeRename, 0}};
    for (const auto& stop : stops) {
        engine::AtomicFile::StopNextWrite(stop);
        EXPECT_FALSE(engine::AtomicFile::Write(file, "new contents", 0600, why));
        EXPECT_EQ(Read(file), "old contents");
    }
    EXPECT_EQ(Read(fs::path(file.string() + ".tmp")), "new contents") << "as a kill before the rename leaves it";
    // A stop applies to one write only, so this one runs through. It also has to cope with the
    // leftover ".tmp" file, which is gone afterwards.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "new contents", 0600, why));
    EXPECT_EQ(Read(file), "new contents");
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".tmp")));
}

TEST_F(PrivateFilesTest, PreferencesAreWrittenOwnerOnly) {
    engine::PreferenceStore store(root, engine::PlayerPrefs::FileName);
    store.SetString("MusicSwitch", "On");
    EXPECT_EQ(ModeOf(store.FilePath()), 0600u);
    // Opens the file up behind the store's back. Merely reopening it restores 0600 with one log
    // line, and the stored value is still read.
    fs::permissions(store.FilePath(), fs::perms(0644));
    engine::PreferenceStore reopened(root, engine::PlayerPrefs::FileName);
    EXPECT_EQ(reopened.GetString("MusicSwitch"), "On");
    EXPECT_EQ(ModeOf(store.FilePath()), 0600u);
    EXPECT_EQ(log.Count("Preferences file"), 1);
}

} // namespace

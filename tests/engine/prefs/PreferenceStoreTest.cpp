/*
 * Exercises the plain and the encrypted preference stores against real folders, each test in a
 * temporary one that is removed afterwards. The typed tests run one body for both stores: write
 * through one store object, let it go, then open a second on the same folder, so what is read must
 * have come from disk. Damage is made by editing files between the two objects, and log captures
 * show how the store reacted. The last two tests use process-wide static state, so they put back
 * the folder binding before they end.
 */
#include "engine/Debug.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/prefs/ProtectedStore.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Owns one uniquely named directory for the length of a scope. Declare it before any store that
// uses it: locals are destroyed in reverse order, so the store goes first and the folder is
// removed last.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "wrenfall-prefs-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place and returns the same buffer, which is
        // why the pattern is a mutable string and is passed through data().
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the test program.
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Finds set-aside files by prefix, because whatever follows ".corrupt-" is not known to the tests.
// rfind with position 0 can match only at the start of the name.
std::vector<fs::path> CorruptCopies(const fs::path& folder, const std::string& fileName) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(fileName + ".corrupt-", 0) == 0) found.push_back(e.path());
    return found;
}

// Silences the stderr echo for a scope in tests that provoke log lines on purpose. LogCapture
// still sees those lines while the echo is off, as the tests using both rely on.
struct Muted {
    Muted() { engine::Debug::SetEchoToStderr(false); }
    ~Muted() { engine::Debug::SetEchoToStderr(true); }
};

// Hides the difference between the two constructors from the typed tests: one store is told its
// file name, the other needs only the folder. The general form has no body, so a new store type
// needs its own specialization as well as an entry in StoreTypes.
template <typename Store>
std::unique_ptr<Store> MakeStore(const fs::path& folder);
template <>
std::unique_ptr<engine::PreferenceStore> MakeStore(const fs::path& folder) {
    return std::make_unique<engine::PreferenceStore>(folder, engine::PlayerPrefs::FileName);
}
template <>
std::unique_ptr<engine::ProtectedStore> MakeStore(const fs::path& folder) {
    return std::make_unique<engine::ProtectedStore>(folder);
}

template <typename Store>
class StoreTest : public ::testing::Test {};
using StoreTypes = ::testing::Types<engine::PreferenceStore, engine::ProtectedStore>;
TYPED_TEST_SUITE(StoreTest, StoreTypes);

TYPED_TEST(StoreTest, ValuesSurviveANewStoreOnTheSameFolder) {
    TempFolder dir;
    {
        auto store = MakeStore<TypeParam>(dir.Path());
        store->SetInt("StoryLevel", 7);
        store->SetFloat("MusicSlider", 62.5f);
        store->SetString("SoundToggle", "Off");
        store->SetString("Gone", "x");
        // Deleted before the store goes away, so the second store also proves that a removal
        // reaches the disk and not just the in-memory values.
        store->DeleteKey("Gone");
    }
    auto store = MakeStore<TypeParam>(dir.Path());
    EXPECT_EQ(store->GetInt("StoryLevel"), 7);
    EXPECT_FLOAT_EQ(store->GetFloat("MusicSlider"), 62.5f);
    EXPECT_EQ(store->GetString("SoundToggle"), "Off");
    EXPECT_FALSE(store->HasKey("Gone"));
    // A key of another kind reads as the default, as does a missing one.
    EXPECT_EQ(store->GetInt("SoundToggle", -1), -1);
    EXPECT_EQ(store->GetString("Missing", "dflt"), "dflt");
    // Saves go through a neighbouring ".tmp" file; none may be left once they have succeeded.
    EXPECT_FALSE(fs::exists(store->FilePath().string() + ".tmp"));

    store->DeleteAll();
    // Opened after DeleteAll to show that the clearing was written out too, not only applied to
    // the live object.
    auto again = MakeStore<TypeParam>(dir.Path());
    EXPECT_FALSE(again->HasKey("StoryLevel"));
}

TYPED_TEST(StoreTest, CorruptFileIsSetAsideLoggedAndReplacedByAnEmptyStore) {
    Muted muted;
    TempFolder dir;
    fs::path file;
    {
        auto store = MakeStore<TypeParam>(dir.Path());
        store->SetString("AnonymouslyLogInToken", "secret-token-123");
        file = store->FilePath();
    }
    std::string bytes = ReadFile(file);
    // Two kinds of damage at once, a changed byte in the middle and three bytes cut from the end,
    // so the same edit spoils the file of either store type.
    bytes[bytes.size() / 2] ^= 0x5a;
    bytes.resize(bytes.size() - 3);
    WriteFile(file, bytes);

    engine::LogCapture log;
    auto store = MakeStore<TypeParam>(dir.Path());
    EXPECT_FALSE(store->HasKey("AnonymouslyLogInToken"));
    EXPECT_TRUE(log.Contains("is corrupt"));
    // The log may tell that the file is bad but must not repeat the stored values.
    EXPECT_FALSE(log.Contains("secret-token-123"));
    auto copies = CorruptCopies(dir.Path(), file.filename().string());
    ASSERT_EQ(copies.size(), 1u);
    // The set-aside copy holds the damaged bytes exactly as found, so nothing is lost when the
    // empty store takes over the original name.
    EXPECT_EQ(ReadFile(copies[0]), bytes);

    // The store stays usable after the recovery: a new value is saved under the original name and
    // can be read by another store.
    store->SetInt("After", 1);
    auto again = MakeStore<TypeParam>(dir.Path());
    EXPECT_EQ(again->GetInt("After"), 1);
}

TEST(PreferenceStore, SeveralFloatsGoInOneSave) {
    Muted muted;
    TempFolder dir;
    {
        // A "folder" that is a file: every save fails with one line, so the lines count the saves.
        WriteFile(dir.Path() / "plain-file", "x");
        engine::PreferenceStore unwritable(dir.Path() / "plain-file", engine::PlayerPrefs::FileName);
        engine::LogCapture log;
        unwritable.SetFloats({{"Jump_UIDefaultPositionX", 300.0f}, {"Jump_UIDefaultPositionY", 120.0f}});
        EXPECT_EQ(log.Count("could not be written"), 1);
        // A failed save does not undo the change in memory; the value is still served for as long
        // as this store lives.
        EXPECT_FLOAT_EQ(unwritable.GetFloat("Jump_UIDefaultPositionY"), 120.0f);
        // X already holds 300, so this call is expected to skip saving. An attempted save would
        // raise the count to 2.
        unwritable.SetFloats({{"Jump_UIDefaultPositionX", 300.0f}});
        EXPECT_EQ(log.Count("could not be written"), 1) << "nothing changed, nothing written";
    }
    {
        engine::PreferenceStore store(dir.Path(), engine::PlayerPrefs::FileName);
        store.SetFloats({{"Jump_UIDefaultScaleX", 1.5f}, {"Jump_UIDefaultAlpha", 0.8f}});
    }
    engine::PreferenceStore reread(dir.Path(), engine::PlayerPrefs::FileName);
    EXPECT_FLOAT_EQ(reread.GetFloat("Jump_UIDefaultScaleX"), 1.5f);
    EXPECT_FLOAT_EQ(reread.GetFloat("Jump_UIDefaultAlpha"), 0.8f);
}

TEST(PreferenceStore, ArbitraryJunkAndWrongShapesAreCorruptNotFatal) {
    Muted muted;
    // The numeric cases are valid JSON but out of range: 1e300 is far above the largest float,
    // about 3.4e38, and 3000000000 is above the 32-bit limit of 2147483647. The last string is
    // given its length of 3 because a plain literal would end at its leading zero byte.
    for (const std::string& junk : std::vector<std::string>{
             "", "{", "[1,2]", "{\"entries\": 3}", "{\"entries\": {\"k\": {\"int\": \"x\"}}}",
             // Numbers the value kinds cannot hold.
             "{\"entries\": {\"k\": {\"float\": 1e300}}}", "{\"entries\": {\"k\": {\"int\": 3000000000}}}",
             "{\"entries\": {\"k\": {\"int\": -3000000000}}}", std::string("\0\xff\x01", 3)}) {
        TempFolder dir;
        WriteFile(dir.Path() / engine::PlayerPrefs::FileName, junk);
        engine::LogCapture log;
        engine::PreferenceStore store(dir.Path(), engine::PlayerPrefs::FileName);
        EXPECT_FALSE(store.HasKey("k")) << junk;
        EXPECT_EQ(log.Count("is corrupt"), 1) << junk;
        EXPECT_EQ(CorruptCopies(dir.Path(), engine::PlayerPrefs::FileName).size(), 1u) << junk;
    }
}

TEST(ProtectedStore, FileIsEncryptedAndKeyFileIsOwnerOnly) {
    TempFolder dir;
    engine::ProtectedStore store(dir.Path());
    store.SetString("FBToken", "plain-facebook-token");
    EXPECT_EQ(ReadFile(store.FilePath()).find("plain-facebook-token"), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(store.KeyPath().c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries, leaving just the permissions to
    // compare.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(store.FilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::file_size(store.KeyPath()), 32u);
}

TEST(ProtectedStore, ALostKeyMakesTheFileUndecryptableAndItIsSetAside) {
    Muted muted;
    TempFolder dir;
    {
        engine::ProtectedStore store(dir.Path());
        store.SetString("GPGKey", "remembered");
    }
    // Only the key goes; the encrypted file stays. The next store therefore finds data it has no
    // key for, and the checks below show that it makes a fresh key file with the same owner-only
    // mode.
    fs::remove(dir.Path() / engine::ProtectedStore::KeyFileName);
    engine::LogCapture log;
    engine::ProtectedStore store(dir.Path());
    EXPECT_FALSE(store.HasKey("GPGKey"));
    EXPECT_TRUE(log.Contains("cannot be decrypted"));
    EXPECT_FALSE(log.Contains("remembered"));
    EXPECT_EQ(CorruptCopies(dir.Path(), engine::ProtectedStore::FileName).size(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(store.KeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PlayerPrefs, StaticFrontUsesTheBoundFolder) {
    TempFolder dir;
    engine::PlayerPrefs::Bind(dir.Path());
    engine::PlayerPrefs::SetInt("StoryLevel", 3);
    EXPECT_TRUE(fs::exists(dir.Path() / engine::PlayerPrefs::FileName));
    engine::PlayerPrefs::Bind(dir.Path());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StoryLevel"), 3);
    TempFolder other;
    engine::PlayerPrefs::Bind(other.Path());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StoryLevel"));
    // The binding is static and would outlive this test's folders. The next test also depends on
    // no folder being bound.
    engine::PlayerPrefs::Unbind();
}

TEST(PlayerPrefs, UnboundStoresFollowThePersistentDataFolder) {
    TempFolder first, second;
    // Nothing is bound here, so both fronts take their folder from DataFolder. Changing that path
    // later must move them to the new folder while the files in the first stay where they are.
    engine::DataFolder::SetPersistentDataPath(first.Path());
    engine::PlayerPrefs::SetString("SoundToggle", "On");
    engine::ProtectedStore::Shared().SetString("FBToken", "t");
    engine::DataFolder::SetPersistentDataPath(second.Path());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SoundToggle"));
    EXPECT_FALSE(engine::ProtectedStore::Shared().HasKey("FBToken"));
    EXPECT_TRUE(fs::exists(first.Path() / engine::PlayerPrefs::FileName));
    EXPECT_TRUE(fs::exists(first.Path() / engine::ProtectedStore::FileName));
    // Drops the path to a folder that is about to be deleted, so later tests don't inherit it.
    engine::DataFolder::Reset();
}

} // namespace

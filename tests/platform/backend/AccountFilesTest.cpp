/*
 * Runs an embedded backend on an SQLite file in a temporary folder and checks what survives when
 * that file is closed and opened again. Calls go through Await, which runs the main-thread queue
 * and returns the answer. Inner blocks destroy one backend before the next opens the same path, so
 * what the later one knows comes from the file.
 */
#include "BackendTestSupport.hpp"

#include "engine/Debug.hpp"
#include "platform/backend/EmbeddedBackend.hpp"

#include <sqlite3.h>

#include <filesystem>

using namespace platform;
using backend_test::Await;

namespace {

namespace fs = std::filesystem;

template <class R>
using Answer = backend_test::Answer<R>;

// Keeps the read, write and execute bits of owner, group and others, so the result compares
// directly with octal modes such as 0600.
unsigned ModeOf(const fs::path& path) { return static_cast<unsigned>(fs::status(path).permissions()) & 0777u; }

// Currency changes with request ids, and the store's file as the player's own.
class AccountFilesTest : public ::testing::Test {
protected:
    // Callbacks made by Answer hold a pointer to it, so one left queued by an earlier test could
    // run after its Answer is gone.
    void SetUp() override {
        engine::MainThread::Clear();
        engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override { engine::MainThread::Clear(); }

    EmbeddedBackendSettings Settings(const fs::path& database) {
        EmbeddedBackendSettings s;
        s.databasePath = database.string();
        s.virtualCurrencies = {{"CN", 0}, {"GM", 0}};
        return s;
    }
    // The fixed device id leads back to the same account after a reopen, which lets balances carry
    // over.
    void SignIn(EmbeddedBackend& backend) {
        Await<LoginResult>([&](auto ok, auto err) { backend.LoginWithDeviceId({"", "device-1", true, {}}, ok, err); });
    }
    // The sign picks the call, and the backend is given a positive amount: -60 becomes a
    // subtraction of 60.
    Answer<ModifyUserVirtualCurrencyResult> Change(EmbeddedBackend& backend, std::int32_t amount,
                                                   const std::string& id) {
        return Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) {
            if (amount >= 0)
                backend.AddUserVirtualCurrency({"CN", amount, id}, ok, err);
            else
                backend.SubtractUserVirtualCurrency({"CN", -amount, id}, ok, err);
        });
    }

    backend_test::TempFolder folder;
};

TEST_F(AccountFilesTest, AChangeWithARequestIdAppliesOnceEvenAcrossRestarts) {
    {
        EmbeddedBackend backend(Settings(folder.Path() / "backend.sqlite"));
        SignIn(backend);
        auto first = Change(backend, 40, "req-1");
        ASSERT_TRUE(first.result);
        EXPECT_EQ(first.result->balance, 40);
        EXPECT_EQ(first.result->balanceChange, 40);
        auto repeat = Change(backend, 40, "req-1");
        ASSERT_TRUE(repeat.result);
        EXPECT_EQ(repeat.result->balance, 40) << "a repeat answers with the balance";
        EXPECT_EQ(repeat.result->balanceChange, 0);
        EXPECT_EQ(Change(backend, 5, "").result->balance, 45);
        EXPECT_EQ(Change(backend, 5, "").result->balance, 50) << "without an id every call applies";
        // A refused change is not remembered: once there are funds the same id applies.
        EXPECT_EQ(Change(backend, -60, "req-2").error->code, BackendErrorCode::InsufficientFunds);
        // 50 + 20 = 70 now covers the 60 refused above, leaving 10.
        EXPECT_EQ(Change(backend, 20, "req-3").result->balance, 70);
        EXPECT_EQ(Change(backend, -60, "req-2").result->balance, 10);
    }
    EmbeddedBackend reopened(Settings(folder.Path() / "backend.sqlite"));
    SignIn(reopened);
    // A repeat answers with the current balance, 10, not the 40 that req-1 first returned.
    EXPECT_EQ(Change(reopened, 40, "req-1").result->balance, 10);
    EXPECT_EQ(Change(reopened, -60, "req-2").result->balance, 10);
}

TEST_F(AccountFilesTest, AStoreOfTheFirstSchemaGainsTheRequestTableAndKeepsItsAccounts) {
    const fs::path database = folder.Path() / "backend.sqlite";
    {
        EmbeddedBackend backend(Settings(database));
        SignIn(backend);
        Change(backend, 7, "");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    // Turns the closed store back into schema 1: no request table, and the version number SQLite
    // keeps in the file set to 1.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE currency_requests; PRAGMA user_version = 1;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    EmbeddedBackend backend(Settings(database));
    EXPECT_TRUE(backend.Store().MovedAsidePath().empty());
    SignIn(backend);
    // 7 + 3 = 10 shows the old account was kept, as a fresh store would give 3. The repeat staying
    // at 10 shows request ids are remembered again.
    EXPECT_EQ(Change(backend, 3, "req-1").result->balance, 10);
    EXPECT_EQ(Change(backend, 3, "req-1").result->balance, 10);
}

TEST_F(AccountFilesTest, TheDatabaseIsTheOwnersAloneAndAnOpenOneIsRestrictedWithOneWarning) {
    const fs::path database = folder.Path() / "new" / "data" / "backend.sqlite";
    {
        EmbeddedBackend backend(Settings(database));
        SignIn(backend);
    }
    EXPECT_EQ(ModeOf(database), 0600u);
    EXPECT_EQ(ModeOf(database.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(database.parent_path().parent_path()), 0700u);

    fs::permissions(database, fs::perms(0644));
    // Capturing starts after the first open, so the counts cover the reopened store alone. The
    // third open finds mode 0600 already and adds no warning.
    engine::LogCapture log;
    {
        EmbeddedBackend backend(Settings(database));
        SignIn(backend);
    }
    EXPECT_EQ(ModeOf(database), 0600u);
    EXPECT_EQ(log.Count("was readable by others; restricted to its owner"), 1);
    EmbeddedBackend again(Settings(database));
    EXPECT_EQ(log.Count("was readable by others"), 1);
}

} // namespace

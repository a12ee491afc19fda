/*
 * Checks the scripted backend that other tests can use in place of a real one: it records calls,
 * returns set results or chosen failures, and can hold answers back. Answers travel through the
 * main-thread queue, so a held answer needs a release and then a run of the queue before its
 * callback fires. The second fixture covers the player state the double keeps by itself, which
 * changes when a write is called and not when its answer arrives.
 */
#include "BackendTestSupport.hpp"

#include "platform/backend/TestBackend.hpp"

using namespace platform;

namespace {

// Each test gets its own backend, so recorded calls, set results and pending failures do not carry
// over. Only the main-thread queue is shared, hence the clearing on both sides.
class TestBackendTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThread::Clear(); }
    void TearDown() override { engine::MainThread::Clear(); }
    TestBackend backend;
};

TEST_F(TestBackendTest, AnswersWithTheSetResultInALaterFrameAndRecordsTheCall) {
    GetTitleDataResult title;
    title.data["APP_VERSION"] = "2.0";
    backend.SetResult("GetTitleData", title);
    auto answer = backend_test::Await<GetTitleDataResult>([&](auto ok, auto err) { backend.GetTitleData({{"APP_VERSION"}}, ok, err); });
    ASSERT_TRUE(answer.result);
    EXPECT_EQ(answer.result->data.at("APP_VERSION"), "2.0");
    EXPECT_EQ(backend.CallNames(), std::vector<std::string>{"GetTitleData"});
    // The request type must be named because recorded requests are looked up by call name, which
    // carries no type.
    EXPECT_EQ(backend.LastRequest<GetTitleDataRequest>("GetTitleData").keys, std::vector<std::string>{"APP_VERSION"});
}

TEST_F(TestBackendTest, HeldAnswersWaitAndCanBeReleasedInAnyOrderOrAsErrors) {
    backend.SetHolding(true);
    std::vector<std::string> order;
    // Passing nullptr for a callback is allowed; the answer then has nobody to tell.
    backend.GetUserData({}, [&](const GetUserDataResult&) { order.push_back("data"); }, nullptr);
    backend.GetUserInventory({}, [&](const GetUserInventoryResult&) { order.push_back("inventory"); }, nullptr);
    backend.GetTitleData({}, [&](const GetTitleDataResult&) { order.push_back("title"); },
                         [&](const BackendError& e) { order.push_back("title error " + e.errorMessage); });
    // Shows that the calls are really held: running the queue now delivers nothing.
    engine::MainThread::RunPending();
    EXPECT_TRUE(order.empty());
    std::vector<int> held = backend.HeldCallIds();
    ASSERT_EQ(held.size(), 3u);

    // Ids are listed in call order, so 1 is the inventory and 2 the title data. Releasing 1,
    // failing 2 and then releasing the rest delivers inventory, title error, data, although data
    // was asked for first.
    EXPECT_TRUE(backend.Release(held[1]));
    EXPECT_TRUE(order.empty()) << "a release is still delivered through the queue";
    engine::MainThread::RunPending();
    EXPECT_TRUE(backend.ReleaseWithError(held[2], {BackendErrorCode::StoreUnavailable, "down"}));
    backend.ReleaseAll();
    engine::MainThread::RunPending();
    EXPECT_EQ(order, (std::vector<std::string>{"inventory", "title error down", "data"}));
    // An id can be answered only once; releasing it again reports false.
    EXPECT_FALSE(backend.Release(held[0]));
}

TEST_F(TestBackendTest, FailsTheChosenCallTheChosenNumberOfTimes) {
    // The count of 1 covers only the first matching call. The second subtraction succeeds, and
    // AddUserVirtualCurrency is unaffected because failures are chosen by name.
    backend.FailCall("SubtractUserVirtualCurrency", {BackendErrorCode::InsufficientFunds, "poor"}, 1);
    auto first = backend_test::Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) { backend.SubtractUserVirtualCurrency({"GM", 5}, ok, err); });
    ASSERT_TRUE(first.error);
    EXPECT_EQ(first.error->code, BackendErrorCode::InsufficientFunds);
    auto second = backend_test::Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) { backend.SubtractUserVirtualCurrency({"GM", 5}, ok, err); });
    EXPECT_TRUE(second.result);
    auto other = backend_test::Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) { backend.AddUserVirtualCurrency({"GM", 5}, ok, err); });
    EXPECT_TRUE(other.result);
    // Failed calls are recorded too, so both attempts count.
    EXPECT_EQ(backend.CountCalls("SubtractUserVirtualCurrency"), 2);
    EXPECT_EQ(backend.LastRequest<SubtractUserVirtualCurrencyRequest>("SubtractUserVirtualCurrency").amount, 5);
}

TEST_F(TestBackendTest, SignInStateFollowsDeliveredLoginsAndForgetting) {
    backend.SetHolding(true);
    backend.LoginWithDeviceId({"", "device", true, {}}, nullptr, nullptr);
    // The login has been called but its answer is held, and the state changes only on delivery,
    // even without callbacks.
    EXPECT_FALSE(backend.IsSignedIn());
    backend.ReleaseAll();
    engine::MainThread::RunPending();
    EXPECT_TRUE(backend.IsSignedIn());
    backend.ForgetAllCredentials();
    EXPECT_FALSE(backend.IsSignedIn());
    // Forgetting credentials has no answer, but it is recorded in the same list, so a test can
    // check its order relative to logins.
    EXPECT_EQ(backend.CallNames(), (std::vector<std::string>{"LoginWithDeviceId", "ForgetAllCredentials"}));
}

} // namespace

namespace {

class TestBackendStateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThread::Clear(); }
    void TearDown() override { engine::MainThread::Clear(); }
    TestBackend backend;
};

// Follows one CN balance through the whole test: 40, still 40 after a repeated id, 25 after
// spending 15, and 30 after a retried 5.
TEST_F(TestBackendStateTest, WritesApplyWhenCalledWhateverBecomesOfTheirAnswers) {
    backend.SetHolding(true);
    backend.UpdateUserData({{{"LOADOUT", "a"}, {"LEVEL_PROGRESS_UNLOCK", "11"}}, {}}, nullptr, nullptr);
    backend.AddUserVirtualCurrency({"CN", 40, "req-1"}, nullptr, nullptr);
    EXPECT_EQ(backend.UserData().at("LOADOUT"), "a");
    EXPECT_EQ(backend.Balance("CN"), 40);
    // Discards the answers but not the writes, like a reply lost after the server has done its
    // work.
    backend.DropHeld();
    EXPECT_TRUE(backend.HeldCallIds().empty());
    engine::MainThread::RunPending();
    EXPECT_FALSE(engine::MainThread::HasPending()) << "dropped answers never arrive";

    backend.SetHolding(false);
    // Repeats the request whose answer was dropped. The same id makes it count as already applied,
    // so the change is 0 and the balance stays at 40 instead of becoming 80.
    auto repeat = backend_test::Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) {
        backend.AddUserVirtualCurrency({"CN", 40, "req-1"}, ok, err);
    });
    EXPECT_EQ(repeat.result->balance, 40) << "an id applies once";
    EXPECT_EQ(repeat.result->balanceChange, 0);
    auto spent = backend_test::Await<ModifyUserVirtualCurrencyResult>([&](auto ok, auto err) {
        backend.SubtractUserVirtualCurrency({"CN", 15, "req-2"}, ok, err);
    });
    EXPECT_EQ(spent.result->balance, 25);

    // Each failure is armed for one call, so the next write of either kind works again.
    backend.FailCall("AddUserVirtualCurrency", {BackendErrorCode::StoreUnavailable, "offline"}, 1);
    backend.FailCall("UpdateUserData", {BackendErrorCode::StoreUnavailable, "offline"}, 1);
    backend.AddUserVirtualCurrency({"CN", 5, "req-3"}, nullptr, nullptr);
    backend.UpdateUserData({{{"LOADOUT", "b"}}, {}}, nullptr, nullptr);
    EXPECT_EQ(backend.Balance("CN"), 25) << "a call that fails as chosen changes nothing";
    EXPECT_EQ(backend.UserData().at("LOADOUT"), "a");
    // The failed attempt did not use up "req-3", so sending the same id again applies it: 25 + 5 =
    // 30.
    backend.AddUserVirtualCurrency({"CN", 5, "req-3"}, nullptr, nullptr);
    EXPECT_EQ(backend.Balance("CN"), 30);

    auto data = backend_test::Await<GetUserDataResult>([&](auto ok, auto err) {
        backend.GetUserData({"", {"LOADOUT"}}, ok, err);
    });
    EXPECT_EQ(data.result->data, (std::map<std::string, std::string>{{"LOADOUT", "a"}}));
    auto inventory =
        backend_test::Await<GetUserInventoryResult>([&](auto ok, auto err) { backend.GetUserInventory({}, ok, err); });
    EXPECT_EQ(inventory.result->virtualCurrency.at("CN"), 30);
    // Once a result is set for a call, it replaces the stored player data in the answer, so
    // "LOADOUT" no longer appears.
    GetUserDataResult set;
    set.data["SECURITY_HASH"] = "x";
    backend.SetResult("GetUserData", set);
    data = backend_test::Await<GetUserDataResult>([&](auto ok, auto err) { backend.GetUserData({}, ok, err); });
    EXPECT_EQ(data.result->data, set.data) << "a set result still wins";
}

} // namespace
